// Sound effects, music and volumes over SDL_mixer. Every mixer call is
// behind audioIsOpen(): SDL_mixer keeps its channel count after
// Mix_CloseAudio but frees the channel table, so a channel call without an
// open device would read freed memory. Samples are cached per sound number
// for the rest of the run (or until closeAudio, since a sample is converted
// to the device's format when it loads).
#include "game/audio/RYSound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdio> // Required for: std::printf
#include <ctime>  // Required for: time
#include <iostream>
#include <map>
#include <random>
#include <string>

#include "engine/text/QXFileSystem.h"
#include "engine/text/QXHostPath.h"
#include "game/assets/RYAssets.h"

namespace {

constexpr int mixerFrequency = 44100;
constexpr int mixerChunkSize = 4096; // samples per mixing chunk
constexpr int volumeStep = 10;
constexpr int volumeTop = 127; // steps up stop one below the mixer's 128

std::map<int32_t, Mix_Chunk*> samples; // by sound number; owned
Mix_Chunk* lastSample = nullptr;       // not owned (one of samples)
int32_t lastChannel = 0;
std::vector<int32_t> requests;

// The playlist draws from its own generator, not rand(): a track can end or
// be skipped at any moment of wall-clock time, and a draw from the game's
// sequence then would shift every patrol target after it, so a replay with
// a fixed seed would no longer play the same.
std::minstd_rand& musicChoice() {
    static std::minstd_rand generator(
        static_cast<std::minstd_rand::result_type>(std::time(nullptr)));
    return generator;
}

const char* const musicFiles[musicTrackCount] = {
    "data/music/KT_Open_My_Eyes.wav",
    "data/music/Brass_love_for_passionate.wav",
    "data/music/chaotic.wav",
    "data/music/Destiny.wav",
    "data/music/Dreams_MASTER.wav",
    "data/music/KT_Above_The_Clouds.wav",
    "data/music/KT_Day_Dream.wav",
    "data/music/KT_May_The_light_Take_Me.wav",
    "data/music/KT_Midnight_Ride.wav",
    "data/music/Heroes_March__Extended__LQ.wav",
    "data/music/Piano.wav",
    "data/music/Raindrops___NQ.wav",
    "data/music/The_rise_of__.wav",
};

// The cached sample of number, loaded on its first request. A file that
// cannot be loaded is reported on every request and never cached.
Mix_Chunk* sampleFor(int32_t number) {
    auto cached = samples.find(number);
    if (cached != samples.end()) return cached->second;

    auto entry = SoundFiles.find(number);
    const std::string path = entry != SoundFiles.end() ? entry->second : std::string();
    // Mix_LoadWAV_RW closes the stream (and copes with a null one).
    Mix_Chunk* sample = Mix_LoadWAV_RW(SDL_RWFromFile(toHostPath(path).c_str(), "rb"), 1);
    if (sample == nullptr) {
        std::printf("Unable to load WAV file: %s\n", SDL_GetError());
        std::fflush(stdout); // keep the order with the std::cout lines around it
        return nullptr;
    }
    samples[number] = sample;
    return sample;
}

int clampVolume(int32_t volume) {
    if (volume < 0) return 0;
    if (volume > MIX_MAX_VOLUME) return MIX_MAX_VOLUME;
    return volume;
}

void setChannelVolumes(int volume) {
    for (int channel = 0; channel < mixerChannelCount; ++channel)
        Mix_Volume(channel, volume);
}

} // namespace

