#include "content/art/drone_materials.h"

#include <array>
#include <string>

#include "game/core/drone_catalogue.h"

namespace velkor::content {
namespace {

struct Paint {
    std::string_view word;
    engine::Color color;
    float glossiness;  // metallic paints shine more
};

// A face turned to the sun takes about 1.4 times its colour (sun and sky light together), so the
// white paint stays at 0.7 and nearly matt: lit white rather than a flat, glowing blank.
constexpr std::array<Paint, 8> kPaints{{
    {"White", {0.70f, 0.70f, 0.68f, 1.0f}, 0.1f},
    {"Orange", {1.00f, 0.45f, 0.05f, 1.0f}, 0.3f},
    {"Pink", {1.00f, 0.35f, 0.65f, 1.0f}, 0.3f},
    {"Red", {0.85f, 0.08f, 0.08f, 1.0f}, 0.3f},
    {"Green", {0.15f, 0.70f, 0.20f, 1.0f}, 0.3f},
    {"Blue", {0.10f, 0.35f, 0.90f, 1.0f}, 0.3f},
    {"Gold", {0.95f, 0.72f, 0.20f, 1.0f}, 0.8f},
    {"Black", {0.08f, 0.08f, 0.09f, 1.0f}, 0.5f},
}};

const Paint* Lookup(std::string_view word) {
    for (const Paint& paint : kPaints)
        if (paint.word == word) return &paint;
    return nullptr;
}

}  // namespace

bool NamedColor(std::string_view word, engine::Color& color) {
    const Paint* paint = Lookup(word);
    if (!paint) return false;
    color = paint->color;
    return true;
}

bool TwoToneFromName(std::string_view colorWords, engine::Material& material) {
    // Split at the second capital letter: "BlackGold" -> "Black", "Gold".
    std::size_t split = colorWords.size();
    for (std::size_t i = 1; i < colorWords.size(); ++i) {
        if (colorWords[i] >= 'A' && colorWords[i] <= 'Z') {
            split = i;
            break;
        }
    }
    const Paint* base = Lookup(colorWords.substr(0, split));
    const Paint* accent = split < colorWords.size() ? Lookup(colorWords.substr(split)) : base;
    if (!base || !accent) return false;
    material.baseColor = base->color;
    material.accentColor = accent->color;
    material.glossiness = base->glossiness;
    return true;
}

void RegisterDroneMaterials(engine::MaterialLibrary& materials) {
    for (int color = 0; color < kPropellerColorCount; ++color) {
        // The colours are named in lower case in their paths: "gold" is painted "Gold".
        std::string word(kPropellerColorNames[static_cast<std::size_t>(color)]);
        word[0] = static_cast<char>(word[0] - 'a' + 'A');
        engine::Material material;
        TwoToneFromName(word, material);
        materials.Register(PropellerMaterialPath(color), material);
    }
    for (int drone = kFirstDrone; drone <= kLastDrone; ++drone) {
        for (int skin = 0; skin < kSkinCount; ++skin) {
            engine::Material material;
            TwoToneFromName(kSkinNames[static_cast<std::size_t>(skin)], material);
            materials.Register(SkinMaterialPath(drone, skin), material);
        }
    }
}

}  // namespace velkor::content
