/*
 * Plays voices through OpenAL, with each voice number used as an index into the AL sources. Open
 * acquires the device, the context and the sources in that order; from then on StartVoice attaches
 * a cached buffer and plays it, FollowVoice sends changed settings and StopVoice halts the source.
 * The Al struct owns the handles and mirrors what each source was told, so a setting sent without
 * updating its mirror would later be skipped or repeated wrongly. Voices from sourceCount up have
 * no source and are ignored.
 */
#include "engine/audio/openal_sound.h"

#include <al.h>
#include <alc.h>

#include <array>
#include <climits>
#include <cmath>
#include <type_traits>
#include <unordered_map>

#include "engine/base/log.h"

namespace engine {
namespace {

// Left-handed world (z forward) to OpenAL's right-handed one (looking down -z).
std::array<ALfloat, 3> ToAl(const Vec3& v) {
    // Flipping one axis changes the handedness: forward (0, 0, 1) becomes (0, 0, -1).
    return {v.x, v.y, -v.z};
}

// What an AL source was last told, so a frame sends only what changed.
struct SourceMirror {
    ALuint buffer = 0;
    // The starting values mean "not told yet", so the first Follow sends the real ones. The two
    // flags are ints to leave room for -1, and NAN is unequal even to itself.
    float pitch = -1.0f;
    float gain = -1.0f;
    int loop = -1;
    int spatial = -1;
    Vec3 position{NAN};
    float minDistance = -1.0f;
    float maxDistance = -1.0f;
};

}  // namespace

struct OpenAlSound::Al {
    struct Buffer {
        SharedClip clip;  // kept alive with its buffer, so its address is never reused meanwhile
        ALuint name = 0;
    };

    ~Al() { Close(); }
    void Close();
    ALuint BufferFor(const SharedClip& clip);
    void Follow(int voice, const VoiceState& state);
    void SayError(const char* doing);

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::array<ALuint, kVoices> sources{};
    int sourceCount = 0;
    std::array<SourceMirror, kVoices> mirrors{};
    std::unordered_map<const AudioClip*, Buffer> buffers;
    ListenerState listener;
    bool listenerPlaced = false;
    // Shared by SayError and BufferFor, so one warning from either silences both.
    bool saidError = false;
};

// Releases in reverse order of creation. AL calls need a current context, so it is made current
// first and let go before it is destroyed. The handles are cleared, which makes a second call do
// nothing.
void OpenAlSound::Al::Close() {
    if (context) {
        alcMakeContextCurrent(context);
        for (int i = 0; i < sourceCount; ++i) {
            alSourceStop(sources[i]);
            // AL refuses to delete a buffer that is still attached to a source.
            alSourcei(sources[i], AL_BUFFER, 0);
        }
        if (sourceCount > 0) alDeleteSources(sourceCount, sources.data());
        sourceCount = 0;
        for (auto& [clip, buffer] : buffers)
            alDeleteBuffers(1, &buffer.name);
        buffers.clear();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        context = nullptr;
    }
    if (device) alcCloseDevice(device);
    device = nullptr;
}

void OpenAlSound::Al::SayError(const char* doing) {
    // Reading the error also clears it, so this happens even when nothing more will be logged.
    const ALenum error = alGetError();
    if (error == AL_NO_ERROR || saidError) return;
    Log(LogLevel::Warning, "OpenAL failed %s: %s", doing, alGetString(error));
    saidError = true;
}

// Returns the AL buffer for a clip, uploading it on first use and keeping it until Close. The
// result is 0 when the clip cannot be used; a refused clip is not cached, so the next start tries
// again.
ALuint OpenAlSound::Al::BufferFor(const SharedClip& clip) {
    if (auto found = buffers.find(clip.get()); found != buffers.end()) return found->second.name;
    // ALsizei is an int and a sample takes two bytes: 1073741823 samples make 2147483646 bytes,
    // which still fits.
    if (!clip->Playable() || clip->samples.size() > static_cast<std::size_t>(INT_MAX / 2)) return 0;
    // Drops any older error, so the checks below see only their own calls.
    alGetError();
    ALuint name = 0;
    alGenBuffers(1, &name);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(name, AL_FORMAT_MONO16, clip->samples.data(),
                 static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t)),
                 clip->sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &name);
        if (!saidError)
            Log(LogLevel::Warning, "OpenAL refused the clip \"%s\"", clip->name.c_str());
        saidError = true;
        return 0;
    }
    buffers.emplace(clip.get(), Buffer{clip, name});
    return name;
}

