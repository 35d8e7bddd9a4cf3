/*
 * Turns the frame's lines and particles into one small record each per segment or particle,
 * uploads them and draws them as instanced four-corner strips that the vertex shaders turn towards
 * the camera. Create builds the two programs and stores each record layout in a vertex array; it
 * must succeed before Draw is called. Draw sets the shared blend and depth state, then runs the
 * lines before the particles, each gathering its records on the CPU, uploading them and setting
 * the common uniforms. The record vectors, GPU buffers and their capacities persist between
 * frames, so a steady scene settles into plain uploads.
 */
#include "engine/render/gl_sprites.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl_program.h"
#include "engine/scene/transform.h"

namespace engine::gl {
namespace {

// Fog as the meshes have it: uFog = (start, 1 / (end - start), 1 when on).
constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec4 aCentreSize;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uFog;
uniform vec3 uFogColor;
uniform float uAdditive;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
    vec3 world = aCentreSize.xyz + (uRight * vCorner.x + uUp * vCorner.y) * (aCentreSize.w * 0.5);
    gl_Position = uViewProjection * vec4(world, 1.0);
    float fog = uFog.z * clamp((length(uCameraPosition - world) - uFog.x) * uFog.y, 0.0, 1.0);
    // Glows fade out in fog; smoke takes the fog's colour.
    vColor = uAdditive > 0.5 ? vec4(aColor.rgb * (1.0 - fog), aColor.a)
                             : vec4(mix(aColor.rgb, uFogColor, fog), aColor.a);
}
)";

// The corner coordinates run from -1 to 1, so r is 1 on the circle inscribed in the quad and about
// 1.41 at its corners, which are discarded. Alpha is untouched up to r = 0.4 and then falls
// smoothly: at r = 0.7 half of it is left.
constexpr const char* kParticleFragment = R"(
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = length(vCorner);
    if (r > 1.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.4, 1.0, r)));
}
)";

// A segment's quad: corners 0, 1 at `from`, 2, 3 at `to`, odd ones on the left. Each end reaches
// half a width past its point so that the segments of a bend overlap.
constexpr const char* kLineVertex = R"(
layout(location = 0) in vec3 aFrom;
layout(location = 1) in vec3 aTo;
layout(location = 2) in float aWidth;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uFog;
uniform vec3 uFogColor;
out vec4 vColor;
void main() {
    bool atEnd = (gl_VertexID & 2) != 0;
    float side = (gl_VertexID & 1) != 0 ? -1.0 : 1.0;
    vec3 along = aTo - aFrom;
    float length0 = length(along);
    vec3 direction = length0 > 1e-5 ? along / length0 : vec3(1.0, 0.0, 0.0);
    vec3 point = atEnd ? aTo + direction * aWidth * 0.5 : aFrom - direction * aWidth * 0.5;
    vec3 toEye = uCameraPosition - point;
    vec3 across = cross(direction, toEye);
    float acrossLength = length(across);
    across = acrossLength > 1e-5 ? across / acrossLength : vec3(0.0, 1.0, 0.0);
    vec3 world = point + across * side * aWidth * 0.5;
    gl_Position = uViewProjection * vec4(world, 1.0);
    float fog = uFog.z * clamp((length(toEye) - uFog.x) * uFog.y, 0.0, 1.0);
    vColor = vec4(mix(aColor.rgb, uFogColor, fog), aColor.a);
}
)";

// Fog is already mixed in at the corners by the vertex shader, so the interpolated colour goes out
// as it is.
constexpr const char* kLineFragment = R"(
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Clamp01(channel) * 255.0f + 0.5f);
}

void PackColor(const Color& c, std::uint8_t out[4]) {
    out[0] = ToByte(c.r);
    out[1] = ToByte(c.g);
    out[2] = ToByte(c.b);
    out[3] = ToByte(c.a);
}

// With a buffer bound, GL reads the pointer argument of glVertexAttribPointer as a byte offset
// into that buffer, hence the cast from a number.
const void* At(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

// Uploads `records` into `buffer`, growing it (to at least `room` records) when they do not fit.
template <class Record>
void Upload(GLuint buffer, const std::vector<Record>& records, std::size_t& capacity,
            std::size_t room) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Capacity counts records, not bytes. Taking the largest of the three keeps growth rare: with
    // capacity 100, room 120 and 101 records, the buffer grows to 200. glBufferData replaces the
    // storage but keeps the buffer's name, so the vertex arrays that refer to it stay valid.
    if (records.size() > capacity) {
        capacity = std::max({records.size(), room, capacity * 2});
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity * sizeof(Record)), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(records.size() * sizeof(Record)),
                    records.data());
}

}  // namespace

