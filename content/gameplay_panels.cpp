#include "content/gameplay_panels.h"

namespace velkor::content {

void BuildGameplayPanels(engine::Scene& scene) {
    (void)scene;
}

}  // namespace velkor::content
