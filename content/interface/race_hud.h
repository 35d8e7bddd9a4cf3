#pragma once
// The race-progress display in the HUD canvas ("Canvas"), top left beside the battery:
//
//   "PlayerPlace"             a badge behind the place text "TextPlayerPlace" (moved into it)
//   "CheckpointsStats"        the gates panel, holding
//     "ImageCheckpointCurrent"  a gate ring icon
//     "CheckPCurrText"          tag "CheckPCurrText": gates passed, "0/20"
//     "CheckPCurrTrack"         the bar's dark track, shown with the panel
//       "CheckPCurrImage"         tag "CheckPCurrImage": the bar filled by the race's progress
//
// The session switches the panel, icon, text and badge on in a race; the panel and icon start
// off, so free flight shows none of it.

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace velkor::content {

// Keeps this object's image shown exactly while another image is (the bar with its panel).
class ShownWithImage final : public engine::Component {
public:
    void LateUpdate() override;
    engine::Ref<engine::Image> leader;
};

void BuildRaceProgress(engine::Scene& scene);

}  // namespace velkor::content
