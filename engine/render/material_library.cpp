/*
 * Keeps materials by path; Load goes through Find, so both share its one-time warning and differ
 * in what an unknown path returns.
 */
#include <string>

#include "engine/base/log.h"
#include "engine/render/material.h"

namespace engine {

MaterialLibrary::MaterialLibrary() : default_(std::make_shared<const Material>()) {}

SharedMaterial MaterialLibrary::Register(std::string_view path, Material material) {
    material.name = std::string(path);
    auto shared = std::make_shared<const Material>(std::move(material));
    // Replacing an entry does not alter the old material: whoever holds its pointer keeps it.
    materials_.insert_or_assign(std::string(path), shared);
    return shared;
}

SharedMaterial MaterialLibrary::Find(std::string_view path) {
    if (auto found = materials_.find(path); found != materials_.end()) return found->second;
    // insert reports true just the first time a path is added.
    if (warned_.insert(std::string(path)).second)
        Log(LogLevel::Warning, "No material at \"%.*s\"", static_cast<int>(path.size()),
            path.data());
    return nullptr;
}

SharedMaterial MaterialLibrary::Load(std::string_view path) {
    SharedMaterial found = Find(path);
    return found ? found : default_;
}

}  // namespace engine
