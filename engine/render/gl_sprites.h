#pragma once
// Particles and lines in the GL renderer (inside the module). Both are camera-facing quads
// built in the vertex shader from one record each (a particle, or a line's segment), drawn after
// the meshes, depth-tested against them without writing depth for particles.
//
// The records' storage is kept from frame to frame; GPU buffers grow, never shrink.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace engine::gl {

class Sprites {
public:
    // False (and why in `error`) when a program does not build; needs the context current.
    bool Create(std::string& error);
    ~Sprites();  // needs the context current

    // Draws the frame's particle systems and lines into the bound framebuffer.
    void Draw(const FrameDraws& frame);
    int LastDrawCalls() const { return drawCalls_; }

private:
    struct ParticleRecord {
        float position[3];
        float size;
        std::uint8_t color[4];
    };
    struct SegmentRecord {
        float from[3];
        float to[3];
        float width;
        std::uint8_t color[4];
    };
    void DrawParticles(const FrameDraws& frame);
    void DrawLines(const FrameDraws& frame);
    void SetCommonUniforms(unsigned program, const FrameDraws& frame) const;

    unsigned particleProgram_ = 0;
    unsigned lineProgram_ = 0;
    unsigned particleArray_ = 0, particleBuffer_ = 0;
    unsigned lineArray_ = 0, lineBuffer_ = 0;
    std::size_t particleCapacity_ = 0;  // records the GPU buffers hold
    std::size_t lineCapacity_ = 0;
    std::vector<ParticleRecord> particles_;
    std::vector<SegmentRecord> segments_;
    int drawCalls_ = 0;
};

}  // namespace engine::gl
