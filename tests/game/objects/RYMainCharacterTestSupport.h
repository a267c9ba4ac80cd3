// Shared by the player tests: the test character "Pip" (fixtures/Pip: every
// stance set the player asks for, each two updates long, with priorities in
// the spirit of a real character: pains and deaths interrupt, landings
// wait), put into the MainCharacter slots, and a level world configured like
// the game's with the player set up in it. Data paths are backslash paths
// relative to the working directory, as the game's files name each other.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/animation/QXQXAChoreographyManagerData.h"
#include "engine/animation/QXQXSSkeletonData.h"
#include "engine/animation/QXSkeleton.h"
#include "engine/animation/QXStanceSetPlayer.h"
#include "engine/animation/QXStanceSetPlayerList.h"
#include "game/assets/RYCharacterAssets.h"
#include "game/audio/RYSound.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYBlock.h"
#include "game/objects/RYMainCharacter.h"
#include "game/physics/RYPhysicsObject.h"
#include "game/physics/RYPhysicsWorld.h"

namespace player_test {

inline std::string pipPath(const std::string& relative) {
    std::string path = std::filesystem::relative(std::filesystem::path(CELLBREAKER_SOURCE_DIR) /
                                                     "tests/game/objects/fixtures/Pip",
                                                 std::filesystem::current_path())
                           .generic_string();
    for (char& c : path)
        if (c == '/') c = '\\';
    return path + "\\" + relative;
}

// The character data of Pip, read once per process; the bone model is
// uploaded only when a test asks for it (it needs the GL context).
struct PipData {
    QXQXSSkeletonData skeleton;
    QXQXAChoreographyManagerData choreography;

    explicit PipData(bool uploadModels) {
        testing::internal::CaptureStdout();
        if (uploadModels)
            skeleton.read(pipPath("Pip.ryc"));
        else
            skeleton.parse(pipPath("Pip.ryc"));
        choreography.skeleton = &skeleton;
        choreography.read(pipPath("Choreography\\Pip.qxa"));
        testing::internal::GetCapturedStdout();
    }
};

inline PipData& pipData(bool uploadModels = false) {
    static PipData data(uploadModels);
    return data;
}

// Puts Pip into the player's slots for the life of the object.
struct PipSlots {
    QXQXSSkeletonData* savedSkeleton = MainCharacterSkeleton;
    QXQXAChoreographyManagerData* savedChoreography = MainCharacterChoreography;

    explicit PipSlots(bool uploadModels = false) {
        PipData& data = pipData(uploadModels);
        MainCharacterSkeleton = &data.skeleton;
        MainCharacterChoreography = &data.choreography;
    }
    ~PipSlots() {
        MainCharacterSkeleton = savedSkeleton;
        MainCharacterChoreography = savedChoreography;
    }
};

// With all priorities equal every request waits in the skeleton's queue,
// so a test sees exactly what a transition asked for.
inline void equalPriorities(RYMainCharacter& player) {
    if (!player.skeleton) return;
    for (auto& stanceSetPlayer : player.skeleton->playerList->players)
        stanceSetPlayer->priority = 0;
}

enum class Priorities { AllEqual, FromData };

// A level with the player, as the scene builds it: physics world of the
// game (gravity 0.3 down, 600 units cubed), the player added first and set
// up at (300, 15, 300), standing on the floor.
struct PlayerLevel {
    PipSlots slots;
    RYPhysicsWorld physics;
    RYMainCharacter player;
    RYWorld world;

    explicit PlayerLevel(const QXVec4& at = QXVec4(300.0f, 15.0f, 300.0f, 1.0f),
                         Priorities priorities = Priorities::AllEqual) {
        physics.configure(QXVec4(0.0f, -0.3f, 0.0f, 1.0f), QXVec4(0.0f, 0.0f, 0.0f, 1.0f),
                          QXVec4(600.0f, 600.0f, 600.0f, 1.0f));
        world.setUp(&physics, &player);
        player.position = at;
        world.addObject(&player);
        testing::internal::CaptureStdout(); // the player list names every stance set
        player.init(&physics, &world);
        testing::internal::GetCapturedStdout();
        if (priorities == Priorities::AllEqual) equalPriorities(player);
        clearRequestedSounds();
    }

    // The scene's part of a pass (after the world's): on the ground, or low,
    // animateMove while a movement key is held and animateStop otherwise.
    void sceneStances(bool keyHeld) {
        if (player.position.y < 18.0f || player.supported) {
            if (keyHeld)
                player.animateMove();
            else
                player.animateStop();
        }
    }

    // The player set up once more under its id, its old body dropped.
    void initAgain(Priorities priorities = Priorities::AllEqual) {
        physics.unregisterObject(player.physicsObject);
        testing::internal::CaptureStdout();
        player.init(&physics, &world);
        testing::internal::GetCapturedStdout();
        if (priorities == Priorities::AllEqual) equalPriorities(player);
    }

    RYBlock* block(float x, float y, float z, int colour = 4) {
        RYBlock* b = new RYBlock;
        b->position = QXVec4(x, y, z, 1.0f);
        world.addObject(b);
        b->setUp(&physics, colour, &world);
        return b;
    }

    // Moves the player's body (both positions) and stops it.
    void place(float x, float y, float z) {
        player.position = QXVec4(x, y, z, 1.0f);
        player.physicsObject->position = player.position;
        player.physicsObject->velocity = QXVec4(0.0f, 0.0f, 0.0f, 1.0f);
    }

    void passes(int count) {
        for (int i = 0; i < count; ++i)
            world.runPass();
    }

    const QXVec4& velocity() const { return player.physicsObject->velocity; }
};

// Makes the skeleton play a set now, with nothing waiting, as if the
// choreography had got there by itself.
inline void playNow(RYMainCharacter& player, int32_t handle) {
    QXSkeleton& skeleton = *player.skeleton;
    skeleton.currentPlayer = skeleton.playerList->player(handle);
    skeleton.currentPlayer->restart();
    skeleton.queuedPlayer = nullptr;
}

// The set a transition asked for (with equal priorities, where every
// request waits in the queue).
inline int32_t requested(const RYMainCharacter& player) {
    const QXStanceSetPlayer* queued = player.skeleton->queuedPlayer;
    return queued ? queued->setIndex : -1;
}

inline std::string setName(int32_t index) {
    if (index < 0) return "nothing";
    for (const auto& entry : pipData().choreography.setIndexMap)
        if (entry.second == index) return entry.first;
    return "set " + std::to_string(index);
}

} // namespace player_test
