/*
 * Keeps shared clips by resource path. Replacing an entry leaves the old clip alive for those who
 * still hold it.
 */
#include "engine/audio/clip_library.h"

#include "engine/base/log.h"

namespace engine {

SharedClip ClipLibrary::Register(std::string_view path, AudioClip clip) {
    clip.name = std::string(path);
    auto shared = std::make_shared<const AudioClip>(std::move(clip));
    clips_.insert_or_assign(std::string(path), shared);
    return shared;
}

SharedClip ClipLibrary::Find(std::string_view path) {
    if (auto found = clips_.find(path); found != clips_.end()) return found->second;
    // The insertion succeeds only the first time a path is missing, which limits the warning to
    // one.
    if (warned_.insert(std::string(path)).second)
        Log(LogLevel::Warning, "No sound clip at \"%.*s\"", static_cast<int>(path.size()),
            path.data());
    return nullptr;
}

}  // namespace engine
