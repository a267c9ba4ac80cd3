// Ammo pickups: the set-up in its cell, give's cap at 999 for each of the
// three counts, and the spin of the drawing (one step per drawn frame).
#include "game/objects/RYPickup.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/math/QXTransformations.h"
#include "engine/render/QXProgram.h"
#include "tests/game/objects/RYRulesTestWorld.h"

namespace {

using rules_test::RulesWorld;

// Checks ammo pickups from placement through collection to drawing. Placement moves a pickup to
// the centre of its cell and gives it a fixed body there, give adds to one of the player's three
// ammo counts and reports whether it was taken, and render advances the spin without moving the
// pickup.
TEST(RYPickupTest, InitSnapsToItsCellAndIsAnImmovablePickup) {
    RulesWorld w;
    NUGrayAmmoPickup* pickup = w.pickup<NUGrayAmmoPickup>(QXVec4(60, 0, 90, 1));
    // Cells are 30 units wide and a coordinate on an edge belongs to the upper one: 60 gives 2 *
    // 30 + 15 = 75, 0 gives 15 and 90 gives 105.
    EXPECT_EQ(pickup->position.x, 75.0f);
    EXPECT_EQ(pickup->position.y, 15.0f);
    EXPECT_EQ(pickup->position.z, 105.0f);
    EXPECT_EQ(pickup->kind, RYObjectKind::Pickup);
    EXPECT_EQ(pickup->mobility, 0.0f);
    EXPECT_TRUE(pickup->collidable);
    EXPECT_FALSE(pickup->gravity);
    EXPECT_EQ(pickup->boxMin.x, -15.0f);
    EXPECT_EQ(pickup->boxMax.z, 15.0f);
    EXPECT_EQ(pickup->orientation.w, 1.0f);
    EXPECT_EQ(pickup->number, pickup->id);
    EXPECT_EQ(pickup->physicsObject->position.x, 75.0f);
}

TEST(RYPickupTest, GiveAddsTwentyUpTo999) {
    struct Case {
        int32_t before;
        bool taken;
        int32_t after;
    };
    // 990 + 20 is capped at 999, and a count already at or over the cap is refused and left as it
    // is, so 1200 is not pulled down. -30 + 20 = -10 is raised to 0 yet still counts as taken.
    const Case cases[] = {{0, true, 20},     {990, true, 999},    {985, true, 999},
                          {999, false, 999}, {1200, false, 1200}, {-30, true, 0}};
    RulesWorld w;
    NUDestroyAmmoPickup destroy;
    NUGrayAmmoPickup gray;
    NURedAmmoPickup red;
    // Member pointers in the same order as pickups below, so index p pairs each pickup with the
    // count it must change.
    int32_t RYMainCharacter::*counts[] = {&RYMainCharacter::destroyAmmo, &RYMainCharacter::grayAmmo,
                                          &RYMainCharacter::redAmmo};
    RYPickup* pickups[] = {&destroy, &gray, &red};
    for (int p = 0; p < 3; ++p) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "pickup " << p << " from " << c.before);
            // Resets all three counts before the tested one is set, so a change to either of the
            // others shows as a departure from 500.
            w.player.destroyAmmo = w.player.grayAmmo = w.player.redAmmo = 500;
            w.player.*counts[p] = c.before;
            EXPECT_EQ(pickups[p]->give(w.player), c.taken);
            EXPECT_EQ(w.player.*counts[p], c.after);
            for (int other = 0; other < 3; ++other) {
                if (other != p) {
                    EXPECT_EQ(w.player.*counts[other], 500) << "only its own count";
                }
            }
        }
    }
}

TEST(RYPickupTest, RenderTurnsItOneStepPerFrame) {
    RulesWorld w;
    NURedAmmoPickup* pickup = w.pickup<NURedAmmoPickup>(QXVec4(60, 0, 90, 1));
    QXTransformations transformations; // unbound: uploads are no-ops
    QXProgram program;                 // never bound; no model slot is loaded here
    for (int frame = 0; frame < 50; ++frame)
        pickup->render(transformations, program);
    // 50 frames at 0.01 each; the spin advances even though no model is loaded.
    EXPECT_NEAR(pickup->spin, 0.5f, 1e-5f);
    // Built from the same 0.5 about the y axis, which ties the orientation to the spin value.
    const QXQuat expected(0.5f, 0.0f, 1.0f, 0.0f);
    for (int n = 0; n < 4; ++n)
        EXPECT_NEAR(pickup->orientation.elements[n], expected.elements[n], 1e-5f);
    EXPECT_EQ(transformations.matrixStack.topIndex, 0) << "every push popped";
    // Drawing never moves it.
    EXPECT_EQ(pickup->position.x, 75.0f);
}

} // namespace
