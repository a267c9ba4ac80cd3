// The asset library's loading steps run for real, in the bootstrap's order,
// on the real run directory inside the shared GL window: every model,
// texture, help image and character slot is filled from its own file, and
// every texture element is an object of its own.
#include "game/assets/RYAssets.h"

#include <GL/glew.h>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/QXQXAChoreographyManagerData.h"
#include "engine/animation/QXQXSSkeletonData.h"
#include "engine/animation/QXSkeleton.h"
#include "engine/model/QXOBJData.h"
#include "engine/render/QXLibrary.h"
#include "engine/render/QXTexture2D.h"
#include "game/assets/RYCharacterAssets.h"
#include "tests/game/assets/ArtFiles.h"
#include "tests/support/TestWindow.h"

namespace {

using cellbreaker::test::requireArtFile;

// Taken in bootstrapConsole as the rise of QXTexture2D::decodes across that one call, so images
// the tests load for themselves later are not counted. It stays 0 until the steps have run.
long long textureDataDecodes = 0; // image files loadTextureData decoded

// The console of the six steps, run once per process in bootstrap order.
const std::string* bootstrapConsole() {
    // Both are static, so the first test to get here runs the steps, and the pointer handed out
    // stays valid for the later tests. If the window can't be opened, loaded stays false: the
    // caller gets nullptr and the next test tries again.
    static std::string console;
    static bool loaded = false;
    if (!loaded && cellbreaker::test::openTestWindow()) {
        // googletest allows one stdout capture at a time, so a test that captures output itself
        // must call bootstrapConsole first.
        testing::internal::CaptureStdout();
        loadEnvironmentModels();
        loadReferenceData();
        loadCharacterData();
        const long long decodes = QXTexture2D::decodes;
        loadTextureData();
        textureDataDecodes = QXTexture2D::decodes - decodes;
        createSoundMap();
        createParticleColourRamp();
        console = testing::internal::GetCapturedStdout();
        loaded = true;
    }
    return loaded ? &console : nullptr;
}

// The row keeps the address of the slot, not the model pointer in it: the table is built before
// any test runs, when the models have yet to be loaded.
struct ModelRow {
    QXOBJData* const* slot;
    const char* path;
};

// The order of the rows is itself tested, as the order in which the files are read. A new model
// belongs at the place where its step reads it.
const ModelRow modelRows[] = {
    {&DefaultTileModel, "Data\\Block\\Models\\DefaultTile.obj"},
    {&DefaultBlockModel, "Data\\Block\\Models\\DefaultBlock.obj"},
    {&RedBlockModel, "Data\\Block\\Models\\RedBlock.obj"},
    {&GreenBlockModel, "Data\\Block\\Models\\GreenBlock.obj"},
    {&BlueBlockModel, "Data\\Block\\Models\\BlueBlock.obj"},
    {&YellowBlockModel, "Data\\Block\\Models\\YellowBlock.obj"},
    {&BlackBlockModel, "Data\\Block\\Models\\BlackBlock.obj"},
    {&GoalBlockModel, "Data\\Block\\Models\\GoalBlock.obj"},
    {&PurpleBlockModel, "Data\\Block\\Models\\PurpleBlock.obj"},
    {&MissileHeadModel, "Data\\Attack\\Missile\\Models\\MissileHead.obj"},
    {&MissileTailModel, "Data\\Attack\\Missile\\Models\\MissileTail.obj"},
    {&ShadowModel, "Data\\Status\\Shadow\\Shadow.obj"},
    {&RedAmmoModel, "Data\\Items\\Models\\RedAmmo.obj"},
    {&BlueAmmoModel, "Data\\Items\\Models\\BlueAmmo.obj"},
    {&DestroyAmmoModel, "Data\\Items\\Models\\DestroyAmmo.obj"},
    {&ParticleModel, "Data\\Particles\\Particle.obj"},
    {&HelpSymbolModel, "Data\\Text\\HelpSymbol.obj"},
};

TEST(AssetLibraryGLTest, ModelsAreReadIntoTheirSlotsInTableOrder) {
    const std::string* console = bootstrapConsole();
    ASSERT_NE(console, nullptr);
    std::set<const QXOBJData*> models;
    size_t previousLine = 0;
    for (const ModelRow& row : modelRows) {
        SCOPED_TRACE(row.path);
        const QXOBJData* model = *row.slot;
        ASSERT_NE(model, nullptr);
        models.insert(model);
        // Each search starts at the beginning of the console, so a model read too early is still
        // found and is reported as out of order, not as missing. The path must match the echoed
        // one exactly, backslashes included.
        const size_t line = console->find(std::string("Begin Reading File: ") + row.path);
        ASSERT_NE(line, std::string::npos);
        EXPECT_GE(line, previousLine) << "read out of table order";
        previousLine = line;
        // An absent file already fails here, so the vertex count is tested only when there was
        // something to read. The slot itself must hold a model either way.
        if (requireArtFile(row.path)) {
            EXPECT_GT(model->vertexCount, 0);
        }
    }
    EXPECT_EQ(models.size(), std::size(modelRows)) << "two slots share one model";
}

// The RGBA pixels GL holds for a texture.
std::vector<unsigned char> texturePixels(const QXTexture2D& texture) {
    // Four bytes a pixel: 64 by 32 gives 8192. The cast comes first so that the whole product is
    // computed as size_t.
    std::vector<unsigned char> pixels(static_cast<size_t>(texture.width) * texture.height * 4);
    // Without a GL texture the result is all zero bytes, and without a size it is empty. Equal
    // pixels therefore prove something only once the id is known to be non-zero.
    if (texture.id == 0 || pixels.empty()) return pixels;
    glBindTexture(GL_TEXTURE_2D, texture.id);
    // Rows must be packed without gaps to fit the buffer. With an alignment of 8 left set, a row 3
    // pixels wide would take 16 bytes instead of 12 and GL would write past the end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

struct TextureRow {
    const QXTexture2D* texture;
    std::string path;
};

// Copies the texture pointers out of the slots, so it must be called after bootstrapConsole has
// filled them.
std::vector<TextureRow> textureRows() {
    std::vector<TextureRow> rows;
    rows.push_back({HudTexture, "Data\\Status\\Hud.png"});
    // The position is the digit shown. Here and in the two arrays below the loop bound is the
    // library's count, so a larger count needs more names in the array.
    const char* numerals[] = {"zero", "one", "two",   "three", "four",
                              "five", "six", "seven", "eight", "nine"};
    for (int i = 0; i < numeralTextureCount; ++i)
        rows.push_back(
            {NumeralTextures[i], std::string("Data\\Status\\Numeric\\") + numerals[i] + ".png"});
    const char* hearts[] = {"fourth heart", "half heart", "three fourths heart", "full heart"};
    for (int i = 0; i < heartTextureCount; ++i)
        rows.push_back(
            {HeartTextures[i], std::string("Data\\Status\\Health\\") + hearts[i] + ".png"});
    // The position is the index into MenuTextures. Names repeat where several slots show one
    // image: 4 and 8, 5 and 9, and 11 to 16, which leaves 11 files for 18 slots.
    const char* menus[] = {"main",
                           "main_levels",
                           "main_settings",
                           "difficulty",
                           "controls",
                           "volume",
                           "pause",
                           "pause_settings",
                           "controls",
                           "volume",
                           "MenuStart",
                           "volume_controls",
                           "volume_controls",
                           "volume_controls",
                           "volume_controls",
                           "volume_controls",
                           "volume_controls",
                           "credits"};
    for (int i = 0; i < menuTextureCount; ++i)
        rows.push_back(
            {MenuTextures[i], std::string("Data\\Status\\Main_menu\\") + menus[i] + ".png"});
    rows.push_back({HighlightTexture, "Data\\Status\\Main_menu\\highlight.png"});
    for (const auto& entry : HelpTextures)
        rows.push_back({entry.second, "Data\\Text\\" + entry.first + ".png"});
    return rows;
}

TEST(AssetLibraryGLTest, EveryTextureIsItsOwnObjectHoldingItsFile) {
    ASSERT_NE(bootstrapConsole(), nullptr);
    const std::vector<TextureRow> rows = textureRows();
    // Hud, digits, hearts, menu images, highlight and help images: 53 in all.
    ASSERT_EQ(rows.size(), 1u + 10u + 4u + 18u + 1u + 19u);
    std::set<const QXTexture2D*> objects;
    std::set<GLuint> ids;
    for (const TextureRow& row : rows) {
        SCOPED_TRACE(row.path);
        ASSERT_NE(row.texture, nullptr);
        objects.insert(row.texture);
        // Compares addresses: the texture must refer to the library's shared parameters, not to a
        // copy with equal values.
        EXPECT_EQ(row.texture->parameters, &qxLibrary.repeatParameters);
        if (!requireArtFile(row.path)) continue;
        ASSERT_NE(row.texture->id, 0u);
        ids.insert(row.texture->id);
        // The slot holds the pixels of its own file: the same as a fresh load.
        QXTexture2D reference;
        reference.loadImage(row.path, &qxLibrary.repeatParameters);
        EXPECT_EQ(row.texture->width, reference.width);
        EXPECT_EQ(row.texture->height, reference.height);
        EXPECT_EQ(row.texture->format, reference.format);
        // Compared inside EXPECT_TRUE so that a failure prints a short message instead of pixel
        // values.
        EXPECT_TRUE(texturePixels(*row.texture) == texturePixels(reference)) << "other pixels";
    }
    EXPECT_EQ(objects.size(), rows.size()) << "two slots share a texture object";
    // Rows whose file is missing add no id, so this fails for them as well as for shared textures.
    EXPECT_EQ(ids.size(), rows.size()) << "two slots share a GL texture";
}

TEST(AssetLibraryGLTest, MenuPagesOfOneFileAreDistinctTexturesWithTheSameImage) {
    ASSERT_NE(bootstrapConsole(), nullptr);
    // Indices into MenuTextures; they must match the repeated names in textureRows.
    const std::vector<std::vector<int>> sameFile = {{4, 8}, {5, 9}, {11, 12, 13, 14, 15, 16}};
    for (const std::vector<int>& group : sameFile) {
        const QXTexture2D* first = MenuTextures[group[0]];
        ASSERT_NE(first, nullptr);
        ASSERT_NE(first->id, 0u) << "menu image " << group[0] << " did not load";
        const std::vector<unsigned char> pixels = texturePixels(*first);
        for (size_t k = 1; k < group.size(); ++k) {
            const QXTexture2D* other = MenuTextures[group[k]];
            SCOPED_TRACE(testing::Message() << "menu images " << group[0] << " and " << group[k]);
            ASSERT_NE(other, nullptr);
            EXPECT_NE(other, first);
            EXPECT_NE(other->id, first->id);
            EXPECT_TRUE(texturePixels(*other) == pixels);
        }
    }
    // ... and each file was decoded once for all the slots that show it.
    std::set<std::string> images;
    // The length test keeps size() - 4 from wrapping around on short names, which would make
    // compare throw. The set counts a file once even if it is listed for several slots.
    for (const std::string& file : assetFiles())
        if (file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0) images.insert(file);
    // One decode per slot would exceed this, since the menu slots alone repeat seven files.
    EXPECT_EQ(textureDataDecodes, static_cast<long long>(images.size()));
}

TEST(AssetLibraryGLTest, HelpImagesByNameAndUnknownNamesLoadNothing) {
    ASSERT_NE(bootstrapConsole(), nullptr);
    const std::set<std::string> names = {
        "movement",    "blueblocks", "camera",   "destroy", "elevators", "shift",    "pet",
        "anubis",      "beware",     "creepers", "goal",    "help",      "red_blue", "stuck",
        "wraithblade", "x",          "z",        "c",       "ammo"};
    std::set<std::string> held;
    for (const auto& entry : HelpTextures)
        held.insert(entry.first);
    // Comparing whole sets catches an extra name as well as a missing one.
    EXPECT_EQ(held, names);
    testing::internal::CaptureStdout();
    // The lookup must neither print nor, as the size below confirms, add an entry for the unknown
    // name.
    EXPECT_EQ(HelpTextures.find("no_such_help"), HelpTextures.end());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(HelpTextures.size(), 19u);
}

TEST(AssetLibraryGLTest, EachCharacterChoreographyBindsItsOwnSkeleton) {
    ASSERT_NE(bootstrapConsole(), nullptr);
    // The rows copy the slot pointers, so the table is built inside the test, after the loading
    // steps.
    const struct {
        QXQXSSkeletonData* skeleton;
        QXQXAChoreographyManagerData* choreography;
        const char* characterFile;
        const char* choreographyFile;
    } rows[] = {
        {MainCharacterSkeleton, MainCharacterChoreography,
         "Data\\Character\\MainCharacter\\MainCharacter.ryc",
         "Data\\Character\\MainCharacter\\Choreography\\MainCharacterChoreography.qxa"},
        {FortressEnemySkeleton, FortressEnemyChoreography,
         "Data\\Character\\FortressEnemy\\FortressEnemy.ryc",
         "Data\\Character\\FortressEnemy\\Choreography\\FortressEnemyChoreography.qxa"},
        {PrismaticEnemySkeleton, PrismaticEnemyChoreography,
         "Data\\Character\\PrismaticEnemy\\PrismaticEnemy.ryc",
         "Data\\Character\\PrismaticEnemy\\Choreography\\PrismaticEnemyChoreography.qxa"},
        {FinalBossSkeleton, FinalBossChoreography, "Data\\Character\\FinalBoss\\FinalBoss.ryc",
         "Data\\Character\\FinalBoss\\Choreography\\FinalBossChoreography.qxa"},
    };
    std::set<const void*> distinct;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.characterFile);
        ASSERT_NE(row.skeleton, nullptr);
        ASSERT_NE(row.choreography, nullptr);
        distinct.insert(row.skeleton);
        distinct.insert(row.choreography);
        // The choreography must point at this very skeleton object, which ties it to its own
        // character.
        EXPECT_EQ(row.choreography->skeleton, row.skeleton);
        const bool hasSkeleton = requireArtFile(row.characterFile);
        const bool hasChoreography = requireArtFile(row.choreographyFile);
        if (hasSkeleton) {
            EXPECT_GT(row.skeleton->boneCount, 0);
        }
        if (hasChoreography) {
            EXPECT_FALSE(row.choreography->entries.empty());
        }
        if (hasSkeleton && hasChoreography) {
            // Two characters of a kind share the data and pose their own bones.
            std::unique_ptr<QXSkeleton> a = row.skeleton->createSkeleton(*row.choreography);
            std::unique_ptr<QXSkeleton> b = row.skeleton->createSkeleton(*row.choreography);
            // Has to stop the test on a mismatch, because the loop indexes b's bones by a's count.
            ASSERT_EQ(a->bones.size(), b->bones.size());
            for (size_t i = 0; i < a->bones.size(); ++i)
                EXPECT_NE(a->bones[i].get(), b->bones[i].get());
            EXPECT_NE(a->playerList.get(), b->playerList.get());
        }
    }
    // Four skeletons and four choreographies, with no object serving two characters.
    EXPECT_EQ(distinct.size(), 8u);
}

} // namespace
