/*
 * Runs the full-screen GL passes that turn a drawn scene into the picture in the window. Run
 * gathers the enabled effects into a bit mask, gets the composite program for that mask, renders
 * the blurred and occlusion textures the mask asks for, and blends them with the scene in a last
 * pass. The passes share one triangle made from vertex ids alone, so Run binds an empty vertex
 * array before its helpers draw. Programs and targets are kept from frame to frame, and the GL
 * context must be current for all of it.
 */
#include "engine/render/gl_post.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl_program.h"

namespace engine::gl {
namespace {

// One bit per effect, so a set of effects is a number from 0 to 31 and serves directly as an index
// into composites_. A sixth effect would need a larger array and a wider mask in CompositeFor.
enum Effect : unsigned {
    kAmbientOcclusion = 1,
    kBloom = 2,
    kDepthOfField = 4,
    kMotionBlur = 8,
    kGrain = 16,
};

// One triangle that covers the screen; vUv runs 0 .. 1 across it.
constexpr const char* kFullScreen = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// To a quarter of the size: four bilinear taps average a 4 x 4 block. The bright pass keeps
// only what is brighter than the threshold, fading in above it.
constexpr const char* kDownsample = R"(
precision mediump float;
uniform sampler2D uSource;
uniform vec2 uTexel;  // of the source
uniform vec2 uBright;  // (1 for the bright pass, threshold)
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec3 c = texture(uSource, vUv + uTexel * vec2(-1.0, -1.0)).rgb
           + texture(uSource, vUv + uTexel * vec2(1.0, -1.0)).rgb
           + texture(uSource, vUv + uTexel * vec2(-1.0, 1.0)).rgb
           + texture(uSource, vUv + uTexel * vec2(1.0, 1.0)).rgb;
    c *= 0.25;
    if (uBright.x > 0.5) {
        float luma = dot(c, vec3(0.2126, 0.7152, 0.0722));
        c *= clamp((luma - uBright.y) / max(1.0 - uBright.y, 0.05), 0.0, 1.0);
    }
    fragColor = vec4(c, 1.0);
}
)";

// A nine-tap Gaussian along uStep in five bilinear taps.
constexpr const char* kBlur = R"(
precision mediump float;
uniform sampler2D uSource;
uniform vec2 uStep;  // one texel along the blur's direction
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec3 c = texture(uSource, vUv).rgb * 0.2270270;
    c += texture(uSource, vUv + uStep * 1.3846154).rgb * 0.3162162;
    c += texture(uSource, vUv - uStep * 1.3846154).rgb * 0.3162162;
    c += texture(uSource, vUv + uStep * 3.2307692).rgb * 0.0702703;
    c += texture(uSource, vUv - uStep * 3.2307692).rgb * 0.0702703;
    fragColor = vec4(c, 1.0);
}
)";

// Linear turns stored depth back into distance: with near 1 and far 3, depth 0 gives 6 / 6 = 1 and
// depth 1 gives 6 / 2 = 3. The six motion taps are centred on the pixel, and their span is cut to
// 0.04 of the screen so that a fast turn does not tear them apart. Bloom is added after the
// occlusion factor, so creases do not darken the glow, and grain comes last, so no blur smooths
// it.
constexpr const char* kComposite = R"(
precision highp float;
precision highp sampler2D;  // depth needs every bit it has
uniform sampler2D uScene;
uniform sampler2D uDepth;
uniform sampler2D uBloom;
uniform sampler2D uBlur;
uniform sampler2D uOcclusion;
uniform vec2 uSceneTexel;
uniform vec3 uClip;  // near, far, the projection's y scale
uniform mat4 uInverseViewProjection;
uniform mat4 uPreviousViewProjection;
uniform float uBloomIntensity;
uniform vec2 uFocus;  // distance, range
uniform float uMotion;
uniform vec2 uGrain;  // intensity, seed
in vec2 vUv;
out vec4 fragColor;

float Linear(float depth) {
    float z = depth * 2.0 - 1.0;
    return 2.0 * uClip.x * uClip.y / (uClip.y + uClip.x - z * (uClip.y - uClip.x));
}

