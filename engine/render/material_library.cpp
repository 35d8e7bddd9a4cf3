#include <array>
#include <string>

#include "engine/base/log.h"
#include "engine/render/material.h"

namespace engine {
namespace {

struct NamedColorEntry {
    std::string_view word;
    Color color;
    float glossiness;  // metallic paints shine more
};

// A face turned to the sun takes about 1.4 times its colour (sun and sky light together), so the
// white paint stays at 0.7 and nearly matt: lit white rather than a flat, glowing blank.
constexpr std::array<NamedColorEntry, 8> kColors{{
    {"White", {0.70f, 0.70f, 0.68f, 1.0f}, 0.1f},
    {"Orange", {1.00f, 0.45f, 0.05f, 1.0f}, 0.3f},
    {"Pink", {1.00f, 0.35f, 0.65f, 1.0f}, 0.3f},
    {"Red", {0.85f, 0.08f, 0.08f, 1.0f}, 0.3f},
    {"Green", {0.15f, 0.70f, 0.20f, 1.0f}, 0.3f},
    {"Blue", {0.10f, 0.35f, 0.90f, 1.0f}, 0.3f},
    {"Gold", {0.95f, 0.72f, 0.20f, 1.0f}, 0.8f},
    {"Black", {0.08f, 0.08f, 0.09f, 1.0f}, 0.5f},
}};

const NamedColorEntry* Lookup(std::string_view word) {
    for (const auto& entry : kColors)
        if (entry.word == word) return &entry;
    return nullptr;
}

constexpr std::array<std::string_view, 10> kDroneFolders{"Djee",     "Mini",  "Navigator", "Torus",
                                                         "Galactic", "Turbo", "Racer",     "Bee",
                                                         "Predator", "Racing"};
constexpr std::array<std::string_view, 10> kSkins{
    "WhiteOrange", "WhiteGold", "BlackOrange", "BlackGreen", "BlackGold",
    "BlackBlue",   "BlackPink", "BlackRed",    "Gold",       "Black"};
constexpr std::array<std::string_view, 8> kPropellers{"white", "orange", "pink", "red",
                                                      "green", "blue",   "gold", "black"};

}  // namespace

MaterialLibrary::MaterialLibrary() : default_(std::make_shared<const Material>()) {}

SharedMaterial MaterialLibrary::Register(std::string_view path, Material material) {
    material.name = std::string(path);
    auto shared = std::make_shared<const Material>(std::move(material));
    materials_.insert_or_assign(std::string(path), shared);
    return shared;
}

SharedMaterial MaterialLibrary::Find(std::string_view path) {
    if (auto found = materials_.find(path); found != materials_.end()) return found->second;
    if (warned_.insert(std::string(path)).second)
        Log(LogLevel::Warning, "No material at \"%.*s\"", static_cast<int>(path.size()),
            path.data());
    return nullptr;
}

SharedMaterial MaterialLibrary::Load(std::string_view path) {
    SharedMaterial found = Find(path);
    return found ? found : default_;
}

bool MaterialLibrary::NamedColor(std::string_view word, Color& color) {
    const NamedColorEntry* entry = Lookup(word);
    if (!entry) return false;
    color = entry->color;
    return true;
}

bool MaterialLibrary::TwoToneFromName(std::string_view colorWords, Material& material) {
    // Split at the second capital letter: "BlackGold" -> "Black", "Gold".
    std::size_t split = colorWords.size();
    for (std::size_t i = 1; i < colorWords.size(); ++i) {
        if (colorWords[i] >= 'A' && colorWords[i] <= 'Z') {
            split = i;
            break;
        }
    }
    const NamedColorEntry* base = Lookup(colorWords.substr(0, split));
    const NamedColorEntry* accent =
        split < colorWords.size() ? Lookup(colorWords.substr(split)) : base;
    if (!base || !accent) return false;
    material.baseColor = base->color;
    material.accentColor = accent->color;
    material.glossiness = base->glossiness;
    return true;
}

void MaterialLibrary::RegisterDroneMaterials() {
    for (std::string_view colour : kPropellers) {
        std::string word(colour);
        word[0] = static_cast<char>(word[0] - 'a' + 'A');
        Material material;
        TwoToneFromName(word, material);
        Register("Propelers/drone_rotor_motion_" + std::string(colour), material);
    }
    for (std::string_view folder : kDroneFolders) {
        for (std::string_view skin : kSkins) {
            Material material;
            TwoToneFromName(skin, material);
            std::string path = "Drones/";
            path.append(folder).append("/drone").append(folder).append(skin);
            Register(path, material);
        }
    }
}

}  // namespace engine
