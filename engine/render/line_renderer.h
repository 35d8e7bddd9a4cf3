#pragma once
// A line through points, such as a track's drawn course: a flat ribbon `width` metres across that
// always faces the camera, in one colour, fogged like the rest of the scene. Only enabled line
// renderers on active objects are drawn; fewer than two points draw nothing.

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class LineRenderer : public Component {
public:
    std::vector<Vec3> points;  // metres; world space, or the object's own when !worldSpace [none]
    float width = 0.5f;        // metres across [0.5]
    Color color{};             // [white]; alpha below 1 blends over what is behind
    bool loop = false;         // join the last point back to the first [false]
    bool worldSpace = true;    // points are world positions; false: in the object's space [true]
};

}  // namespace engine
