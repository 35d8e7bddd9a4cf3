/*
 * Holds the GLSL sources of the mesh and shadow-map programs and turns source pairs into linked GL
 * programs. BuildSceneProgram and BuildShadowProgram pick the sources and hand them to
 * BuildProgram, which runs Compile once per stage, links the two and returns an id for the caller
 * to delete. A failing step deletes what was created, returns 0 and leaves the driver's message,
 * fetched by InfoLog, in the caller's error string. The attribute locations written in the vertex
 * sources must stay equal to the Attribute enum, as nothing compares them. A GL context has to be
 * current.
 */
#include "engine/render/gl_program.h"

#include <epoxy/gl.h>

#include <vector>

namespace engine::gl {
namespace {

// Light travels along -uToSun. uFog = (start, 1 / (end - start), 1 when on).
constexpr const char* kVersion = "#version 300 es\n";

// With SHADOWS the sun's share is kept apart so that each pixel can look up the shadow map.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec4 aTint;
layout(location = 11) in float aGlossiness;

uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform vec3 uFog;

#ifdef SHADOWS
uniform mat4 uShadowMatrix;  // world -> shadow map texture space (0 .. 1)
out vec3 vBase;
out vec3 vSun;
out float vFogAmount;
out vec3 vShadowCoord;
out float vAlpha;
#else
out vec4 vColor;
#endif

void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;

    vec3 n = normalize(aNormalMatrix * aNormal);
    vec3 toEye = uCameraPosition - world.xyz;
    float distance = length(toEye);
    vec3 v = toEye / max(distance, 1e-4);
    float diffuse = max(dot(n, uToSun), 0.0);
    vec3 h = normalize(uToSun + v);
    float highlight = diffuse > 0.0
        ? aGlossiness * pow(max(dot(n, h), 0.0), mix(4.0, 96.0, aGlossiness))
        : 0.0;

    vec4 albedo = aColor * aTint;
    float fog = uFog.z * clamp((distance - uFog.x) * uFog.y, 0.0, 1.0);
#ifdef SHADOWS
    vBase = albedo.rgb * uAmbient;
    vSun = albedo.rgb * uSunColor * diffuse + uSunColor * highlight;
    vFogAmount = fog;
    // Looked up a little off the surface, so that a face does not shadow itself in specks.
    vShadowCoord = (uShadowMatrix * vec4(world.xyz + n * 0.08, 1.0)).xyz;
    vAlpha = albedo.a;
#else
    vec3 lit = albedo.rgb * (uAmbient + uSunColor * diffuse) + uSunColor * highlight;
    vColor = vec4(mix(lit, uFogColor, fog), albedo.a);
#endif
}
)";

// With SHADOWS, a coordinate outside the map's 0 .. 1 cube counts as sunlit: x = 1.2 clamps to
// 1.0, no longer equals the original, and lit becomes 1. Just vSun is dimmed, so ambient light
// remains in the shade. uFogColor is marked highp because the vertex stage declares it too, at its
// highp default, and a uniform shared by both stages must have one precision or the link fails.
constexpr const char* kFragmentShader = R"(
precision mediump float;
#ifdef SHADOWS
precision mediump sampler2DShadow;
uniform sampler2DShadow uShadowMap;
uniform highp vec3 uFogColor;
in vec3 vBase;
in vec3 vSun;
in float vFogAmount;
in vec3 vShadowCoord;
in float vAlpha;
#else
in vec4 vColor;
#endif
out vec4 fragColor;
void main() {
#ifdef SHADOWS
    vec3 c = clamp(vShadowCoord, 0.0, 1.0);
    float lit = c == vShadowCoord ? texture(uShadowMap, vShadowCoord) : 1.0;
    fragColor = vec4(mix(vBase + vSun * lit, uFogColor, vFogAmount), vAlpha);
#else
    fragColor = vColor;
#endif
}
)";

// The sun's view of the casters: depth only.
constexpr const char* kShadowVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
}
)";

// GLSL ES programs need a fragment stage to link, even when depth, which is written without the
// shader's help, is the sole result.
constexpr const char* kShadowFragmentShader = R"(
precision mediump float;
void main() {}
)";

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The length GL reports counts the closing zero; with no log it is 0, and the single zeroed
    // byte still makes a valid empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(GLenum stage, const char* defines, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    // GLSL ES 3.00 wants #version ahead of everything, even a blank line, so it precedes the
    // defines. The parts are joined without separators, so each define has to bring its own
    // newline.
    const char* parts[] = {kVersion, defines, source};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
                InfoLog(shader, false);
        // The log must be read before this, as it goes with the shader.
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

unsigned BuildProgram(const char* defines, const char* vertexSource, const char* fragmentSource,
                      std::string& error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, defines, vertexSource, error);
    if (!vertex) return 0;
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, defines, fragmentSource, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return 0;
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
        error = "shader program: " + InfoLog(program, true);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

unsigned BuildSceneProgram(bool shadows, std::string& error) {
    // One pair of sources gives both variants, so an edit to either shader has to compile with and
    // without SHADOWS.
    return BuildProgram(shadows ? "#define SHADOWS 1\n" : "", kVertexShader, kFragmentShader,
                        error);
}

unsigned BuildShadowProgram(std::string& error) {
    return BuildProgram("", kShadowVertexShader, kShadowFragmentShader, error);
}

}  // namespace engine::gl
