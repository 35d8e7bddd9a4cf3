#pragma once
// The sound module: what the scene plays and how it is heard. The one header the game includes.
//
// --- Components (add them to scene objects)
// -------------------------------------------------------
//   AudioSource     a clip at a pitch and volume, once or looping (audio_source.h)
//     .clip .pitch .volume .loop .playOnStart       settings, read every frame
//     .spatial .minDistance .maxDistance            placed sound (default: heard alike everywhere)
//     Play / Stop / IsPlaying / Time                from the start / at once / playing / seconds in
//   AudioListener   on each camera; the earliest enabled one on an active object hears
//                   (audio_listener.h)
//
// --- Clips
// -----------------------------------------------------------------------------------------
//   AudioClip       mono 16-bit samples and their rate; SharedClip (audio_clip.h)
//   ClipLibrary     clips by resource path, empty until the game registers its own
//                   (clip_library.h)
//     Register / Find                                 one warning per unknown path
//   AddNote, LoopedBandNoise, FinishClip, ...        clips made by code (synth.h)
//
// --- The sound system (the application owns it; sound_system.h)
// -----------------------------------
//   OpenSound(options)     OpenAL Soft, or NullSound (said once on the log) without a device
//   Update(scene, seconds) once a frame, at its place in "The frame" (docs/architecture.md)
//   Volume / SetVolume     the global volume, 0 ... 1, kept across scenes
//   NullSound              plays nothing, keeps every voice's state for tests (null_sound.h)
//   OpenAlSound            OpenAL Soft: a pool of sources, one buffer per clip (openal_sound.h)

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/null_sound.h"
#include "engine/audio/openal_sound.h"
#include "engine/audio/sound_system.h"
#include "engine/audio/synth.h"
