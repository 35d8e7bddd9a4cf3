#pragma once
// The renderer module: what a scene shows and how it gets on screen.
//
//   mesh.h             Mesh (positions, normals, colours, indices, bounds), SharedMesh
//   mesh_generators.h  MakeBox, MakeCylinder, MakeSphere, MakeIcoSphere, MakeTorus,
//                      MakeExtrusion, MakeHeightField from definitions with documented defaults;
//                      Share
//   material.h         Material (base and accent colour, glossiness), MaterialLibrary
//                      (materials by resource path, registered by the game)
//   camera.h           Camera component: field of view, clipping distances, clear colour,
//                      depth; the left-handed world -> GL clip space conversion
//   mesh_renderer.h    MeshRenderer component: a shared mesh with a material
//   scene_settings.h   SceneSettings (sun, ambient, linear fog), RenderSettings component
//   renderer.h         Renderer interface, GatherFrame (camera choice, culling, grouping),
//                      NullRenderer that records the frame
//   gl_renderer.h      GlRenderer: OpenGL ES 3.0, one upload per mesh, instanced draws
//   line_renderer.h    LineRenderer component: a line through points (the courses)
//   particle_system.h  ParticleSystem component: play, stop, clear, is-playing, on a fixed pool
//   post_process.h     PostProcessVolume and its profile: the five effects a camera can carry
//   quality.h          the six quality presets and what each costs

#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_generators.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_process.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_settings.h"
