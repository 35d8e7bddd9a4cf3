#pragma once
// The 2D pass's one shader program (inside the module; GL names travel as plain unsigned).

#include <string>

namespace engine::ui_gl {

// Attribute locations shared by the program and the vertex array.
enum Attribute : unsigned {
    kPosition = 0,  // vec2, screen pixels
    kUv = 1,        // vec2, atlas coordinates
    kTint = 2,      // four normalised bytes
};

struct UiProgram {
    unsigned program = 0;
    int screenScale = -1;  // uniform vec2: 2 / screen size, pixels -> clip space
    int atlas = -1;        // uniform sampler2D, on texture unit 0
};

// Compiles and links the program in the current context; program 0 and the compiler's message
// in `error` on failure. The caller deletes the program.
UiProgram BuildUiProgram(std::string& error);

}  // namespace engine::ui_gl
