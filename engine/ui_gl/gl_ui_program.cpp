#include "engine/ui_gl/gl_ui_program.h"

#include <epoxy/gl.h>

#include <vector>

namespace engine::ui_gl {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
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
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uAtlas;
in highp vec2 vUv;
in mediump vec4 vTint;
out vec4 fragColor;
void main() {
    fragColor = texture(uAtlas, vUv) * vTint;
}
)";

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(GLenum stage, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = std::string("ui ") + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " shader: " + InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

UiProgram BuildUiProgram(std::string& error) {
    UiProgram result;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader, error);
    if (!vertex) return result;
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return result;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);  // the program keeps them while it lives
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "ui shader program: " + InfoLog(program, true);
        glDeleteProgram(program);
        return result;
    }
    result.program = program;
    result.screenScale = glGetUniformLocation(program, "uScreenScale");
    result.atlas = glGetUniformLocation(program, "uAtlas");
    return result;
}

}  // namespace engine::ui_gl
