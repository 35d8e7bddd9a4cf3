/*
 * Supplies the version text, fixed at compile time with 0.0.0 as fallback, and one shared program
 * description, built on first use.
 */
#include "product.h"

#ifndef VELKOR_VERSION
#define VELKOR_VERSION "0.0.0"
#endif

namespace velkor {

const char* ProductVersion() {
    return VELKOR_VERSION;
}

const engine::ProgramDef& Program() {
    static const engine::ProgramDef program{
        .command = "velkor",
        .blurb = "Velkor: race quadcopter drones through gates, or fly free over two maps.",
        .sceneNames = "0 menu, 1 map B, 2 map A",
    };
    return program;
}

}  // namespace velkor
