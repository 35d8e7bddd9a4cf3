#pragma once
// A scene with a UI system over it, run by the game's frame at a chosen screen size, and pointer
// helpers that hand the interface its events directly, between frames, where the frame's own
// pointer step would. The fonts and sprites (the interface's own and a coloured "badge") are made
// once for the whole test binary.

#include <gtest/gtest.h>

#include <memory>

#include "engine/frame/frame.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite_painter.h"
#include "engine/ui/ui.h"

namespace ui_test {

// A picture with colours of its own, beside the interface's own sprites (white ones that take a
// tint): a gold disc in a darker rim.
inline void AddBadge(engine::SpriteLibrary& sprites) {
    using namespace engine::sprite_paint;
    Painter badge(128, 128);
    badge.Fill([](engine::Vec2 p) { return Circle(p, engine::Vec2{64}, 62); },
               engine::Vec4{0.80f, 0.55f, 0.08f, 1.0f});
    badge.Fill([](engine::Vec2 p) { return Circle(p, engine::Vec2{64}, 50); },
               engine::Vec4{1.0f, 0.80f, 0.22f, 1.0f});
    sprites.Add("badge", badge.Width(), badge.Height(), badge.Rgba());
}

inline engine::UiResources& SharedResources() {
    static std::unique_ptr<engine::UiResources> resources = [] {
        auto made = std::make_unique<engine::UiResources>();
        AddBadge(made->Sprites());
        return made;
    }();
    return *resources;
}

#define REQUIRE_UI_FONTS()                                                                  \
    do {                                                                                    \
        if (::ui_test::SharedResources().Fonts().FaceCount() == 0)                          \
            GTEST_SKIP() << "no fonts installed (Debian: fonts-noto-core, fonts-noto-cjk)"; \
    } while (0)

class UiTest : public ::testing::Test {
protected:
    engine::Time time;
    engine::Random random;
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::InMemory();
    engine::Services services{time, random, *store};
    engine::Scene scene{services};
    engine::UiSystem ui{scene, SharedResources()};
    engine::FrameLoop frameLoop{scene, {.ui = &ui}};
    int width = 1280, height = 720;

    // One frame at the screen size asked for; its draw list.
    const engine::UiDrawList& Frame() {
        frameLoop.systems.screenWidth = width;
        frameLoop.systems.screenHeight = height;
        frameLoop.Run(1.0f / 60.0f);
        return ui.BuildDrawList();
    }
    bool Down(engine::Vec2 p, int id = 0) {
        return ui.HandlePointer({id, engine::PointerPhase::Down, p});
    }
    bool Move(engine::Vec2 p, int id = 0) {
        return ui.HandlePointer({id, engine::PointerPhase::Move, p});
    }
    bool Up(engine::Vec2 p, int id = 0) {
        return ui.HandlePointer({id, engine::PointerPhase::Up, p});
    }
    bool Tap(engine::Vec2 p, int id = 0) {
        const bool taken = Down(p, id);
        Up(p, id);
        return taken;
    }
    // A press at `from` dragged to `to` in steps, then released there.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 8, int id = 0) {
        Down(from, id);
        for (int i = 1; i <= steps; ++i)
            Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), id);
        Up(to, id);
    }
    engine::Vec2 Centre(const engine::GameObject& object) const {
        engine::Vec2 c[4];
        object.GetComponent<engine::RectTransform>()->GetScreenCorners(c);
        return (c[0] + c[2]) * 0.5f;
    }
};

}  // namespace ui_test
