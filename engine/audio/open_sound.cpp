/*
 * Chooses the sound backend: the null one when headless, otherwise OpenAL, with the null one as
 * fallback, so a caller gets a sound system either way.
 */
#include "engine/audio/null_sound.h"
#include "engine/audio/openal_sound.h"
#include "engine/base/log.h"

namespace engine {

std::unique_ptr<SoundSystem> OpenSound(const SoundOptions& options) {
    if (options.headless) return std::make_unique<NullSound>();
    std::string error;
    if (auto openAl = OpenAlSound::Open(options.device, error)) return openAl;
    Log(LogLevel::Warning, "No sound (%s): the game runs silently", error.c_str());
    return std::make_unique<NullSound>();
}

}  // namespace engine
