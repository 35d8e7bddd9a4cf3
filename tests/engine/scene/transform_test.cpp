// Placement through the parent chain, the moves, and the conversions between local and world.
// Left-handed: x right, y up, z forward; a positive turn about y carries forward towards right.

#include <string>
#include <vector>

#include "scene_fixture.h"

namespace scene_test {
namespace {

using engine::Vec3;
using Transform = SceneTest;

// Angles compared on the circle: 359.9999 is 0.
void ExpectAngles(const Vec3& actual, const Vec3& expected) {
    // The range is checked apart from the value because DeltaAngle compares on the circle and
    // would take 360 for 0 or -10 for 350. The range is half-open: 0 passes, 360 fails. The
    // streamed index tells which axis failed.
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(actual[i], 0.0f) << i;
        EXPECT_LT(actual[i], 360.0f) << i;
        EXPECT_NEAR(engine::DeltaAngle(actual[i], expected[i]), 0.0f, 1e-2f) << i;
    }
}

// Local values for one object. The defaults leave it unmoved, unturned and at full size, so a case
// may write `{}` or just the leading fields. Scale has to default to 1: a zero would collapse
// everything below it to a point.
struct Placement {
    Vec3 position{0.0f};
    Vec3 euler{0.0f};
    Vec3 scale{1.0f};
};

// Writes local values, so under a parent `p` is relative to that parent. With a null parent the
// object sits at the root, where local and world placement are the same.
engine::GameObject& Place(engine::Scene& scene, const char* name, const Placement& p,
                          engine::GameObject* parent = nullptr) {
    engine::GameObject& o = scene.CreateObject(name, parent);
    o.GetTransform().SetLocalPosition(p.position);
    o.GetTransform().SetLocalEulerAngles(p.euler);
    o.GetTransform().SetLocalScale(p.scale);
    return o;
}

// The three placements are local, each relative to the one before it; `position` and `forward` are
// what the child must end up with in world space.
struct ChainCase {
    const char* name;
    Placement grandparent, parent, child;
    Vec3 position, forward;
};

// Google Test builds a fresh fixture for each case, so the scene starts empty and the same object
// names can be used again.
class TransformChain : public SceneTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(TransformChain, WorldPlacementComposesTheParents) {
    const ChainCase& c = GetParam();
    engine::GameObject& grandparent = Place(scene, "G", c.grandparent);
    engine::GameObject& parent = Place(scene, "P", c.parent, &grandparent);
    engine::GameObject& child = Place(scene, "C", c.child, &parent);
    const engine::Transform& t = child.GetTransform();
    ExpectNear(t.Position(), c.position);
    ExpectNear(t.Forward(), c.forward);
    // The child's own origin must land on its position, whatever its turn and scale. The matrix
    // has to agree: glm stores columns, so index 3 is the translation.
    ExpectNear(t.TransformPoint(Vec3{0.0f}), c.position);
    ExpectNear(Vec3{t.LocalToWorld()[3]}, c.position);
}

// TurnsAddUp, traced: the grandparent's yaw of 90 carries the parent's offset (0, 0, 10) to (10,
// 0, 0), putting the parent at (10, 5, 0) with a world yaw of 180. The child's (0, 0, 1) then
// points back, giving (10, 5, -1), and its own 90 makes the yaw 270, facing left. In the last case
// the parent sits at (1, 3, 0) and its pitch turns the child's offset to (0, -2, 0); the
// grandparent's stretch makes that -6, so y is 3 - 6 = -3. Forward stays a unit vector.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransformChain,
    ::testing::Values(
        ChainCase{"TurnedParent", {}, {{10, 0, 0}, {0, 90, 0}}, {{0, 0, 1}}, {11, 0, 0}, {1, 0, 0}},
        ChainCase{"TurnedAndScaledParent",
                  {},
                  {{10, 0, 0}, {0, 90, 0}, {2, 2, 2}},
                  {{0, 0, 1}},
                  {12, 0, 0},
                  {1, 0, 0}},
        ChainCase{"TurnsAddUp",
                  {{0, 5, 0}, {0, 90, 0}},
                  {{0, 0, 10}, {0, 90, 0}},
                  {{0, 0, 1}, {0, 90, 0}},
                  {10, 5, -1},
                  {-1, 0, 0}},
        ChainCase{"PitchedParentAndStretchedGrandparent",
                  {{1, 0, 0}, {}, {1, 3, 1}},
                  {{0, 1, 0}, {90, 0, 0}},
                  {{0, 0, 2}},
                  {1, -3, 0},
                  {0, -1, 0}}),
    CaseName{});

