// The asset steps that need no GL context: the direction tables, the
// particle colour ramp and the sound map, run as the bootstrap runs them.
#include "game/assets/RYAssets.h"

#include <gtest/gtest.h>

#include "game/audio/RYSound.h"
#include "tests/game/assets/ArtFiles.h"

namespace {

constexpr float pi = 3.14159265358979f;

TEST(DirectionTablesTest, YawsAndStepsByAxes) {
    loadReferenceData();
    const struct {
        int32_t side, forward;
        float yaw, x, z;
    } rows[] = {
        {0, 1, 0.0f, 0.0f, 0.5f},                              // forward only
        {1, 0, -pi / 2.0f, -0.5f, 0.0f},                       // right only
        {-1, 1, pi / 4.0f, 0.35355339f, 0.35355339f},          // forward and left
        {-1, 0, pi / 2.0f, 0.5f, 0.0f},                        // left only
        {0, -1, pi, 0.0f, -0.5f},                              // back only
        {-1, -1, 3.0f * pi / 4.0f, 0.35355339f, -0.35355339f}, // back and left
        {1, -1, 5.0f * pi / 4.0f, -0.35355339f, -0.35355339f}, // back and right
        {1, 1, -pi / 4.0f, -0.35355339f, 0.35355339f},         // forward and right
        {0, 0, 0.0f, 0.0f, 0.0f},                              // centre: no movement
    };
    for (const auto& row : rows) {
        const int32_t i = directionIndex(row.side, row.forward);
        SCOPED_TRACE(testing::Message() << "side " << row.side << ", forward " << row.forward);
        EXPECT_FLOAT_EQ(DirectionYaws[i], row.yaw);
        EXPECT_NEAR(DirectionSteps[i].x, row.x, 1e-6f);
        EXPECT_FLOAT_EQ(DirectionSteps[i].y, 0.0f);
        EXPECT_NEAR(DirectionSteps[i].z, row.z, 1e-6f);
        EXPECT_FLOAT_EQ(DirectionSteps[i].w, 1.0f);
    }
    // The centre and forward share yaw 0; only forward moves, by exactly half a unit.
    EXPECT_EQ(directionIndex(0, 0), directionCentre);
    EXPECT_EQ(DirectionSteps[directionIndex(0, 1)].z, 0.5f);
    EXPECT_EQ(DirectionSteps[directionCentre].z, 0.0f);
}

TEST(ParticleColourRampTest, ThreeSegmentsFromWhiteToBlack) {
    createParticleColourRamp();
    createParticleColourRamp(); // a second run starts over rather than adding segments
    const RYParticleColourRamp& ramp = ParticleColourRamp;
    ASSERT_EQ(ramp.segmentCount(), 3);
    ASSERT_EQ(ramp.stepCounts, (std::vector<int32_t>{30, 30, 30}));
    EXPECT_EQ(ramp.index, 0);
    EXPECT_TRUE(ramp.startColour.equals(QXVec4(1, 1, 1, 1)));
    EXPECT_TRUE(ramp.currentColour.equals(QXVec4(0, 0, 0, 1)));
    const float third = -1.0f / 30.0f;
    const float expected[3][3] = {{0, 0, third}, {0, third, 0}, {third, 0, 0}};
    for (int s = 0; s < 3; ++s) {
        EXPECT_FLOAT_EQ(ramp.increments[s].x, expected[s][0]) << "segment " << s;
        EXPECT_FLOAT_EQ(ramp.increments[s].y, expected[s][1]) << "segment " << s;
        EXPECT_FLOAT_EQ(ramp.increments[s].z, expected[s][2]) << "segment " << s;
    }
    // Walking the ramp as a particle does passes yellow, red and black.
    QXVec4 colour = ramp.startColour;
    const QXVec4 ends[3] = {QXVec4(1, 1, 0, 1), QXVec4(1, 0, 0, 1), QXVec4(0, 0, 0, 1)};
    for (int s = 0; s < 3; ++s) {
        for (int step = 0; step < ramp.stepCounts[s]; ++step)
            colour += ramp.increments[s];
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(colour.element(c), ends[s].element(c), 1e-5f) << "segment " << s;
    }
}

TEST(SoundMapTest, CreatedEmptyThenFilledOnce) {
    SoundFiles[999] = "left over";
    createSoundMap();
    createSoundMap();
    EXPECT_EQ(SoundFiles.size(), 59u);
    EXPECT_EQ(SoundFiles.count(999), 0u);
    EXPECT_EQ(SoundFiles.at(144), "Data\\Sounds\\Block\\BlockDestroy.wav");
}

TEST(SoundFilesTest, EveryEffectAndTrackIsInTheRunDirectory) {
    createSoundMap();
    for (const auto& entry : SoundFiles)
        cellbreaker::test::requireArtFile(entry.second);
    for (int32_t i = 0; i < musicTrackCount; ++i)
        cellbreaker::test::requireArtFile(musicTrackFile(i));
}

} // namespace