void loadSoundTable() {
    const char* const files[] = {
        "Data\\Sounds\\Test\\sound.wav",                      // 110
        "Data\\Sounds\\Player\\PlayerJump.wav",               // 111
        "Data\\Sounds\\Player\\PlayerLand.wav",               // 112
        "Data\\Sounds\\Player\\PlayerFireBlueMissile.wav",    // 113
        "Data\\Sounds\\Player\\PlayerFireRedMissile.wav",     // 114
        "Data\\Sounds\\Player\\PlayerFireDestroyMissile.wav", // 115
        "Data\\Sounds\\Player\\PlayerNoAmmo.wav",             // 116
        "Data\\Sounds\\Player\\PlayerPain.wav",               // 117
        "Data\\Sounds\\Player\\PlayerDeath.wav",              // 118
        "Data\\Sounds\\Zealot\\ZealotSight.wav",              // 119
        "Data\\Sounds\\Zealot\\ZealotSight.wav",              // 120
        "Data\\Sounds\\Zealot\\ZealotActive.wav",             // 121
        "Data\\Sounds\\Zealot\\ZealotPrep.wav",               // 122
        "Data\\Sounds\\Zealot\\ZealotCharge.wav",             // 123
        "Data\\Sounds\\Zealot\\ZealotRecover.wav",            // 124
        "Data\\Sounds\\Zealot\\ZealotHit.wav",                // 125
        "Data\\Sounds\\Zealot\\ZealotHitBlock.wav",           // 126
        "Data\\Sounds\\Zealot\\ZealotHitWall.wav",            // 127
        "Data\\Sounds\\Zealot\\ZealotPain.wav",               // 128
        "Data\\Sounds\\Zealot\\ZealotDeath.wav",              // 129
        "Data\\Sounds\\Anubis\\AnubisSight.wav",              // 130
        "Data\\Sounds\\Anubis\\AnubisActive.wav",             // 131
        "Data\\Sounds\\Anubis\\AnubisShot.wav",               // 132
        "Data\\Sounds\\Anubis\\AnubisPain.wav",               // 133
        "Data\\Sounds\\Anubis\\AnubisDeath.wav",              // 134
        "Data\\Sounds\\Creeper\\CreeperSight.wav",            // 135
        "Data\\Sounds\\Creeper\\CreeperActive.wav",           // 136
        "Data\\Sounds\\Creeper\\CreeperPain.wav",             // 137
        "Data\\Sounds\\Creeper\\CreeperSuicide.wav",          // 138
        "Data\\Sounds\\Creeper\\CreeperDeath.wav",            // 139
        "Data\\Sounds\\Block\\BlueBlockHit.wav",              // 140
        "Data\\Sounds\\Block\\RedBlockHit.wav",               // 141
        "Data\\Sounds\\Block\\DestroyHit.wav",                // 142
        "Data\\Sounds\\Block\\BlockCreate.wav",               // 143
        "Data\\Sounds\\Block\\BlockDestroy.wav",              // 144
        "Data\\Sounds\\Block\\BlockExplode.wav",              // 145
        "Data\\Sounds\\Items\\ItemUp.wav",                    // 146
        "Data\\Sounds\\Elevator\\ElevatorUp.wav",             // 147
        "Data\\Sounds\\Elevator\\ElevatorUp.wav",             // 148
        "Data\\Sounds\\Pet\\PetHappyHop.wav",                 // 149
        "Data\\Sounds\\Pet\\PetSmallJump.wav",                // 150
        "Data\\Sounds\\Pet\\PetJump.wav",                     // 151
        "Data\\Sounds\\Blob\\BlobHappyHop.wav",               // 152
        "Data\\Sounds\\Blob\\BlobSmallJump.wav",              // 153
        "Data\\Sounds\\Blob\\BlobJump.wav",                   // 154
        "Data\\Sounds\\Blob\\BlobMelee.wav",                  // 155
        "Data\\Sounds\\Blob\\BlobDeath.wav",                  // 156
        "Data\\Sounds\\Block\\Exit.wav",                      // 157
        "Data\\Sounds\\Colossus\\ColossusSight.wav",          // 158
        "Data\\Sounds\\Colossus\\ColossusActive.wav",         // 159
        "Data\\Sounds\\Colossus\\ColossusAttackStart.wav",    // 160
        "Data\\Sounds\\Colossus\\ColossusAttackFire.wav",     // 161
        "Data\\Sounds\\Colossus\\ColossusLaserFly.wav",       // 162
        "Data\\Sounds\\Colossus\\ColossusAttackMelee.wav",    // 163
        "Data\\Sounds\\Colossus\\ColossusAttackCrush.wav",    // 164
        "Data\\Sounds\\Colossus\\ColossusAttackSwing.wav",    // 165
        "Data\\Sounds\\Colossus\\ColossusPain.wav",           // 166
        "Data\\Sounds\\Colossus\\ColossusDeath.wav",          // 167
        "Data\\Sounds\\Block\\LevelComplete.wav",             // 168, levelCompleteSound
    };
    int32_t number = 110;
    for (const char* file : files)
        SoundFiles[number++] = file;
}

#ifdef __EMSCRIPTEN__
// The browser's mixer cannot be asked whether it is open (its Mix_QuerySpec
// is missing), so the answer is kept here.
bool browserMixerOpen = false;
#endif