// World setters have to undo the parent's move, turn and scale to find the local values they
// store. The parent has all three, so leaving one out shows up.
TEST_F(Transform, WorldSettersUnderAParentRoundTrip) {
    engine::GameObject& parent = Place(scene, "P", {{3, -2, 7}, {20, 130, -40}, {2, 2, 2}});
    engine::GameObject& child = scene.CreateObject("C", &parent);
    engine::Transform& t = child.GetTransform();

    const Vec3 place{1.0f, 2.0f, 3.0f};
    const engine::Quat turn = engine::Euler(15.0f, 250.0f, 5.0f);
    t.SetPosition(place);
    t.SetRotation(turn);
    // Position is read after the rotation was set as well, so a rotation setter that moved the
    // object would fail here.
    ExpectNear(t.Position(), place);
    ExpectSameRotation(t.Rotation(), turn);
    // Checks the stored local value itself: sent through the parent, it must give the world point
    // again.
    ExpectNear(parent.GetTransform().TransformPoint(t.LocalPosition()), place);

    t.SetEulerAngles({0.0f, 90.0f, 0.0f});
    ExpectNear(t.Forward(), {1.0f, 0.0f, 0.0f});
    // With no world rotation the three axes must be the world's own, though the parent is still
    // turned.
    t.SetPositionAndRotation(-place, engine::kIdentity);
    ExpectNear(t.Position(), -place);
    ExpectNear(t.Forward(), {0.0f, 0.0f, 1.0f});
    ExpectNear(t.Up(), {0.0f, 1.0f, 0.0f});
    ExpectNear(t.Right(), {1.0f, 0.0f, 0.0f});
}

// The flag covers more than position: when true, world rotation and scale are kept too; when
// false, all three local values are.
struct ReparentCase {
    const char* name;
    bool worldPositionStays;
};

class Reparent : public SceneTest, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(Reparent, KeepsWorldOrLocalPlacementAsAsked) {
    engine::GameObject& from = Place(scene, "From", {{1, 2, 3}, {0, 45, 0}, {1, 1, 1}});
    engine::GameObject& to = Place(scene, "To", {{-5, 0, 4}, {0, 0, 90}, {2, 2, 2}});
    engine::GameObject& mover = Place(scene, "Mover", {{0, 0, 2}, {10, 20, 0}, {3, 3, 3}}, &from);
    // Both the world and the local values are read before the move, as either set may be the one
    // that has to survive it.
    const Vec3 worldPosition = mover.GetTransform().Position();
    const engine::Quat worldRotation = mover.GetTransform().Rotation();
    // The world scale is 3 under From. To scales by 2, so keeping it means a local scale of 1.5.
    // The scales here are uniform, so the turns between the parents cause no skew.
    const Vec3 worldScale = mover.GetTransform().LossyScale();
    const Vec3 localPosition = mover.GetTransform().LocalPosition();
    const engine::Quat localRotation = mover.GetTransform().LocalRotation();

