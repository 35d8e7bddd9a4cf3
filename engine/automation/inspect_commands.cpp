// Inspection: get, find, hash.

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/automation/commands.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

// An index up to this limit that exceeds the number of matches is no error: the answer is then
// "exists": false. Only a larger or negative index is refused.
constexpr std::int64_t kLargestIndex = 1'000'000'000;

// The index-th active object with that name or tag, in scene order (as find lists them).
const GameObject* NthActive(const Scene& scene, bool byName, const std::string& key,
                            std::int64_t index) {
    std::vector<GameObject*> found;
    if (byName) {
        scene.ForEachObject([&](GameObject& object) {
            if (object.Name() == key && object.ActiveInHierarchy()) found.push_back(&object);
        });
    } else {
        scene.FindAllWithTag(key, found);
    }
    // Indexes count from 0: with three matches, index 2 is the last and index 3 gives null. RunGet
    // has already refused negative values.
    return index < static_cast<std::int64_t>(found.size()) ? found[index] : nullptr;
}

// FNV-1a over the bytes that make up the scene's motion.
class StateHash {
public:
    void Add(std::string_view bytes) {
        for (const char c : bytes)
            AddByte(static_cast<std::uint8_t>(c));
    }
    // Hashes the bit pattern, so 0.0f and -0.0f differ although they compare equal. Shifting takes
    // the lowest byte first whatever the machine's byte order: 1.0f, which is 0x3f800000, adds 00,
    // 00, 80, 3f.
    void Add(float number) {
        const auto bits = std::bit_cast<std::uint32_t>(number);
        for (int shift = 0; shift < 32; shift += 8)
            AddByte(static_cast<std::uint8_t>(bits >> shift));
    }
    void Add(const Vec3& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    std::uint64_t Value() const { return value_; }

private:
    // The exclusive or must come before the multiplication, as FNV-1a defines it. Each step
    // depends on the one before, so the order of the additions in RunHash is part of the result.
    // The unsigned product wraps modulo 2^64 by design.
    void AddByte(std::uint8_t byte) {
        value_ ^= byte;
        value_ *= 0x100000001b3ull;
    }

    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace

// Every active object's name and world pose, and every rigid body's motion, in scene order, with
// the clock: equal for two runs exactly when they moved the same, to the last bit.
void RunHash(Session& session, const Request&, Answer& answer) {
    const Scene& scene = session.app.GetScene();
    StateHash hash;
    hash.Add(session.app.Platform().GetTime().SinceStart());
    std::int64_t objects = 0;
    scene.ForEachObject([&](GameObject& object) {
        // Inactive objects add neither to the hash nor to the count, so switching one off shows in
        // both.
        if (!object.ActiveInHierarchy()) return;
        ++objects;
        hash.Add(object.Name());
        const Transform& transform = object.GetTransform();
        hash.Add(transform.Position());
        // All four raw components go in; Euler angles would add a conversion and its rounding.
        const Quat rotation = transform.Rotation();
        hash.Add(Vec3{rotation.x, rotation.y, rotation.z});
        hash.Add(rotation.w);
        if (const auto* body = object.GetComponent<RigidBody>()) {
            hash.Add(body->Velocity());
            hash.Add(body->AngularVelocity());
        }
    });
    // Sixteen digits and the terminator. The hash travels as text because many JSON readers hold
    // numbers as doubles, which are exact only up to 2^53.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash.Value()));
    answer["hash"] = hex;
    answer["objects"] = objects;
}

void RunGet(Session& session, const Request& request, Answer& answer) {
    const bool byName = request.Has("name");
    const bool byTag = request.Has("tag");
    // Equal flags mean that both fields are present or neither is; byName then tells which of the
    // two it was.
    if (byName == byTag)
        throw CommandError(byName ? "get takes \"name\" or \"tag\", not both"
                                  : "get needs \"name\" (an object's name) or \"tag\"");
    const Scene& scene = session.app.GetScene();
    const std::string& key = request.Text(byName ? "name" : "tag");
    const GameObject* object = nullptr;
    if (request.Has("index"))
        object = NthActive(scene, byName, key, request.Integer("index", 0, kLargestIndex));
    else
        object = byName ? LookUpByName(scene, key) : LookUpByTag(scene, key);
    // A missing object is an ordinary answer, not an error: "exists" is false and no other field
    // is filled in here. Fields tied to a component, such as "velocity" and "camera", are likewise
    // left out when the object lacks it.
    answer["exists"] = object != nullptr;
    if (!object) return;
    const Transform& transform = object->GetTransform();
    answer["name"] = object->Name();
    answer["tag"] = object->Tag();
    answer["active"] = object->ActiveInHierarchy();
    answer["activeSelf"] = object->ActiveSelf();
    answer["position"] = VectorValue(transform.Position());
    answer["rotation"] = VectorValue(transform.EulerAngles());
    if (const auto* body = object->GetComponent<RigidBody>())
        answer["velocity"] = VectorValue(body->Velocity());
    if (const auto* camera = object->GetComponent<Camera>()) answer["camera"] = camera->Enabled();
    DescribeInterface(*object, session.app.Ui(), answer);
}

void RunFind(Session& session, const Request& request, Answer& answer) {
    std::vector<GameObject*> found;
    session.app.GetScene().FindAllWithTag(request.Text("tag"), found);
    // Created as an array so that a tag without matches answers with an empty list and not with
    // null. Duplicate names stay, so positions agree with get by tag: the third name here is index
    // 2 there.
    Answer names = Answer::array();
    for (const GameObject* object : found)
        names.push_back(object->Name());
    answer["names"] = std::move(names);
}

}  // namespace engine
