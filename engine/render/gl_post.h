#pragma once
// The full-screen effects of the GL renderer (inside the module): they read the scene as drawn
// (colour and depth textures at the render scale) and write the finished picture, stretched to
// the window, into the bound framebuffer 0.
//
// Passes, each only when its effect is on:
//   bloom            bright pass to a quarter-size target, blurred across, blurred down
//   depth of field   a quarter-size copy, blurred the same way
//   ambient occlusion  depth taps around each pixel at half size
//   composite        one window-sized pass: motion blur (taps along the camera's motion),
//                    the depth-of-field blend, the occlusion, the bloom, grain
// The composite program is compiled for the set of effects on, the first time that set is used.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/render/gl_target.h"
#include "engine/render/post_process.h"

namespace engine::gl {

struct PostInput {
    unsigned color = 0;  // texture of the drawn scene
    unsigned depth = 0;  // its depth texture
    int width = 0;       // the scene's size
    int height = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    float projectionScaleY = 1.0f;  // the projection's [1][1]: pixels per metre at depth 1 / (h/2)
    Mat4 inverseViewProjection{1.0f};
    Mat4 previousViewProjection{1.0f};
    std::uint64_t frame = 0;  // seeds the grain
};

class PostEffects {
public:
    PostEffects();
    ~PostEffects();  // needs the context current
    PostEffects(const PostEffects&) = delete;
    PostEffects& operator=(const PostEffects&) = delete;

    // False (and why in `error`) when a program does not build.
    bool Run(const PostProcessProfile& profile, const PostInput& input, std::string& error);
    int LastPassCount() const { return passes_; }

private:
    struct Composite;
    bool Blur(unsigned source, int sourceWidth, int sourceHeight, bool bright, float threshold,
              Target& out, std::string& error);
    const Composite* CompositeFor(unsigned effects, std::string& error);
    bool Occlusion(const AmbientOcclusionSettings& settings, const PostInput& in,
                   std::string& error);

    unsigned emptyArray_ = 0;  // full-screen passes read no attributes
    unsigned downsample_ = 0;  // programs, built on first use
    unsigned blur_ = 0;
    unsigned occlusionProgram_ = 0;
    std::array<std::unique_ptr<Composite>, 32> composites_;
    Target bloomA_, bloomB_, blurA_, blurB_, occlusion_;
    int passes_ = 0;
};

}  // namespace engine::gl
