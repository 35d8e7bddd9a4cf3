#pragma once
// The renderer's shader programs (inside the module; GL names travel as plain unsigned).

#include <string>

namespace engine::gl {

// Attribute locations shared by the program and the vertex arrays.
enum Attribute : unsigned {
    kPosition = 0,
    kNormal = 1,
    kColor = 2,
    kModel = 3,         // four columns: 3 .. 6
    kNormalMatrix = 7,  // three columns: 7 .. 9
    kTint = 10,
    kGlossiness = 11,
};

// Compiles and links a program from GLSL ES 3.00 sources without their #version line, each
// preceded by `defines` ("#define X 1\n" lines, or empty); 0 and the compiler's message in
// `error` on failure.
unsigned BuildProgram(const char* defines, const char* vertexSource, const char* fragmentSource,
                      std::string& error);
// The scene's lit, fogged, vertex-coloured program; with `shadows`, it also reads the sun's
// shadow map (uShadowMap, through uShadowMatrix).
unsigned BuildSceneProgram(bool shadows, std::string& error);
// Depth only, for the sun's shadow map (uViewProjection: world -> the sun's clip space).
unsigned BuildShadowProgram(std::string& error);

}  // namespace engine::gl