bool openAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(mixerFrequency, AUDIO_S16SYS, 2, mixerChunkSize) != 0) {
        std::cout << "can't open audio" << std::endl;
        return false;
    }
#ifdef __EMSCRIPTEN__
    browserMixerOpen = true;
#endif
    return true;
}

void closeAudio() {
    if (audioIsOpen()) {
        Mix_HaltChannel(-1); // no channel may still point at a sample freed below
        for (auto& entry : samples)
            Mix_FreeChunk(entry.second);
        Mix_CloseAudio();
#ifdef __EMSCRIPTEN__
        browserMixerOpen = false;
#endif
    }
    samples.clear();
    lastSample = nullptr;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool audioIsOpen() {
#ifdef __EMSCRIPTEN__
    return browserMixerOpen;
#endif
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    return Mix_QuerySpec(&frequency, &format, &channels) != 0;
}

int32_t playSound(int32_t number) {
    if (requests.size() < maxRequestedSounds) requests.push_back(number);
    if (!audioIsOpen()) return -1;
    lastSample = sampleFor(number);
    // When every channel is busy the effect is dropped (the mixer returns -1).
    lastChannel = lastSample != nullptr ? Mix_PlayChannelTimed(-1, lastSample, 0, -1) : -1;
    return lastChannel;
}

int32_t lastSoundChannel() {
    return lastChannel;
}

const std::vector<int32_t>& requestedSounds() {
    return requests;
}

void clearRequestedSounds() {
    requests.clear();
}

const char* musicTrackFile(int32_t index) {
    return index >= 0 && index < musicTrackCount ? musicFiles[index] : nullptr;
}

void playRandomTrack(int32_t& trackIndex, Mix_Music*& music) {
    if (!audioIsOpen()) return;
    const int32_t previous = trackIndex;
    int32_t index = previous;
    while (index == previous)
        index = static_cast<int32_t>(musicChoice()() % musicTrackCount);
    trackIndex = index;
    // The old track stops before its handle goes; Mix_PlayMusic would halt
    // it anyway, but only after the handle had been freed.
    stopMusic(music);
    // A track that is not there is skipped without asking the mixer, which
    // in the browser (where the music arrives after the start screen)
    // would complain on every frame until it came.
    if (fileExists(musicFiles[index])) music = Mix_LoadMUS(toHostPath(musicFiles[index]).c_str());
    if (music != nullptr) Mix_PlayMusic(music, 0);
}

bool musicHasStopped() {
    if (!audioIsOpen()) return true;
    return Mix_PlayingMusic() == 0 && Mix_PausedMusic() == 0;
}

void toggleMusicPause(const Mix_Music* music) {
    if (music == nullptr || !audioIsOpen()) return;
    if (Mix_PausedMusic() != 0)
        Mix_ResumeMusic();
    else
        Mix_PauseMusic();
}

void stopMusic(Mix_Music*& music) {
    if (music == nullptr) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    music = nullptr;
}

int32_t musicVolume() {
    return audioIsOpen() ? Mix_VolumeMusic(-1) : 0;
}

int32_t effectsVolume() {
    return audioIsOpen() ? Mix_Volume(0, -1) : 0;
}

void musicUp() {
    if (!audioIsOpen()) return;
    const int v = Mix_VolumeMusic(-1);
    Mix_VolumeMusic(v > volumeTop - volumeStep ? volumeTop : v + volumeStep);
}

void musicDown() {
    if (!audioIsOpen()) return;
    const int v = Mix_VolumeMusic(-1);
    Mix_VolumeMusic(v < volumeStep + 1 ? 0 : v - volumeStep);
}

void effectsUp() {
    if (!audioIsOpen()) return;
    const int v = Mix_Volume(0, -1);
    setChannelVolumes(v > volumeTop - volumeStep ? volumeTop : v + volumeStep);
}

void effectsDown() {
    if (!audioIsOpen()) return;
    const int v = Mix_Volume(0, -1);
    setChannelVolumes(v <= volumeStep ? 0 : v - volumeStep);
}

void setAllVolumes(int32_t volume) {
    setEffectsVolume(volume);
    setMusicVolume(volume);
}

void setEffectsVolume(int32_t volume) {
    if (audioIsOpen()) setChannelVolumes(clampVolume(volume));
}

void setMusicVolume(int32_t volume) {
    if (audioIsOpen()) Mix_VolumeMusic(clampVolume(volume));
}
