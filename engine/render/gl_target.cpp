/*
 * Creates, resizes and releases offscreen framebuffers. Ensure is the entry point: it returns at
 * once when the target already matches, and otherwise frees everything and rebuilds it with
 * textures or, when samples are asked for, multisampled renderbuffers. The `samples` field also
 * tells Free and SetFilter which kind of object the names refer to, so it must change together
 * with them.
 */
#include "engine/render/gl_target.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine::gl {
namespace {

// glTexStorage2D fixes the size for good, so a resize needs a new texture. Clamping keeps linear
// filtering at a border from mixing in the opposite edge.
GLuint ColorTexture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Nearest filtering returns a stored depth, not a blend of two surfaces' depths.
GLuint DepthTexture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GLuint Renderbuffer(GLenum format, int width, int height, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    return buffer;
}

}  // namespace

// Sizes are raised to 1 before the comparison: a request for 0 x 0 then matches the stored 1 x 1
// instead of rebuilding on every call.
bool Target::Ensure(int w, int h, int sampleCount, bool withDepthBuffer) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (framebuffer && w == width && h == height && sampleCount == samples &&
        withDepthBuffer == withDepth)
        return true;
    // Must come before the fields change, because Free picks the delete calls by the old sample
    // count.
    Free();
    width = w;
    height = h;
    samples = sampleCount;
    withDepth = withDepthBuffer;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (samples > 0) {
        color = Renderbuffer(GL_RGBA8, w, h, samples);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        if (withDepth) {
            depth = Renderbuffer(GL_DEPTH_COMPONENT24, w, h, samples);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        }
    } else {
        color = ColorTexture(w, h);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        if (withDepth) {
            depth = DepthTexture(w, h);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
        }
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Freeing resets the framebuffer name to 0, so the next Ensure tries again instead of taking
    // the early return.
    if (!complete) Free();
    return complete;
}

void Target::Free() {
    if (samples > 0) {
        glDeleteRenderbuffers(1, &color);
        glDeleteRenderbuffers(1, &depth);
    } else {
        glDeleteTextures(1, &color);
        glDeleteTextures(1, &depth);
    }
    glDeleteFramebuffers(1, &framebuffer);
    *this = {};
}

// Multisampled targets hold a renderbuffer, which has no filter, so they are skipped. The texture
// stays bound to the active unit afterwards.
void Target::SetFilter(bool linear) const {
    if (samples > 0 || !color) return;
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, color);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

// A result of 0 makes Ensure use plain textures. Asking for 8 where the driver offers 4 gives 4.
int SupportedSamples(int wanted) {
    if (wanted <= 0) return 0;
    GLint most = 0;
    glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA8, GL_SAMPLES, 1, &most);  // largest first
    return std::min(wanted, static_cast<int>(most));
}

}  // namespace engine::gl