// On failure it returns before any array or buffer is made, leaving those names 0. A second call
// would overwrite the names without deleting the old objects, so call it once per instance.
bool Sprites::Create(std::string& error) {
    particleProgram_ = BuildProgram("", kParticleVertex, kParticleFragment, error);
    if (!particleProgram_) return false;
    lineProgram_ = BuildProgram("", kLineVertex, kLineFragment, error);
    if (!lineProgram_) return false;

    glGenVertexArrays(1, &particleArray_);
    glGenBuffers(1, &particleBuffer_);
    glBindVertexArray(particleArray_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    // Four floats are read from `position`, so the fourth is the `size` that follows it in the
    // record; the shader gets both as aCentreSize. Keep the two fields adjacent and in this order.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleRecord),
                          At(offsetof(ParticleRecord, position)));
    glEnableVertexAttribArray(1);
    // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0; this undoes the scaling in
    // ToByte.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ParticleRecord),
                          At(offsetof(ParticleRecord, color)));
    // A divisor of 1 advances the attributes once per instance, so all four corners see the same
    // record and differ by gl_VertexID alone.
    glVertexAttribDivisor(0, 1);
    glVertexAttribDivisor(1, 1);

    glGenVertexArrays(1, &lineArray_);
    glGenBuffers(1, &lineBuffer_);
    glBindVertexArray(lineArray_);
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SegmentRecord),
                          At(offsetof(SegmentRecord, from)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(SegmentRecord),
                          At(offsetof(SegmentRecord, to)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(SegmentRecord),
                          At(offsetof(SegmentRecord, width)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(SegmentRecord),
                          At(offsetof(SegmentRecord, color)));
    // Covers locations 0 to 3, the four attributes of a segment; one left at divisor 0 would step
    // per corner instead of per segment.
    for (GLuint location = 0; location < 4; ++location)
        glVertexAttribDivisor(location, 1);
    glBindVertexArray(0);
    return true;
}

// GL ignores the name 0 in these calls, so this also works after a Create that failed halfway or
// never ran.
Sprites::~Sprites() {
    glDeleteVertexArrays(1, &particleArray_);
    glDeleteVertexArrays(1, &lineArray_);
    glDeleteBuffers(1, &particleBuffer_);
    glDeleteBuffers(1, &lineBuffer_);
    glDeleteProgram(particleProgram_);
    glDeleteProgram(lineProgram_);
}

// glUniform calls write to the program in use, so the caller must have made `program` current
// first.
void Sprites::SetCommonUniforms(unsigned program, const FrameDraws& frame) const {
    const Fog& fog = frame.settings.fog;
    glUniformMatrix4fv(glGetUniformLocation(program, "uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(frame.viewProjection));
    glUniform3fv(glGetUniformLocation(program, "uCameraPosition"), 1,
                 glm::value_ptr(frame.cameraPosition));
    // The shader multiplies by the inverse range: fog from 50 to 150 gives 0.01, so a point 100
    // away is half fogged. The floor of 1e-3 avoids dividing by zero or a negative range when end
    // is not beyond start; fog then becomes a sharp step at start.
    glUniform3f(glGetUniformLocation(program, "uFog"), fog.start,
                1.0f / std::max(fog.end - fog.start, 1e-3f), fog.enabled ? 1.0f : 0.0f);
    glUniform3f(glGetUniformLocation(program, "uFogColor"), fog.color.r, fog.color.g, fog.color.b);
}

// Without a camera nothing is drawn and the call count stays 0. Culling goes off because the quads
// are visible whichever way their corners wind, and it is still off on return; blending and depth
// writes are put back to off and on.
void Sprites::Draw(const FrameDraws& frame) {
    drawCalls_ = 0;
    if (!frame.camera) return;
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Lines go first because they write depth: particles behind a line are then hidden by it, and
    // those in front blend over it.
    if (!frame.lines.empty()) DrawLines(frame);
    if (!frame.particles.empty()) DrawParticles(frame);
    glDisable(GL_BLEND);
    // DrawParticles turns depth writes off; left that way, a later depth clear would have no
    // effect, as glClear obeys the mask.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glUseProgram(0);
}

void Sprites::DrawLines(const FrameDraws& frame) {
    segments_.clear();
    for (const LineRenderer* line : frame.lines) {
        // Points are brought to world space here, so lines of different objects can share one draw
        // call. The width is not transformed and stays in world units whatever the object's scale.
        const Mat4 toWorld = line->worldSpace ? Mat4(1.0f) : line->GetTransform().LocalToWorld();
        SegmentRecord record{};
        record.width = line->width;
        PackColor(line->color, record.color);
        const std::size_t count = line->points.size();
        // A loop of 3 points gives 3 segments, the last running from point 2 back to 0 through the
        // modulo below. A loop of 2 points gets one segment, since closing it would draw the same
        // stretch twice.
        const std::size_t segments = line->loop && count > 2 ? count : count - 1;
        for (std::size_t i = 0; i < segments; ++i) {
            const Vec3 a = Vec3(toWorld * Vec4(line->points[i], 1.0f));
            const Vec3 b = Vec3(toWorld * Vec4(line->points[(i + 1) % count], 1.0f));
            std::copy_n(glm::value_ptr(a), 3, record.from);
            std::copy_n(glm::value_ptr(b), 3, record.to);
            segments_.push_back(record);
        }
    }
    if (segments_.empty()) return;
    Upload(lineBuffer_, segments_, lineCapacity_, segments_.size());
    glUseProgram(lineProgram_);
    SetCommonUniforms(lineProgram_, frame);
    glDepthMask(GL_TRUE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(lineArray_);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(segments_.size()));
    ++drawCalls_;
}

void Sprites::DrawParticles(const FrameDraws& frame) {
    // Blended smoke first, then the glows added on top; each kind in one draw.
    // Room for every pool in full, so that a growing plume does not reallocate frame by frame.
    std::size_t room = 0;
    // Sums what the pools can hold, not what is alive now; the sum sizes both the CPU vector and
    // the GPU buffer.
    for (const ParticleSystem* system : frame.particles)
        room += system->Capacity();
    if (particles_.capacity() < room) particles_.reserve(room);
    particles_.clear();
    std::size_t blended = 0;
    // Two passes over the systems put all alpha records ahead of all additive ones even when the
    // kinds alternate in the list. `blended` is then both the number of alpha records and the
    // index of the first additive one. Within a kind the records keep list order; they are not
    // sorted by depth.
    for (int pass = 0; pass < 2; ++pass) {
        const ParticleBlend wanted = pass == 0 ? ParticleBlend::Alpha : ParticleBlend::Additive;
        for (const ParticleSystem* system : frame.particles) {
            if (system->definition.blend != wanted) continue;
            for (const Particle& p : system->Particles()) {
                ParticleRecord record{};
                std::copy_n(glm::value_ptr(p.position), 3, record.position);
                record.size = system->SizeOf(p);
                PackColor(system->ColorOf(p), record.color);
                particles_.push_back(record);
            }
        }
        if (pass == 0) blended = particles_.size();
    }
    if (particles_.empty()) return;
    Upload(particleBuffer_, particles_, particleCapacity_, room);
    glUseProgram(particleProgram_);
    SetCommonUniforms(particleProgram_, frame);
    // The camera's right and up in the world: the first two rows of the view's rotation.
    const Mat4& v = frame.view;
    // glm indexes the column first, so v[0][0], v[1][0], v[2][0] walks along row 0.
    glUniform3f(glGetUniformLocation(particleProgram_, "uRight"), v[0][0], v[1][0], v[2][0]);
    glUniform3f(glGetUniformLocation(particleProgram_, "uUp"), v[0][1], v[1][1], v[2][1]);
    const GLint additive = glGetUniformLocation(particleProgram_, "uAdditive");
    // Particles are still tested against the depth buffer but do not write it, or a near one's
    // faint rim would cut out those drawn after it.
    glDepthMask(GL_FALSE);
    glBindVertexArray(particleArray_);
    if (blended > 0) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUniform1f(additive, 0.0f);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(blended));
        ++drawCalls_;
    }
    if (particles_.size() > blended) {
        // The attributes start at the first glow.
        glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
        // glDrawArraysInstanced has no first-instance argument, so the attributes are moved
        // instead. A record is 20 bytes: with 300 alpha records and 50 additive ones, base is 6000
        // and the draw covers 50 instances.
        const std::size_t base = blended * sizeof(ParticleRecord);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleRecord), At(base));
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ParticleRecord),
                              At(base + offsetof(ParticleRecord, color)));
        // Adds colour times alpha to what is there, so the order of the glows does not matter.
        // uAdditive makes the shader fade them to black in fog, because adding the fog's colour
        // would brighten the picture.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glUniform1f(additive, 1.0f);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4,
                              static_cast<GLsizei>(particles_.size() - blended));
        ++drawCalls_;
        // The vertex array remembers the moved offsets, so they are reset here; otherwise the next
        // frame's first draw would start at this frame's first glow.
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleRecord), At(0));
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ParticleRecord),
                              At(offsetof(ParticleRecord, color)));
    }
}

}  // namespace engine::gl
