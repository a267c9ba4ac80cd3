// Sound effects, music and volumes through the real SDL_mixer on SDL's dummy
// audio driver (CTest sets SDL_AUDIODRIVER=dummy), with WAV files written
// into a scratch run directory that each test enters and leaves. The last
// group opens no device at all, as the rules tests of other folders run.
#include "game/audio/RYSound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <unistd.h> // Required for: getpid
#include <vector>

#include "game/assets/RYAssets.h"

namespace fs = std::filesystem;

namespace {

// A mono 16-bit PCM WAV of the given length (a quiet square wave).
void writeWav(const fs::path& path, int milliseconds) {
    fs::create_directories(path.parent_path());
    const uint32_t rate = 22050;
    const uint32_t frames = rate * static_cast<uint32_t>(milliseconds) / 1000;
    const uint32_t dataBytes = frames * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (uint32_t i = 0; i < frames; ++i)
        u16(static_cast<uint16_t>((i / 50) % 2 ? 2000 : -2000));
}

// The host form of a sound table path inside the scratch directory.
fs::path hostPath(const std::string& dataPath) {
    std::string path = dataPath;
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

// A scratch run directory entered for the life of the object.
struct ScratchRunDirectory {
    fs::path previous = fs::current_path();
    fs::path folder;

    ScratchRunDirectory() {
        folder = fs::temp_directory_path() /
                 ("cellbreaker-sound-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::current_path(folder);
    }
    ~ScratchRunDirectory() {
        fs::current_path(previous);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

// Audio open on the dummy driver, the sound table loaded, a scratch run dir.
struct SoundTest : testing::Test {
    ScratchRunDirectory runDirectory;
    int32_t trackIndex = -1;
    Mix_Music* music = nullptr;

    void SetUp() override {
        SoundFiles.clear();
        loadSoundTable();
        clearRequestedSounds();
        ASSERT_TRUE(openAudio()) << "the dummy audio driver should open (SDL_AUDIODRIVER=dummy)";
    }
    void TearDown() override {
        stopMusic(music);
        closeAudio();
    }

    void writeEffect(int32_t number, int milliseconds) {
        writeWav(hostPath(SoundFiles.at(number)), milliseconds);
    }
};

TEST(SoundTableTest, NumbersFilesAndSharedFiles) {
    SoundFiles.clear();
    loadSoundTable();
    ASSERT_EQ(SoundFiles.size(), 59u);
    EXPECT_EQ(SoundFiles.begin()->first, 110);
    EXPECT_EQ(SoundFiles.rbegin()->first, levelCompleteSound);
    const struct {
        int32_t number;
        const char* file;
    } rows[] = {
        {110, "Data\\Sounds\\Test\\sound.wav"},
        {115, "Data\\Sounds\\Player\\PlayerFireDestroyMissile.wav"},
        {120, "Data\\Sounds\\Zealot\\ZealotSight.wav"},
        {129, "Data\\Sounds\\Zealot\\ZealotDeath.wav"},
        {139, "Data\\Sounds\\Creeper\\CreeperDeath.wav"},
        {141, "Data\\Sounds\\Block\\RedBlockHit.wav"},
        {144, "Data\\Sounds\\Block\\BlockDestroy.wav"},
        {148, "Data\\Sounds\\Elevator\\ElevatorUp.wav"},
        {156, "Data\\Sounds\\Blob\\BlobDeath.wav"},
        {157, "Data\\Sounds\\Block\\Exit.wav"},
        {167, "Data\\Sounds\\Colossus\\ColossusDeath.wav"},
        {168, "Data\\Sounds\\Block\\LevelComplete.wav"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(SoundFiles[row.number], row.file) << row.number;
    EXPECT_EQ(SoundFiles[119], SoundFiles[120]);
    EXPECT_EQ(SoundFiles[147], SoundFiles[148]);
    // Every other pair of numbers names its own file.
    std::set<std::string> files;
    for (const auto& entry : SoundFiles)
        files.insert(entry.second);
    EXPECT_EQ(files.size(), 57u);
}

TEST_F(SoundTest, UnloadableEffectIsReportedOnEveryRequestAndPlaysNothing) {
    writeWav("Data/Sounds/Block/BlockDestroy.wav", 10);
    fs::create_directories("Data/Sounds/Block");
    std::ofstream("Data/Sounds/Block/RedBlockHit.wav") << "not a wave file";
    for (int32_t number : {200, 141, 116}) { // no entry, not a WAV, missing file
        testing::internal::CaptureStdout();
        EXPECT_EQ(playSound(number), -1) << number;
        EXPECT_EQ(playSound(number), -1) << number;
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string line = "Unable to load WAV file: ";
        const size_t first = out.find(line);
        ASSERT_NE(first, std::string::npos) << number << ": " << out;
        EXPECT_EQ(first, 0u) << out;
        EXPECT_NE(out.find(line, first + 1), std::string::npos) << "reported once only: " << out;
        EXPECT_EQ(lastSoundChannel(), -1);
    }
    testing::internal::CaptureStdout();
    EXPECT_GE(playSound(144), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(requestedSounds(), (std::vector<int32_t>{200, 200, 141, 141, 116, 116, 144}));
}

TEST_F(SoundTest, SampleIsReadOnceAndKeptForLaterPlays) {
    writeEffect(111, 20);
    EXPECT_GE(playSound(111), 0);
    fs::remove(hostPath(SoundFiles[111]));
    testing::internal::CaptureStdout();
    for (int i = 0; i < 50; ++i)
        playSound(111);
    // The dummy driver mixes a chunk about every 93 ms: wait for the short
    // plays to end so that a channel is free again.
    int32_t channel = -1;
    for (int wait = 0; wait < 150 && channel < 0; ++wait) {
        SDL_Delay(20);
        channel = playSound(111);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "the file was read again";
    EXPECT_GE(channel, 0);
    EXPECT_EQ(lastSoundChannel(), channel);
    // 119 and 120 share a file but are cached by number: removing the file
    // after 119 played makes 120 fail while 119 still plays.
    writeEffect(119, 20);
    EXPECT_GE(playSound(119), 0);
    fs::remove(hostPath(SoundFiles[120]));
    testing::internal::CaptureStdout();
    EXPECT_EQ(playSound(120), -1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unable to load WAV file: "),
              std::string::npos);
}

TEST_F(SoundTest, EightChannelsThenEffectsAreDropped) {
    writeEffect(145, 3000);
    std::set<int32_t> channels;
    for (int i = 0; i < mixerChannelCount; ++i)
        channels.insert(playSound(145));
    EXPECT_EQ(channels, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(playSound(145), -1);
    EXPECT_EQ(lastSoundChannel(), -1);
    EXPECT_EQ(requestedSounds().size(), 9u);
}

// v before, operation, v after; the effects steps must reach all eight channels.
TEST_F(SoundTest, VolumeStepsStopAtTheirBounds) {
    struct Step {
        int32_t before;
        void (*operation)();
        int32_t after;
        const char* name;
    };
    const Step effects[] = {
        {38, effectsDown, 28, "effects down 38"}, {11, effectsDown, 1, "effects down 11"},
        {10, effectsDown, 0, "effects down 10"},  {5, effectsDown, 0, "effects down 5"},
        {0, effectsDown, 0, "effects down 0"},    {120, effectsUp, 127, "effects up 120"},
        {116, effectsUp, 126, "effects up 116"},  {117, effectsUp, 127, "effects up 117"},
        {128, effectsUp, 127, "effects up 128"},  {0, effectsUp, 10, "effects up 0"},
    };
    for (const Step& step : effects) {
        for (int channel = 0; channel < mixerChannelCount; ++channel)
            Mix_Volume(channel, channel == 0 ? step.before : 77);
        step.operation();
        for (int channel = 0; channel < mixerChannelCount; ++channel)
            EXPECT_EQ(Mix_Volume(channel, -1), step.after) << step.name << ", channel " << channel;
    }
    const Step musicSteps[] = {
        {128, musicUp, 127, "music up 128"}, {116, musicUp, 126, "music up 116"},
        {117, musicUp, 127, "music up 117"}, {5, musicDown, 0, "music down 5"},
        {11, musicDown, 1, "music down 11"}, {10, musicDown, 0, "music down 10"},
        {1, musicDown, 0, "music down 1"},   {64, musicDown, 54, "music down 64"},
    };
    for (const Step& step : musicSteps) {
        Mix_VolumeMusic(step.before);
        step.operation();
        EXPECT_EQ(musicVolume(), step.after) << step.name;
    }
    // The level scene's start: nine steps down from the mixer's 128.
    setEffectsVolume(128);
    for (int i = 0; i < 9; ++i)
        effectsDown();
    EXPECT_EQ(effectsVolume(), 38);
}

TEST_F(SoundTest, PresetsSetTheirVolumesOnly) {
    setAllVolumes(60);
    for (int channel = 0; channel < mixerChannelCount; ++channel)
        EXPECT_EQ(Mix_Volume(channel, -1), 60);
    EXPECT_EQ(musicVolume(), 60);
    setEffectsVolume(30);
    EXPECT_EQ(Mix_Volume(7, -1), 30);
    EXPECT_EQ(musicVolume(), 60);
    setMusicVolume(100);
    EXPECT_EQ(musicVolume(), 100);
    EXPECT_EQ(Mix_Volume(0, -1), 30);
}

TEST_F(SoundTest, RandomTracksNeverRepeatAndReplaceTheirHandle) {
    for (int32_t i = 0; i < musicTrackCount; ++i)
        writeWav(musicTrackFile(i), 2000);
    EXPECT_EQ(musicTrackFile(-1), nullptr);
    EXPECT_EQ(musicTrackFile(musicTrackCount), nullptr);
    // The first track after load may be any of the thirteen (missing one of
    // them in 300 fair draws has odds below one in a hundred million).
    std::set<int32_t> firsts;
    for (int draw = 0; draw < 300 && firsts.size() < 13; ++draw) {
        int32_t fresh = -1;
        playRandomTrack(fresh, music);
        firsts.insert(fresh);
    }
    EXPECT_EQ(firsts.size(), 13u);

    // Choosing tracks leaves the game's own random sequence where it was, so
    // a track ending mid-level cannot change what a seeded replay plays.
    std::srand(7);
    const int expected[3] = {std::rand(), std::rand(), std::rand()};
    std::srand(7);
    std::set<int32_t> seen;
    for (int i = 0; i < 100; ++i) {
        const int32_t previous = trackIndex;
        playRandomTrack(trackIndex, music);
        ASSERT_NE(trackIndex, previous) << "after " << i << " tracks";
        ASSERT_GE(trackIndex, 0);
        ASSERT_LT(trackIndex, musicTrackCount);
        ASSERT_NE(music, nullptr);
        EXPECT_FALSE(musicHasStopped());
        seen.insert(trackIndex);
    }
    EXPECT_EQ(seen.size(), 13u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(std::rand(), expected[i]) << "draw " << i;

    // The music key pauses and resumes the loaded track.
    toggleMusicPause(music);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    EXPECT_FALSE(musicHasStopped()) << "a paused track must not be replaced";
    toggleMusicPause(music);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    stopMusic(music);
    EXPECT_EQ(music, nullptr);
    EXPECT_TRUE(musicHasStopped());
    toggleMusicPause(music); // nothing loaded: nothing to pause
    EXPECT_EQ(Mix_PausedMusic(), 0);
}

TEST_F(SoundTest, MissingTrackPlaysNothingAndTheNextTryMovesOn) {
    playRandomTrack(trackIndex, music);
    EXPECT_GE(trackIndex, 0);
    EXPECT_EQ(music, nullptr);
    EXPECT_TRUE(musicHasStopped());
    const int32_t previous = trackIndex;
    playRandomTrack(trackIndex, music);
    EXPECT_NE(trackIndex, previous);
}

// Without a device every call is harmless and sounds are still recorded.
TEST(SoundWithoutDeviceTest, CannotOpenAudioThenEverythingIsQuiet) {
    struct Setting {
        const char* driver;
        const char* diskFile; // null: leave SDL_DISKAUDIOFILE alone
    };
    const Setting settings[] = {
        {"no-such-driver", nullptr},
        {"disk", "/proc/cellbreaker/no/such/dir/audio.raw"},
    };
    const char* previousDriver = std::getenv("SDL_AUDIODRIVER");
    const std::string savedDriver = previousDriver ? previousDriver : "";
    SoundFiles.clear();
    loadSoundTable();
    for (const Setting& setting : settings) {
        setenv("SDL_AUDIODRIVER", setting.driver, 1);
        if (setting.diskFile) setenv("SDL_DISKAUDIOFILE", setting.diskFile, 1);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(openAudio()) << setting.driver;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "can't open audio\n") << setting.driver;
        EXPECT_FALSE(audioIsOpen());

        clearRequestedSounds();
        testing::internal::CaptureStdout();
        EXPECT_EQ(playSound(141), -1);
        EXPECT_EQ(playSound(200), -1);
        effectsDown();
        effectsUp();
        musicUp();
        setAllVolumes(60);
        int32_t trackIndex = -1;
        Mix_Music* music = nullptr;
        playRandomTrack(trackIndex, music);
        toggleMusicPause(music);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(trackIndex, -1);
        EXPECT_EQ(music, nullptr);
        EXPECT_TRUE(musicHasStopped());
        EXPECT_EQ(requestedSounds(), (std::vector<int32_t>{141, 200}));
        closeAudio();
        unsetenv("SDL_DISKAUDIOFILE");
    }
    if (previousDriver)
        setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

// After the device closes, the mixer keeps its channel count but frees the
// channel table: the sound code must not reach into it.
TEST(SoundWithoutDeviceTest, ClosedDeviceIsNotTouched) {
    ASSERT_TRUE(openAudio());
    closeAudio();
    clearRequestedSounds();
    EXPECT_EQ(playSound(144), -1);
    effectsDown();
    setEffectsVolume(30);
    EXPECT_EQ(effectsVolume(), 0);
    EXPECT_EQ(requestedSounds(), std::vector<int32_t>{144});
}

TEST(SoundWithoutDeviceTest, RequestsAreCapped) {
    clearRequestedSounds();
    for (size_t i = 0; i < maxRequestedSounds + 10; ++i)
        playSound(110);
    EXPECT_EQ(requestedSounds().size(), maxRequestedSounds);
    clearRequestedSounds();
    EXPECT_TRUE(requestedSounds().empty());
}

} // namespace
