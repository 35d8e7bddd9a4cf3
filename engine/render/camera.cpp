#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/transform.h"

namespace engine {

Mat4 Camera::ViewMatrix() const {
    // The camera's scale must not squash the view, so only position and rotation count.
    const Transform& transform = GetTransform();
    const Mat4 cameraToWorld =
        glm::translate(Mat4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
    return glm::inverse(cameraToWorld);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    // Left-handed, depth -1 .. 1: forward +z stays forward, as in GL's clip space.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

}  // namespace engine
