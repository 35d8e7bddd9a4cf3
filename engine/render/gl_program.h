#pragma once
// The renderer's one shader program (inside the module; GL names travel as plain unsigned).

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

// Compiles and links the program; 0 and the compiler's message in `error` on failure.
unsigned BuildProgram(std::string& error);

}  // namespace engine::gl