void main() {
    vec2 uv = vUv;
#ifdef MOTION_BLUR
    // Where this pixel's point was on screen last frame, from its depth and the last view.
    float d0 = texture(uDepth, uv).r;
    vec4 world = uInverseViewProjection * vec4(uv * 2.0 - 1.0, d0 * 2.0 - 1.0, 1.0);
    vec4 before = uPreviousViewProjection * vec4(world.xyz / world.w, 1.0);
    vec2 motion = (uv - (before.xy / before.w * 0.5 + 0.5)) * uMotion;
    float len = length(motion);
    if (len > 0.04) motion *= 0.04 / len;
    vec3 c = vec3(0.0);
    for (int i = 0; i < 6; ++i) c += texture(uScene, uv - motion * (float(i) / 5.0 - 0.5)).rgb;
    c /= 6.0;
#else
    vec3 c = texture(uScene, uv).rgb;
#endif
#ifdef DEPTH_OF_FIELD
    float focusGap = abs(Linear(texture(uDepth, uv).r) - uFocus.x);
    c = mix(c, texture(uBlur, uv).rgb, clamp(focusGap / max(uFocus.y, 0.001), 0.0, 1.0));
#endif
#ifdef AMBIENT_OCCLUSION
    c *= texture(uOcclusion, uv).r;
#endif
#ifdef BLOOM
    c += texture(uBloom, uv).rgb * uBloomIntensity;
#endif
#ifdef GRAIN
    float noise = fract(sin(dot(gl_FragCoord.xy + uGrain.y, vec2(12.9898, 78.233))) * 43758.5453);
    c += (noise - 0.5) * 2.0 * uGrain.x;
#endif
    fragColor = vec4(c, 1.0);
}
)";

// Ambient occlusion at half size, as a factor (1 open ... 0 enclosed) in red. Pairs of taps
// across the pixel: on a plane, 1 / depth is linear on screen, so the pixel lies on the pair's
// harmonic mean. Lying behind it means a crease; far behind it, an edge, which does not count.
constexpr const char* kOcclusion = R"(
precision highp float;
precision highp sampler2D;  // depth needs every bit it has
uniform sampler2D uDepth;
uniform vec2 uSceneTexel;
uniform vec3 uClip;  // near, far, the projection's y scale
uniform vec2 uAo;    // intensity, radius in metres
in vec2 vUv;
out vec4 fragColor;

float Linear(float depth) {
    float z = depth * 2.0 - 1.0;
    return 2.0 * uClip.x * uClip.y / (uClip.y + uClip.x - z * (uClip.y - uClip.x));
}

void main() {
    // Taps sit on whole texels either side of this texel's centre, so each pair is symmetric.
    vec2 texelCentre = (floor(vUv / uSceneTexel) + 0.5) * uSceneTexel;
    float centre = Linear(texture(uDepth, texelCentre).r);
    float pixels = clamp(uAo.y / centre * uClip.z * 0.5 / uSceneTexel.y, 2.0, 24.0);
    const vec2 kDirections[4] = vec2[4](vec2(1.0, 0.0), vec2(0.0, 1.0), vec2(0.7071, 0.7071),
                                        vec2(0.7071, -0.7071));
    float occlusion = 0.0;
    for (int i = 0; i < 4; ++i) {
        for (int k = 1; k <= 2; ++k) {
            vec2 o = floor(kDirections[i] * pixels * (float(k) * 0.5) + 0.5) * uSceneTexel;
            float a = 1.0 / Linear(texture(uDepth, texelCentre + o).r);
            float b = 1.0 / Linear(texture(uDepth, texelCentre - o).r);
            float gap = centre - 2.0 / (a + b) - centre * 0.003;
            occlusion += clamp(gap / uAo.y, 0.0, 1.0) * (1.0 - smoothstep(uAo.y, 3.0 * uAo.y, gap));
        }
    }
    fragColor = vec4(1.0 - uAo.x * clamp(occlusion * 0.25, 0.0, 1.0), 0.0, 0.0, 1.0);
}
)";

