#pragma once
// Offscreen framebuffers of the GL renderer (inside the module). A target is a colour and a
// depth attachment of one size: textures that later passes sample, or, with samples, multisampled
// renderbuffers that are resolved into a texture target.
//
// Lifetime: Ensure() (re)creates the attachments when the size or the sample count changes;
// Free() releases them; both need the renderer's context current.

namespace engine::gl {

struct Target {
    unsigned framebuffer = 0;
    unsigned color = 0;  // a texture, or a renderbuffer when samples > 0
    unsigned depth = 0;  // a depth texture (0 when made without), or a renderbuffer
    int width = 0;
    int height = 0;
    int samples = 0;
    bool withDepth = false;

    // Makes the target `width` x `height` with `samples` (0: plain textures) and, if `depth`, a
    // depth attachment; nothing when it already is. False when the driver refuses the result.
    bool Ensure(int w, int h, int sampleCount, bool depth);
    void Free();
    // Sets how the colour texture is sampled (nearest or linear).
    void SetFilter(bool linear) const;
};

// The largest sample count the driver offers for a renderbuffer, at most `wanted`.
int SupportedSamples(int wanted);

}  // namespace engine::gl
