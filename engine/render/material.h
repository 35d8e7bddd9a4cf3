#pragma once
// What a surface looks like: a base colour that tints the mesh's vertex colours, an accent
// colour for the parts painted in a second colour (a trim), and how glossy it is. Materials are
// found by resource path in a MaterialLibrary, which starts empty: the game registers its own
// (made by code, not loaded from files) before the first scene loads.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/math.h"

namespace engine {

struct Material {
    std::string name{};       // the resource path it is registered under, or empty
    Color baseColor{};        // multiplies the vertex colours [white]
    Color accentColor{};      // for renderers that ask for the accent [white]
    float glossiness = 0.2f;  // 0 matte ... 1 mirror-like highlight [0.2]
};

using SharedMaterial = std::shared_ptr<const Material>;

// Materials by resource path, such as "Props/Crates/crateRed".
class MaterialLibrary {
public:
    MaterialLibrary();

    // Registers (or replaces) the material at `path`; its name becomes the path.
    SharedMaterial Register(std::string_view path, Material material);
    // The material at `path`, or nullptr with one warning per unknown path.
    SharedMaterial Find(std::string_view path);
    // Like Find, but the plain white default material for an unknown path.
    SharedMaterial Load(std::string_view path);
    const SharedMaterial& Default() const { return default_; }
    std::size_t Size() const { return materials_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, SharedMaterial, Hash, std::equal_to<>> materials_;
    std::unordered_set<std::string, Hash, std::equal_to<>> warned_;
    SharedMaterial default_;
};

}  // namespace engine
