// The campaign's moods; see RYMood.h. The light and ambient colours keep the
// sum the game was tuned with (0.5 + 0.5 per channel, give or take a tenth),
// so no mood makes the arena too dark to read or burns out the white goal.
#include "game/level/RYMood.h"

namespace {

const RYMood moods[] = {
    // The default: the arena lit and coloured as it always was, under a plain blue sky.
    {"day",
     {0.30f, 0.50f, 0.82f, 1.0f},
     {0.74f, 0.82f, 0.92f, 1.0f},
     {0.20f, 0.26f, 0.36f, 1.0f},
     {1.0f, 1.0f, 1.0f, 1.0f},
     {0.5f, 0.5f, 0.5f, 1.0f},
     {0.5f, 0.5f, 0.5f, 1.0f}},
    // A clear morning: pale sky, a warm sand floor under a slightly warm light.
    {"morning",
     {0.34f, 0.58f, 0.90f, 1.0f},
     {0.86f, 0.90f, 0.94f, 1.0f},
     {0.30f, 0.36f, 0.44f, 1.0f},
     {0.92f, 0.82f, 0.64f, 1.0f},
     {0.54f, 0.51f, 0.46f, 1.0f},
     {0.50f, 0.50f, 0.52f, 1.0f}},
    // Evening: a violet sky over an orange horizon, a green-grey floor, warm light.
    {"dusk",
     {0.22f, 0.18f, 0.46f, 1.0f},
     {0.96f, 0.58f, 0.36f, 1.0f},
     {0.26f, 0.16f, 0.30f, 1.0f},
     {0.64f, 0.80f, 0.68f, 1.0f},
     {0.60f, 0.48f, 0.38f, 1.0f},
     {0.44f, 0.42f, 0.50f, 1.0f}},
    // Night: deep blue, a cold floor, a bluish moonlight with more ambient.
    {"night",
     {0.04f, 0.06f, 0.18f, 1.0f},
     {0.20f, 0.30f, 0.50f, 1.0f},
     {0.06f, 0.08f, 0.16f, 1.0f},
     {0.60f, 0.70f, 0.90f, 1.0f},
     {0.42f, 0.48f, 0.60f, 1.0f},
     {0.52f, 0.52f, 0.58f, 1.0f}},
    // The Colossus's furnace: a red-brown sky, a dark sand floor, hot light.
    {"ember",
     {0.26f, 0.06f, 0.05f, 1.0f},
     {0.84f, 0.36f, 0.14f, 1.0f},
     {0.22f, 0.07f, 0.04f, 1.0f},
     {0.86f, 0.64f, 0.46f, 1.0f},
     {0.62f, 0.46f, 0.36f, 1.0f},
     {0.48f, 0.44f, 0.44f, 1.0f}},
};

constexpr int32_t count = static_cast<int32_t>(sizeof(moods) / sizeof(moods[0]));

} // namespace

const RYMood& moodAt(int32_t index) {
    return moods[index >= 0 && index < count ? index : 0];
}

int32_t moodCount() {
    return count;
}

int32_t moodIndex(const std::string& name) {
    for (int32_t i = 0; i < count; ++i)
        if (name == moods[i].name) return i;
    return -1;
}