    mover.SetParent(&to, GetParam().worldPositionStays);
    EXPECT_EQ(mover.Parent(), &to);
    // The move must update both ends: the old parent's list loses the object and the new one gains
    // it once.
    EXPECT_THAT(Kids(from), ::testing::IsEmpty());
    EXPECT_THAT(Kids(to), ::testing::ElementsAre(&mover));
    const engine::Transform& t = mover.GetTransform();
    if (GetParam().worldPositionStays) {
        ExpectNear(t.Position(), worldPosition);
        ExpectSameRotation(t.Rotation(), worldRotation);
        ExpectNear(t.LossyScale(), worldScale);
    } else {
        ExpectNear(t.LocalPosition(), localPosition);
        ExpectSameRotation(t.LocalRotation(), localRotation);
        ExpectNear(t.LocalScale(), {3.0f, 3.0f, 3.0f});
        // With local values kept, the world position is whatever the new parent makes of the old
        // offset.
        ExpectNear(t.Position(), to.GetTransform().TransformPoint(localPosition));
    }

    // And back to the root.
    mover.SetParent(nullptr, GetParam().worldPositionStays);
    EXPECT_EQ(mover.Parent(), nullptr);
    EXPECT_THAT(Kids(to), ::testing::IsEmpty());
    // At the root local is world. The object therefore stays at its first world position if that
    // was kept through both moves, or else lands on its unchanged local offset, (0, 0, 2).
    if (GetParam().worldPositionStays)
        ExpectNear(t.Position(), worldPosition);
    else
        ExpectNear(t.Position(), localPosition);
}

INSTANTIATE_TEST_SUITE_P(Cases, Reparent,
                         ::testing::Values(ReparentCase{"WorldPositionStays", true},
                                           ReparentCase{"LocalValuesStay", false}),
                         CaseName{});

// In the chain A > B > C, A is offered its grandchild, its child and itself as parent. Each call
// must leave the tree as it was; a cycle would have no root, and a walk up the parents would not
// end.
TEST_F(Transform, SetParentRefusesCycles) {
    engine::GameObject& a = scene.CreateObject("A");
    engine::GameObject& b = scene.CreateObject("B", &a);
    engine::GameObject& c = scene.CreateObject("C", &b);
    a.SetParent(&c);
    a.SetParent(&b);
    a.SetParent(&a);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_THAT(Kids(a), ::testing::ElementsAre(&b));
    EXPECT_THAT(Kids(b), ::testing::ElementsAre(&c));
    EXPECT_THAT(Kids(c), ::testing::IsEmpty());
}

// The objects stand at the world origin, so `target` is also the direction to look in, and its
// length should not matter.
struct LookCase {
    const char* name;
    Vec3 target;
    float yaw;  // the world Euler y read back
};

class LookAt : public SceneTest, public ::testing::WithParamInterface<LookCase> {};

