/*
 * Holds the interface's GLSL sources and links them into one program, looking up the two uniforms
 * the renderer sets.
 */
#include "engine/ui_gl/gl_ui_program.h"

#include <epoxy/gl.h>

#include "engine/render/gl_program.h"

namespace engine::ui_gl {
namespace {

// The locations must match the Attribute enum. With uScreenScale.x = 2 / 800, pixel x 600 becomes
// 600 * 0.0025 - 1 = 0.5 in clip space; y is not flipped, so pixel y 0 is the bottom edge.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
uniform vec2 uScreenScale;
out highp vec2 vUv;
out mediump vec4 vTint;
void main() {
    gl_Position = vec4(aPosition * uScreenScale - 1.0, 0.0, 1.0);
    vUv = aUv;
    vTint = aTint;
}
)";

// The glyph atlas reads as (1, 1, 1, coverage) through its swizzle: no branch here.
constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D uAtlas;
in highp vec2 vUv;
in mediump vec4 vTint;
out vec4 fragColor;
void main() {
    fragColor = texture(uAtlas, vUv) * vTint;
}
)";

}  // namespace

UiProgram BuildUiProgram(std::string& error) {
    UiProgram result;
    const GLuint program = gl::BuildProgram("", kVertexShader, kFragmentShader, error);
    if (!program) {
        // The result still has program 0 here, which is what GlUiRenderer::Create tests.
        error = "ui " + error;
        return result;
    }
    result.program = program;
    result.screenScale = glGetUniformLocation(program, "uScreenScale");
    result.atlas = glGetUniformLocation(program, "uAtlas");
    return result;
}

}  // namespace engine::ui_gl
