#pragma once
// Draws a shared mesh at its object's place with a material. Only enabled renderers on objects
// active in the hierarchy are drawn; a renderer without a mesh draws nothing, one without a
// material draws in white.

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

// Which of the material's colours tints this renderer's vertex colours.
enum class MaterialSlot { Base, Accent };

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(SharedMesh shared, SharedMaterial look)
        : mesh(std::move(shared)), material(std::move(look)) {}

    // The colour the vertex colours are multiplied by.
    Color Tint() const;

    SharedMesh mesh;                         // [none]
    SharedMaterial material;                 // [none: white]
    MaterialSlot slot = MaterialSlot::Base;  // [base]
};

}  // namespace engine