// `held` has to cancel its parent's turn on all three axes to end with the same world rotation as
// `loose`. The targets are level, so pitch and roll must read 0.
TEST_P(LookAt, TurnsForwardTowardsTheTargetEvenUnderATurnedParent) {
    const LookCase& c = GetParam();
    engine::GameObject& loose = scene.CreateObject("Loose");
    engine::GameObject& parent = Place(scene, "P", {{0, 0, 0}, {30, 70, 10}, {1, 1, 1}});
    engine::GameObject& held = scene.CreateObject("Held", &parent);
    for (engine::GameObject* o : {&loose, &held}) {
        engine::Transform& t = o->GetTransform();
        t.LookAt(c.target);
        ExpectNear(t.Forward(), engine::Normalized(c.target));
        ExpectAngles(t.EulerAngles(), {0.0f, c.yaw, 0.0f});
        // Up cross forward is right in these axes: for a target straight ahead, (0, 1, 0) x (0, 0,
        // 1) = (1, 0, 0). This rules out a roll, which the forward check cannot see.
        ExpectNear(t.Right(), engine::Normalized(glm::cross(engine::kUp, c.target)));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LookAt,
                         ::testing::Values(LookCase{"Right", {1, 0, 0}, 90.0f},
                                           LookCase{"Back", {0, 0, -4}, 180.0f},
                                           LookCase{"Left", {-2, 0, 0}, 270.0f},
                                           LookCase{"Ahead", {0, 0, 3}, 0.0f}),
                         CaseName{});

// The target equals the position, so the direction has zero length and cannot be normalized; the
// old rotation must stay.
TEST_F(Transform, LookAtItsOwnPlaceLeavesTheRotation) {
    engine::GameObject& o = Place(scene, "O", {{1, 1, 1}, {0, 40, 0}, {1, 1, 1}});
    const engine::Quat before = o.GetTransform().Rotation();
    o.GetTransform().LookAt({1.0f, 1.0f, 1.0f});
    ExpectSameRotation(o.GetTransform().Rotation(), before);
}

TEST_F(Transform, RotateAroundTurnsPositionAndOrientationTogether) {
    engine::GameObject& o = Place(scene, "O", {{1, 0, 0}});
    o.GetTransform().RotateAround(Vec3{0.0f}, engine::kUp, 90.0f);
    // A yaw of 90 carries forward to right and right to back, so (1, 0, 0) goes to (0, 0, -1).
    ExpectNear(o.GetTransform().Position(), {0.0f, 0.0f, -1.0f});
    ExpectNear(o.GetTransform().Forward(), {1.0f, 0.0f, 0.0f});

    // About a pivot away from the origin, under a moved parent.
    engine::GameObject& parent = Place(scene, "P", {{0, 10, 0}, {0, 180, 0}, {2, 2, 2}});
    engine::GameObject& child = scene.CreateObject("C", &parent);
    child.GetTransform().SetPosition({3.0f, 10.0f, 0.0f});
    child.GetTransform().RotateAround({2.0f, 10.0f, 0.0f}, engine::kUp, 90.0f);
    // The offset from the pivot, (1, 0, 0), turns to (0, 0, -1), which gives (2, 10, -1). The
    // child faced back because of its parent's half turn, and a further 90 makes that left.
    ExpectNear(child.GetTransform().Position(), {2.0f, 10.0f, -1.0f});
    ExpectNear(child.GetTransform().Forward(), {-1.0f, 0.0f, 0.0f});
}

struct RotateCase {
    const char* name;
    float parentYaw, ownYaw;
    engine::Space space;
    bool axisAngle;  // the (axis, degrees) form rather than Euler angles
    Vec3 forward, up;
};

class Rotate : public SceneTest, public ::testing::WithParamInterface<RotateCase> {};

// Facing world right (by its own yaw or its parent's), the object pitches 90 about x: about its
// own right axis it noses down; about the world's x it rolls and keeps facing right.
TEST_P(Rotate, SelfTurnsAboutOwnAxesWorldAboutTheWorlds) {
    const RotateCase& c = GetParam();
    // The parent stands off the origin and the object exactly on it, so a turn that swung the
    // object about the world origin would change its position.
    engine::GameObject& parent = Place(scene, "P", {{4, 0, 0}, {0, c.parentYaw, 0}, {1, 1, 1}});
    engine::GameObject& o = Place(scene, "O", {{0, 0, 0}, {0, c.ownYaw, 0}, {1, 1, 1}}, &parent);
    engine::Transform& t = o.GetTransform();
    if (c.axisAngle)
        t.Rotate(engine::kRight, 90.0f, c.space);
    else
        t.Rotate(Vec3{90.0f, 0.0f, 0.0f}, c.space);
    ExpectNear(t.Forward(), c.forward);
    ExpectNear(t.Up(), c.up);
    ExpectNear(t.Position(), {4.0f, 0.0f, 0.0f});
}

constexpr Vec3 kDown{0, -1, 0};
constexpr Vec3 kRightward{1, 0, 0};

// With a yaw of 90, a Self pitch sends forward down and brings up to where forward was, (1, 0, 0).
// A World pitch turns about the line the object faces along, so forward stays and up goes to (0,
// 0, 1). The ParentYaw cases tell the world's x from the parent's. With no yaw the axes coincide,
// so World noses down too.
INSTANTIATE_TEST_SUITE_P(
    Cases, Rotate,
    ::testing::Values(
        RotateCase{"OwnYawSelf", 0, 90, engine::Space::Self, false, kDown, kRightward},
        RotateCase{"OwnYawWorld", 0, 90, engine::Space::World, false, kRightward, {0, 0, 1}},
        RotateCase{"ParentYawSelf", 90, 0, engine::Space::Self, false, kDown, kRightward},
        RotateCase{"ParentYawWorld", 90, 0, engine::Space::World, false, kRightward, {0, 0, 1}},
        RotateCase{"AxisOwnYawSelf", 0, 90, engine::Space::Self, true, kDown, kRightward},
        RotateCase{"AxisParentYawWorld", 90, 0, engine::Space::World, true, kRightward, {0, 0, 1}},
        RotateCase{"NoYawEitherWay", 0, 0, engine::Space::World, true, kDown, {0, 0, 1}}),
    CaseName{});

TEST_F(Transform, TranslateSelfFollowsTheObjectsFacingWorldDoesNot) {
    // Under a scaled parent the offset is still in world units.
    engine::GameObject& parent = Place(scene, "P", {{0, 0, 0}, {}, {3, 3, 3}});
    engine::GameObject& o = Place(scene, "O", {{1, 0, 0}, {0, 90, 0}, {1, 1, 1}}, &parent);
    engine::Transform& t = o.GetTransform();
    const Vec3 start = t.Position();
    // The yaw of 90 makes the object's forward the world's x, so x grows by 1, not by the parent's
    // 3.
    t.Translate({0.0f, 0.0f, 1.0f}, engine::Space::Self);
    ExpectNear(t.Position(), start + Vec3{1.0f, 0.0f, 0.0f});
    t.Translate({0.0f, 0.0f, 1.0f}, engine::Space::World);
    ExpectNear(t.Position(), start + Vec3{1.0f, 0.0f, 1.0f});
    t.Translate({0.0f, 2.0f, 0.0f});  // Self by default
    ExpectNear(t.Position(), start + Vec3{1.0f, 2.0f, 1.0f});
}

// The parent's uneven scale over a child turned against it skews the child's space. Points must
// still return exactly, so the inverse has to undo the whole chain, and both orders are tried.
TEST_F(Transform, PointsAndDirectionsRoundTrip) {
    engine::GameObject& parent = Place(scene, "P", {{3, -2, 7}, {20, 130, -40}, {2, 1, 0.5f}});
    engine::GameObject& o =
        Place(scene, "O", {{1, 1, 1}, {-10, 5, 60}, {1.5f, 1.5f, 1.5f}}, &parent);
    const engine::Transform& t = o.GetTransform();
    for (const Vec3& p : {Vec3{0, 0, 0}, Vec3{1, 2, 3}, Vec3{-4, 0.5f, 9}}) {
        ExpectNear(t.InverseTransformPoint(t.TransformPoint(p)), p);
        ExpectNear(t.TransformPoint(t.InverseTransformPoint(p)), p);
        ExpectNear(t.InverseTransformDirection(t.TransformDirection(p)), p);
        // Directions are turned but not scaled, so their length survives the parent's stretch and
        // the object's 1.5.
        EXPECT_NEAR(engine::Magnitude(t.TransformDirection(p)), engine::Magnitude(p), 1e-4f);
    }
    ExpectNear(t.TransformDirection(engine::kForward), t.Forward());
}

// Versions are compared just for being different; the test asks nothing about their size or step.
TEST_F(Transform, VersionMovesWithTheObjectAndItsAncestorsOnly) {
    engine::GameObject& root = scene.CreateObject("Root");
    engine::GameObject& body = scene.CreateObject("Body", &root);
    engine::GameObject& rotor = scene.CreateObject("Rotor", &body);
    auto version = [](const engine::GameObject& o) { return o.GetTransform().Version(); };

    std::uint32_t before = version(body);
    body.GetTransform().SetLocalPosition({1, 0, 0});
    EXPECT_NE(version(body), before);

    before = version(body);
    // The body itself is not written to here, so its version has to take in its ancestors'
    // changes.
    root.GetTransform().SetLocalEulerAngles({0, 10, 0});
    EXPECT_NE(version(body), before);

    before = version(body);
    const std::uint32_t rootBefore = version(root);
    rotor.GetTransform().Rotate(engine::kUp, 5.0f);
    EXPECT_EQ(version(body), before) << "a child's move is not the parent's";
    EXPECT_EQ(version(root), rootBefore);
}

TEST_F(Transform, VersionMovesWhenTheParentChanges) {
    // Two parents whose own counts differ by exactly what the move adds to the child's: a version
    // made by adding up the chain would read the same before and after.
    engine::GameObject& from = scene.CreateObject("From");
    engine::GameObject& to = scene.CreateObject("To");
    // Three writes here against two below. If a version were a sum with one count per write or
    // move, a mover at 1 would read 3 + 1 = 4 under From and 2 + 2 = 4 under To, hiding the move.
    for (int i = 0; i < 3; ++i)
        from.GetTransform().SetLocalPosition({1.0f * i, 0, 0});
    for (int i = 0; i < 2; ++i)
        to.GetTransform().SetLocalPosition({0, 1.0f * i, 5});
    engine::GameObject& mover = scene.CreateObject("Mover", &from);
    // The parents swap on each pass: to To, back to From, then to To again. Both directions are
    // needed, since such a sum would hide just the first.
    for (bool stays : {false, true, false}) {
        const std::uint32_t before = mover.GetTransform().Version();
        mover.SetParent(mover.Parent() == &from ? &to : &from, stays);
        EXPECT_NE(mover.GetTransform().Version(), before) << "worldPositionStays " << stays;
    }
    const std::uint32_t before = mover.GetTransform().Version();
    mover.SetParent(nullptr);
    EXPECT_NE(mover.GetTransform().Version(), before);
}

// `set` may lie outside a single turn; `read` is the same rotation with each angle brought into
// range.
struct EulerCase {
    Vec3 set, read;
};

class EulerReadBack : public SceneTest, public ::testing::WithParamInterface<EulerCase> {};

TEST_P(EulerReadBack, EachAngleComesBackInZeroTo360) {
    engine::GameObject& o = scene.CreateObject("O");
    o.GetTransform().SetLocalEulerAngles(GetParam().set);
    ExpectAngles(o.GetTransform().LocalEulerAngles(), GetParam().read);
    // The object has no parent, so the world angles must match the local ones.
    ExpectAngles(o.GetTransform().EulerAngles(), GetParam().read);
    // Rebuilding a rotation from the angles read back shows that they describe the same turn,
    // however the numbers were rewritten.
    ExpectSameRotation(engine::Euler(o.GetTransform().EulerAngles()),
                       engine::Euler(GetParam().set));
}

// Whole turns drop out: -90 reads as 270, 370 as 10, -10 as 350 and 720 as 0. The angles (30, 200,
// 100) are already in range and must come back as they are, not as another triple for the same
// rotation.
INSTANTIATE_TEST_SUITE_P(Cases, EulerReadBack,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}},
                                           EulerCase{{-90, 0, 0}, {270, 0, 0}},
                                           EulerCase{{0, -45, 0}, {0, 315, 0}},
                                           EulerCase{{10, 370, -10}, {10, 10, 350}},
                                           EulerCase{{30, 200, 100}, {30, 200, 100}},
                                           EulerCase{{0, 720, 0}, {0, 0, 0}}));

}  // namespace
}  // namespace scene_test