// The names must match the #ifdef lines in kComposite. Mask 18, for example, is 2 + 16 and defines
// BLOOM and GRAIN; mask 0 gives an empty string and a plain copy of the scene.
std::string Defines(unsigned effects) {
    std::string defines;
    if (effects & kAmbientOcclusion) defines += "#define AMBIENT_OCCLUSION 1\n";
    if (effects & kBloom) defines += "#define BLOOM 1\n";
    if (effects & kDepthOfField) defines += "#define DEPTH_OF_FIELD 1\n";
    if (effects & kMotionBlur) defines += "#define MOTION_BLUR 1\n";
    if (effects & kGrain) defines += "#define GRAIN 1\n";
    return defines;
}

// The vertex shader turns ids 0, 1 and 2 into corners (-1, -1), (3, -1) and (-1, 3), whose
// triangle contains the whole -1 .. 1 square. Core-profile GL refuses to draw without a vertex
// array bound, even when no attribute is read.
void DrawFullScreen() {
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Leaves the given unit active, so later texture calls act on it.
void BindTexture(int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace

// Owns one linked program and remembers its uniform locations, so they are looked up once and not
// every frame. Copying is off because two owners would delete the same program.
struct PostEffects::Composite {
    GLuint program = 0;
    // GL returns -1 for a uniform that the program does not use and ignores writes to -1, so Run
    // can set every value whichever effects were compiled in.
    GLint sceneTexel = -1, clip = -1, inverseViewProjection = -1, previousViewProjection = -1,
          bloomIntensity = -1, focus = -1, motion = -1, grain = -1;

    explicit Composite(GLuint built) : program(built) {
        // glUniform1i writes to the program in use, so this must come first. Sampler units are
        // stored in the program and need setting only once; they must agree with the units Run
        // binds.
        glUseProgram(program);
        glUniform1i(glGetUniformLocation(program, "uScene"), 0);
        glUniform1i(glGetUniformLocation(program, "uDepth"), 1);
        glUniform1i(glGetUniformLocation(program, "uBloom"), 2);
        glUniform1i(glGetUniformLocation(program, "uBlur"), 3);
        glUniform1i(glGetUniformLocation(program, "uOcclusion"), 4);
        sceneTexel = glGetUniformLocation(program, "uSceneTexel");
        clip = glGetUniformLocation(program, "uClip");
        inverseViewProjection = glGetUniformLocation(program, "uInverseViewProjection");
        previousViewProjection = glGetUniformLocation(program, "uPreviousViewProjection");
        bloomIntensity = glGetUniformLocation(program, "uBloomIntensity");
        focus = glGetUniformLocation(program, "uFocus");
        motion = glGetUniformLocation(program, "uMotion");
        grain = glGetUniformLocation(program, "uGrain");
    }
    ~Composite() { glDeleteProgram(program); }
    Composite(const Composite&) = delete;
    Composite& operator=(const Composite&) = delete;
};

PostEffects::PostEffects() {
    glGenVertexArrays(1, &emptyArray_);
}

PostEffects::~PostEffects() {
    for (auto& composite : composites_)
        composite.reset();
    // GL ignores a delete of program 0, so programs that were never built need no check.
    glDeleteProgram(downsample_);
    glDeleteProgram(blur_);
    glDeleteProgram(occlusionProgram_);
    occlusion_.Free();
    bloomA_.Free();
    bloomB_.Free();
    blurA_.Free();
    blurB_.Free();
    glDeleteVertexArrays(1, &emptyArray_);
}

// Returns a pointer that composites_ still owns. When a build fails the slot stays empty, so the
// next call with the same set tries again.
const PostEffects::Composite* PostEffects::CompositeFor(unsigned effects, std::string& error) {
    std::unique_ptr<Composite>& slot = composites_[effects & 31u];
    if (!slot) {
        const GLuint program =
            BuildProgram(Defines(effects).c_str(), kFullScreen, kComposite, error);
        if (!program) return nullptr;
        slot = std::make_unique<Composite>(program);
    }
    return slot.get();
}

// A quarter-size copy of `source` (its bright part when `bright`), blurred across and down,
// left in `out`.
bool PostEffects::Blur(unsigned source, int sourceWidth, int sourceHeight, bool bright,
                       float threshold, Target& out, std::string& error) {
    // Zero means not built yet; a failed build leaves it at zero and is tried again on the next
    // call.
    if (!downsample_) {
        downsample_ = BuildProgram("", kFullScreen, kDownsample, error);
        if (!downsample_) return false;
        glUseProgram(downsample_);
        glUniform1i(glGetUniformLocation(downsample_, "uSource"), 0);
    }
    if (!blur_) {
        blur_ = BuildProgram("", kFullScreen, kBlur, error);
        if (!blur_) return false;
        glUseProgram(blur_);
        glUniform1i(glGetUniformLocation(blur_, "uSource"), 0);
    }
    // A pass must not sample the texture it is drawing into, so the blur goes back and forth
    // between two targets. Bloom and depth of field have their own pairs, since the composite may
    // need both results at once.
    Target& across = &out == &bloomA_ ? bloomB_ : blurB_;
    // The caller must have sized `out` already: its size sets the viewport and the blur step.
    const int w = std::max(1, out.width);
    const int h = std::max(1, out.height);
    across.Ensure(w, h, 0, false);

    glBindFramebuffer(GL_FRAMEBUFFER, out.framebuffer);
    glViewport(0, 0, w, h);
    glUseProgram(downsample_);
    glUniform2f(glGetUniformLocation(downsample_, "uTexel"), 1.0f / static_cast<float>(sourceWidth),
                1.0f / static_cast<float>(sourceHeight));
    // The threshold counts only in the bright pass. At 0.8 a luma of 0.9 is scaled by 0.1 / 0.2 =
    // 0.5, and a luma of 1 passes whole. The shader's lower limit of 0.05 on the divisor keeps a
    // threshold of 1 from dividing by zero.
    glUniform2f(glGetUniformLocation(downsample_, "uBright"), bright ? 1.0f : 0.0f, threshold);
    BindTexture(0, source);
    DrawFullScreen();

    glUseProgram(blur_);
    const GLint step = glGetUniformLocation(blur_, "uStep");
    // First across from `out` into the helper target, then down from there back into `out`. A
    // Gaussian splits into these two directions, so 9 + 9 weights do the work of 81.
    glBindFramebuffer(GL_FRAMEBUFFER, across.framebuffer);
    glUniform2f(step, 1.0f / static_cast<float>(w), 0.0f);
    BindTexture(0, out.color);
    DrawFullScreen();
    glBindFramebuffer(GL_FRAMEBUFFER, out.framebuffer);
    glUniform2f(step, 0.0f, 1.0f / static_cast<float>(h));
    BindTexture(0, across.color);
    DrawFullScreen();
    passes_ += 3;
    return true;
}

// Reads only the scene's depth and leaves the factor in occlusion_, which the composite multiplies
// into the colour.
bool PostEffects::Occlusion(const AmbientOcclusionSettings& settings, const PostInput& in,
                            std::string& error) {
    if (!occlusionProgram_) {
        occlusionProgram_ = BuildProgram("", kFullScreen, kOcclusion, error);
        if (!occlusionProgram_) return false;
        glUseProgram(occlusionProgram_);
        glUniform1i(glGetUniformLocation(occlusionProgram_, "uDepth"), 0);
    }
    const int w = std::max(1, in.width / 2);
    const int h = std::max(1, in.height / 2);
    if (!occlusion_.Ensure(w, h, 0, false)) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, occlusion_.framebuffer);
    glViewport(0, 0, w, h);
    glUseProgram(occlusionProgram_);
    const GLuint p = occlusionProgram_;
    // This is the texel of the full-size depth texture, not of the half-size target, because the
    // taps step over depth texels.
    glUniform2f(glGetUniformLocation(p, "uSceneTexel"), 1.0f / static_cast<float>(in.width),
                1.0f / static_cast<float>(in.height));
    // The projection scale turns the radius into pixels. At height 1080 and scale 1.732, a radius
    // of 0.5 m seen at 50 m spans about 9 pixels; at 5 m it would be about 94, which the shader
    // limits to 24.
    glUniform3f(glGetUniformLocation(p, "uClip"), in.nearClip, in.farClip, in.projectionScaleY);
    // Intensity within 0 .. 1 keeps the factor from going below zero, and the shader divides by
    // the radius, so that must stay above zero.
    glUniform2f(glGetUniformLocation(p, "uAo"), Clamp01(settings.intensity),
                std::max(settings.radius, 0.01f));
    BindTexture(0, in.depth);
    DrawFullScreen();
    ++passes_;
    return true;
}

bool PostEffects::Run(const PostProcessProfile& profile, const PostInput& in, std::string& error) {
    passes_ = 0;
    unsigned effects = 0;
    if (profile.ambientOcclusion.enabled) effects |= kAmbientOcclusion;
    if (profile.bloom.enabled) effects |= kBloom;
    if (profile.depthOfField.enabled) effects |= kDepthOfField;
    if (profile.motionBlur.enabled) effects |= kMotionBlur;
    if (profile.grain.enabled) effects |= kGrain;
    // Fetched before any pass draws, so a composite that does not build costs no other work. With
    // no effect on, mask 0 still has a program, since the scene has to reach the window somehow.
    const Composite* composite = CompositeFor(effects, error);
    if (!composite) return false;

    glBindVertexArray(emptyArray_);
    // The triangle has to replace every pixel it covers, so nothing may reject or mix it. These
    // three stay off on return, and drawing that needs them must turn them on again.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    // 1920 x 1080 becomes 480 x 270. A side below 4 would divide to 0, which no render target can
    // have, hence the minimum of 1.
    const int quarterW = std::max(1, in.width / 4);
    const int quarterH = std::max(1, in.height / 4);
    if (effects & kBloom) {
        // Must precede Blur, which takes its pass size from this target.
        bloomA_.Ensure(quarterW, quarterH, 0, false);
        if (!Blur(in.color, in.width, in.height, true, profile.bloom.threshold, bloomA_, error))
            return false;
    }
    if (effects & kDepthOfField) {
        blurA_.Ensure(quarterW, quarterH, 0, false);
        if (!Blur(in.color, in.width, in.height, false, 0.0f, blurA_, error)) return false;
    }

    if (effects & kAmbientOcclusion) {
        if (!Occlusion(profile.ambientOcclusion, in, error)) return false;
    }

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, in.windowWidth, in.windowHeight);
    glUseProgram(composite->program);
    // The units match those set in the Composite constructor. When an effect is off its texture
    // may be an old one, but the program for this mask has no code that samples it.
    BindTexture(4, occlusion_.color);
    BindTexture(3, blurA_.color);
    BindTexture(2, bloomA_.color);
    BindTexture(1, in.depth);
    BindTexture(0, in.color);
    glUniform2f(composite->sceneTexel, 1.0f / static_cast<float>(in.width),
                1.0f / static_cast<float>(in.height));
    glUniform3f(composite->clip, in.nearClip, in.farClip, in.projectionScaleY);
    // glm stores matrices by column, as GL expects, so no transpose is asked for.
    glUniformMatrix4fv(composite->inverseViewProjection, 1, GL_FALSE,
                       glm::value_ptr(in.inverseViewProjection));
    glUniformMatrix4fv(composite->previousViewProjection, 1, GL_FALSE,
                       glm::value_ptr(in.previousViewProjection));
    // A negative intensity would take light away, so it counts as zero.
    glUniform1f(composite->bloomIntensity, std::max(profile.bloom.intensity, 0.0f));
    glUniform2f(composite->focus, profile.depthOfField.focusDistance,
                profile.depthOfField.focusRange);
    glUniform1f(composite->motion, Clamp01(profile.motionBlur.intensity));
    // The remainder keeps the seed small enough for float precision in the shader's sine. Frame
    // 1025 gets the same seed as frame 1, so the grain repeats every 1024 frames.
    glUniform2f(composite->grain, std::max(profile.grain.intensity, 0.0f),
                static_cast<float>(in.frame % 1024u) * 7.31f);
    DrawFullScreen();
    // Bloom and depth of field count three passes each and occlusion one, so with all three on the
    // total is 8; with none it is 1.
    ++passes_;

    glBindVertexArray(0);
    glUseProgram(0);
    glDepthMask(GL_TRUE);
    return true;
}

}  // namespace engine::gl
