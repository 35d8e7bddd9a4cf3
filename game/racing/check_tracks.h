#pragma once
// A development overlay of the tracks: while shown, a blue line runs from each gate to the next
// on every track, and a red line from the origin along +x for 1000 units. It is off until a
// developer switches it on (SetShown, or the T key in the game view, which toggles it).

#include <array>

#include "engine/input/input.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/shared_types.h"

namespace velkor::racing {

class CheckTracks final : public engine::Component {
public:
    CheckTracks() = default;
    CheckTracks(const CheckTracks&) = delete;  // it owns its line objects
    CheckTracks& operator=(const CheckTracks&) = delete;

    void SetUp() override;
    void Update() override;
    void SetShown(bool show) { shown = show; }

    int tracksNo = kLastTrack;     // tracks drawn, 1 … tracksNo
    int checkpointNo = kLastGate;  // gates of each track
    bool shown = false;
    engine::Key toggleKey = engine::Key::T;

private:
    std::array<engine::Ref<engine::LineRenderer>, kLastTrack> courses_{};
    std::array<std::array<engine::ObjectRef, kLastGate>, kLastTrack> gates_{};  // found at set-up
    engine::Ref<engine::LineRenderer> axis_;
};

}  // namespace velkor::racing
