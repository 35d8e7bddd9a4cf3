#pragma once
// A headless game with a small scene under the automation driver, and ways to talk to it.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/app/application.h"
#include "engine/automation/automation.h"
#include "engine/physics/physics.h"

namespace engine {

// Counts the set-ups of the scene's components, to see that a scene has started.
struct SetUpCounter : Component {
    int* setUps;
    explicit SetUpCounter(int* counter) : setUps(counter) {}
    void SetUp() override { ++*setUps; }
};

class DriverTest : public ::testing::Test {
protected:
    DriverTest() : app_(Headless(), SettingsStore::InMemory()), driver_(app_) {
        app_.GetScene().SetBuilders(
            {{0, [](Scene& s) { BuildStage(s); }}, {1, [this](Scene& s) { BuildProbe(s); }}});
        app_.GetScene().LoadNow(0);
    }

    static LaunchOptions Headless() {
        LaunchOptions options;
        options.headless = true;
        options.automation = true;
        options.screenWidth = 640;
        options.screenHeight = 360;
        return options;
    }

    // Scene 0: a camera, a body in motion, a hidden object with a child, and tagged gates
    // whose scene order differs from their names' order.
    static void BuildStage(Scene& scene) {
        GameObject& camera = scene.CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.GetTransform().SetPosition({0.0f, 14.0f, -30.0f});
        camera.GetTransform().SetEulerAngles({10.0f, 20.0f, 0.0f});
        GameObject& ball = scene.CreateObject("Ball");
        ball.GetTransform().SetPosition({5.0f, 1.0f, 0.0f});
        ball.AddComponent<SphereCollider>().radius = 0.5f;
        RigidBody& body = ball.AddComponent<RigidBody>();
        body.useGravity = false;
        body.SetVelocity({1.0f, 2.0f, 3.0f});
        GameObject& hidden = scene.CreateObject("Hidden Panel");
        hidden.SetActive(false);
        GameObject& child = scene.CreateObject("Start Button", &hidden);
        child.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
        GameObject& zulu = scene.CreateObject("Zulu Gate");
        GameObject& alpha = scene.CreateObject("Alpha Gate");
        GameObject& off = scene.CreateObject("Off Gate");
        alpha.SetTag("Gate");  // tagged out of scene order
        zulu.SetTag("Gate");
        off.SetTag("Gate");
        off.SetActive(false);
    }

    void BuildProbe(Scene& scene) {
        scene.CreateObject("Probe").AddComponent<SetUpCounter>(&probeSetUps_);
    }

    // Any object of the scene by name, hidden or not.
    GameObject* LookUpByHand(std::string_view name) {
        GameObject* found = nullptr;
        app_.GetScene().ForEachObject([&](GameObject& o) {
            if (o.Name() == name) found = &o;
        });
        return found;
    }

    // The answer to `line`, parsed; fails the test when there is none or it is not JSON.
    nlohmann::json Send(std::string_view line) {
        const std::optional<std::string> answer = driver_.Handle(line);
        if (!answer) {
            ADD_FAILURE() << "no answer to " << line;
            return {};
        }
        EXPECT_EQ(answer->find('\n'), std::string::npos) << "an answer is one line";
        return nlohmann::json::parse(*answer);
    }
    nlohmann::json Ok(std::string_view line) {
        nlohmann::json answer = Send(line);
        EXPECT_EQ(answer.value("ok", false), true) << line << " -> " << answer.dump();
        return answer;
    }
    std::string Error(std::string_view line) {
        const nlohmann::json answer = Send(line);
        EXPECT_EQ(answer.value("ok", true), false) << line << " -> " << answer.dump();
        EXPECT_EQ(answer.size(), 2u) << "an error answer is ok and error: " << answer.dump();
        return answer.value("error", "");
    }

    int probeSetUps_ = 0;
    Application app_;
    AutomationDriver driver_;
};

}  // namespace engine
