// Sound effects by number, the random music playlist and the volume steps,
// all through SDL_mixer (eight channels, volumes 0..128). Without an open
// audio device every call here quietly has no effect, so game rules run the
// same in tests and on machines without sound. Samples are loaded once per
// sound number and kept until closeAudio; a music handle lives until the
// next track replaces it (or stopMusic), never freed while it plays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct _Mix_Music;
typedef struct _Mix_Music Mix_Music; // SDL_mixer's music handle (as SDL_mixer.h declares it)

constexpr int32_t mixerChannelCount = 8;
constexpr int32_t musicTrackCount = 13;

// The game's own sounds after the table's 110 to 167.
constexpr int32_t levelCompleteSound = 168; // the fanfare when a goal is reached
constexpr int32_t volumeSampleSound = 110;  // the test chime, played at a new effects volume

// Fills SoundFiles (game/assets/RYAssets.h) with the numbers 110 to 168.
void loadSoundTable();

// SDL's audio subsystem, then the mixer at 44100 Hz, 16-bit, stereo, 4096-
// sample chunks. On failure prints "can't open audio" and returns false.
bool openAudio();
// Stops every channel, frees the cached samples and closes the mixer and the
// audio subsystem. Music handles stay with their owner (see stopMusic).
void closeAudio();
bool audioIsOpen();

// Plays the effect of number once on the first free channel and returns the
// channel, or -1 when nothing plays (no free channel, no audio, a file that
// cannot be loaded: that prints "Unable to load WAV file: " and SDL's error,
// on every request, and is not cached).
int32_t playSound(int32_t number);
int32_t lastSoundChannel(); // the channel of the last play, 0 before any

// Every number given to playSound since the last clear, in order, whether or
// not it could play: how tests watch what the game asked to hear. Recording
// stops at maxRequestedSounds so a long game does not grow it.
constexpr std::size_t maxRequestedSounds = 1 << 16;
const std::vector<int32_t>& requestedSounds();
void clearRequestedSounds();

// The music file of a playlist index (0..12), or null outside the list.
const char* musicTrackFile(int32_t index);
// The level scene's playlist step: a random track other than trackIndex,
// played once. The old handle is halted and freed first; music becomes the
// new handle (null when the file could not be loaded) and trackIndex its index.
void playRandomTrack(int32_t& trackIndex, Mix_Music*& music);
// True when no track is playing and none is paused: time for the next track.
bool musicHasStopped();
// The music key: pause the loaded track when it plays, resume it when paused.
void toggleMusicPause(const Mix_Music* music);
// Halts and frees music (if any) and sets it to null.
void stopMusic(Mix_Music*& music);

// Volume steps of the keys and menus (mixer range 0..128; steps stop at 127).
int32_t musicVolume();
int32_t effectsVolume(); // the volume of channel 0, which stands for all eight
void musicUp();
void musicDown();
void effectsUp();
void effectsDown();
void setAllVolumes(int32_t volume); // all eight channels and the music
void setEffectsVolume(int32_t volume);
void setMusicVolume(int32_t volume);
