#pragma once
// The smallest running scene: its own clock, random source, in-memory store and services, the
// game's frame loop (with no other system), and a component that writes every call it gets into a
// shared log ("A.SetUp", "A.Update", ...).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/frame/frame.h"
#include "engine/scene/scene.h"
#include "vec_expect.h"

namespace scene_test {

using Log = std::vector<std::string>;

class SceneTest : public ::testing::Test {
protected:
    // One frame long enough for `physicsSteps` fixed steps.
    void RunFrame(int physicsSteps = 1) {
        frameLoop.Run(static_cast<float>(physicsSteps) * time.PhysicsStep());
    }

    // Declared before the scene, so the scene's tear-downs still find them.
    Log log;
    engine::Time time;
    engine::Random random{7};
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::InMemory();
    engine::Services services{time, random, *store};
    engine::Scene scene{services};
    engine::FrameLoop frameLoop{scene};
};

// Records every call; the hooks let a test act from inside a step. Copyable, so clones keep it.
class Recorder : public engine::Component {
public:
    using Hook = std::function<void(Recorder&)>;

    Recorder(Log& log, std::string name, int setUpOrder = 0, int declaredUpdateOrder = 0)
        : label(std::move(name)), order(setUpOrder), updateOrder(declaredUpdateOrder), log_(&log) {}

    int SetUpOrder() const override { return order; }
    int UpdateOrder() const override { return updateOrder; }
    void SetUp() override { Record("SetUp", onSetUp); }
    void PhysicsStep() override { Record("PhysicsStep", onPhysicsStep); }
    void Update() override { Record("Update", onUpdate); }
    void LateUpdate() override { Record("LateUpdate", onLateUpdate); }
    void OnTriggerEnter(engine::Collider& /*other*/) override { Record("Trigger", onTrigger); }
    void TearDown() override { Record("TearDown", onTearDown); }

    std::string label;
    int order;
    int updateOrder;
    int value = 0;  // a plain field for clones to copy
    Hook onSetUp, onPhysicsStep, onUpdate, onLateUpdate, onTrigger, onTearDown;

private:
    void Record(std::string_view step, const Hook& hook) {
        log_->push_back(label + "." + std::string{step});
        if (hook) hook(*this);
    }
    Log* log_;
};

// A component that cannot be copied (clones leave it out).
class Pinned : public engine::Component {
public:
    Pinned() = default;
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;
};

// The entries of `log` that end in "." + step, e.g. Calls(log, "SetUp") -> {"A", "B"}.
inline std::vector<std::string> Calls(const Log& log, std::string_view step) {
    std::vector<std::string> labels;
    const std::string suffix = "." + std::string{step};
    for (const std::string& entry : log)
        if (entry.size() > suffix.size() && entry.ends_with(suffix))
            labels.push_back(entry.substr(0, entry.size() - suffix.size()));
    return labels;
}

// Names each case of a table after its `name` field.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& test) const {
        return test.param.name;
    }
};

// An object's children as a vector, for matchers.
inline std::vector<engine::GameObject*> Kids(const engine::GameObject& object) {
    return {object.Children().begin(), object.Children().end()};
}

// World-space comparisons with a tolerance that float round-off stays well inside.
inline void ExpectNear(const engine::Vec3& actual, const engine::Vec3& expected) {
    velkor_test::ExpectVecNear(actual, expected, 1e-4f);
}

inline void ExpectSameRotation(const engine::Quat& actual, const engine::Quat& expected) {
    EXPECT_LT(engine::Angle(actual, expected), 0.01f);
}

}  // namespace scene_test