void OpenAlSound::Al::Follow(int voice, const VoiceState& state) {
    const ALuint source = sources[voice];
    SourceMirror& m = mirrors[voice];
    if (m.pitch != state.pitch) alSourcef(source, AL_PITCH, m.pitch = state.pitch);
    if (m.gain != state.gain) alSourcef(source, AL_GAIN, m.gain = state.gain);
    if (m.loop != int{state.loop}) {
        m.loop = state.loop;
        alSourcei(source, AL_LOOPING, state.loop ? AL_TRUE : AL_FALSE);
    }
    if (m.spatial != int{state.spatial}) {
        m.spatial = state.spatial;
        // A sound that is not placed rides on the listener: no panning, no fading.
        alSourcei(source, AL_SOURCE_RELATIVE, state.spatial ? AL_FALSE : AL_TRUE);
        if (!state.spatial) alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        // AL now holds the zero position, so the mirror is made unequal to any place. Otherwise a
        // source turned spatial again at its former place would stay at the origin.
        m.position = Vec3{NAN};
    }
    if (state.spatial) {
        if (m.position != state.position) {
            m.position = state.position;
            alSourcefv(source, AL_POSITION, ToAl(state.position).data());
        }
        if (m.minDistance != state.minDistance)
            alSourcef(source, AL_REFERENCE_DISTANCE, m.minDistance = state.minDistance);
        if (m.maxDistance != state.maxDistance)
            alSourcef(source, AL_MAX_DISTANCE, m.maxDistance = state.maxDistance);
    }
}

std::unique_ptr<OpenAlSound> OpenAlSound::Open(const std::string& device, std::string& error) {
    static_assert(std::is_same_v<ALuint, unsigned int>);
    auto al = std::make_unique<Al>();
    al->device = alcOpenDevice(device.empty() ? nullptr : device.c_str());
    if (!al->device) {
        error = device.empty() ? "the default sound device did not open"
                               : "the sound device \"" + device + "\" did not open";
        return nullptr;
    }
    al->context = alcCreateContext(al->device, nullptr);
    if (!al->context || alcMakeContextCurrent(al->context) != ALC_TRUE) {
        error = "the sound device gives no OpenAL context";
        return nullptr;  // ~Al lets go of what was made
    }
    alGetError();
    for (ALuint& source : al->sources) {
        // Sources are made one at a time because a single request for all of them would yield none
        // if the device had too few. This way the ones gained before the failure are kept.
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) break;
        ++al->sourceCount;
    }
    if (al->sourceCount == 0) {
        error = "the sound device offers no sources";
        return nullptr;
    }
    // With the default rolloff of 1, a minDistance of 1 and a distance of 4 give a gain of 1 / (1
    // + (4 - 1)) = 0.25. The distance is clamped, so nothing changes below minDistance or beyond
    // maxDistance.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    Log(LogLevel::Info, "Sound: OpenAL Soft on \"%s\", %d voices",
        alcGetString(al->device, ALC_DEVICE_SPECIFIER), al->sourceCount);
    return std::unique_ptr<OpenAlSound>(new OpenAlSound(std::move(al)));
}

OpenAlSound::OpenAlSound(std::unique_ptr<Al> al) : al_(std::move(al)) {}

// Defined here because the unique_ptr needs the complete Al type to delete it.
OpenAlSound::~OpenAlSound() = default;

int OpenAlSound::BufferCount() const {
    return static_cast<int>(al_->buffers.size());
}

void OpenAlSound::StartVoice(int voice, const SharedClip& clip, const VoiceState& state) {
    if (voice >= al_->sourceCount) return;  // the device gave fewer sources: this one is unheard
    const ALuint buffer = al_->BufferFor(clip);
    if (buffer == 0) return;
    const ALuint source = al_->sources[voice];
    // AL does not allow a buffer change on a playing source, and a stopped one plays from the
    // beginning again.
    alSourceStop(source);
    if (al_->mirrors[voice].buffer != buffer) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        al_->mirrors[voice].buffer = buffer;
    }
    // Settings go out before the play call, so the sound does not begin with the pitch or gain of
    // the voice's previous one.
    al_->Follow(voice, state);
    if (state.seconds > 0.0) alSourcef(source, AL_SEC_OFFSET, static_cast<float>(state.seconds));
    alSourcePlay(source);
    // AL holds its first error until it is read, so one check covers the calls above.
    al_->SayError("to start a sound");
}

void OpenAlSound::FollowVoice(int voice, const VoiceState& state) {
    if (voice >= al_->sourceCount) return;
    al_->Follow(voice, state);
}

void OpenAlSound::StopVoice(int voice) {
    if (voice >= al_->sourceCount) return;
    // The buffer stays attached and mirrored, so starting the same clip here again skips attaching
    // it.
    alSourceStop(al_->sources[voice]);
}

void OpenAlSound::PlaceListener(const ListenerState& listener) {
    ListenerState& placed = al_->listener;
    // The flag forces the first placement through even if it equals the default state.
    if (al_->listenerPlaced && placed.position == listener.position &&
        placed.forward == listener.forward && placed.up == listener.up)
        return;
    placed = listener;
    al_->listenerPlaced = true;
    alListenerfv(AL_POSITION, ToAl(listener.position).data());
    const auto forward = ToAl(listener.forward);
    const auto up = ToAl(listener.up);
    // AL takes forward and up as one array of six values, in that order.
    const std::array<ALfloat, 6> orientation{forward[0], forward[1], forward[2],
                                             up[0],      up[1],      up[2]};
    alListenerfv(AL_ORIENTATION, orientation.data());
}

}  // namespace engine
