#pragma once
// A camera on a scene object: it looks along its object's +z with +y up. Of the enabled
// cameras on active objects, the one with the highest `depth` renders the frame (the earliest
// added wins a tie).
//
// Conversion to OpenGL: ViewMatrix() takes world points into the camera's own left-handed
// space (x right, y up, z forward, metres). ProjectionMatrix() then maps that space straight
// into GL's clip space, whose depth axis also grows into the screen: a point `nearClip` ahead
// lands on depth -1 and one `farClip` ahead on +1. It equals flipping z (our forward becomes
// GL's classic -z eye direction) followed by the usual GL perspective matrix. Neither flips x
// or y, so a triangle keeps its screen winding: see mesh.h for which side is the front.

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Camera : public Component {
public:
    // --- Matrices ------------------------------------------------------------------------------
    Mat4 ViewMatrix() const;  // world -> camera space, from the transform
    // Camera space -> GL clip space; aspect = w / h. `farScale` multiplies the far clipping
    // distance (the quality preset's draw distance).
    Mat4 ProjectionMatrix(float aspect, float farScale = 1.0f) const;
    Mat4 ViewProjection(float aspect) const { return ProjectionMatrix(aspect) * ViewMatrix(); }
    float FarClipDrawn(float farScale = 1.0f) const;  // the far distance the projection uses

    // --- Fields --------------------------------------------------------------------------------
    // Out-of-range values draw as the nearest sane ones: field of view 1 .. 179 degrees, near at
    // least 0.01 m, far at least 0.01 m beyond near.
    float fieldOfView = 60.0f;                    // vertical, degrees [60]
    float nearClip = 0.3f;                        // metres [0.3]
    float farClip = 1000.0f;                      // metres; nothing further away is drawn [1000]
    Color clearColor{0.19f, 0.30f, 0.47f, 1.0f};  // the sky behind everything [dusk blue]
    float depth = 0.0f;  // priority: the highest enabled camera renders [0]
};

}  // namespace engine
