#include "engine/render/camera.h"

#include <algorithm>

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

float Camera::FarClipDrawn(float farScale) const {
    const float zNear = std::max(nearClip, 0.01f);
    const float scale = farScale > 0.0f ? farScale : 1.0f;
    return std::max(farClip * scale, zNear + 0.01f);
}

Mat4 Camera::ProjectionMatrix(float aspect, float farScale) const {
    // Odd values (a zero near distance, far before near, a flat angle) would make the matrix
    // singular and the whole frame vanish; keep them in the range that still draws.
    const float fov = Clamp(fieldOfView, 1.0f, 179.0f);
    const float zNear = std::max(nearClip, 0.01f);
    const float zFar = FarClipDrawn(farScale);
    // Left-handed, depth -1 .. 1: forward +z stays forward, as in GL's clip space.
    return glm::perspectiveLH_NO(glm::radians(fov), aspect > 0.0f ? aspect : 1.0f, zNear, zFar);
}

}  // namespace engine
