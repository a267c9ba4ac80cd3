// Reading MTL materials: each keyword fills its own field of the current
// material, defaults stay where nothing is said, and keywords before the
// first "newmtl" have no material to touch.
#include "engine/model/QXMTLReader.h"

#include <gtest/gtest.h>

#include "tests/engine/model/ModelTestFiles.h"

using cellbreaker::model_test::ScratchFiles;

namespace {

// The float comparison allows a few units in the last place, so decimals read from text can be
// held against float literals. A failing component does not stop the others from being reported.
void expectVector(const QXVec4& v, float x, float y, float z, float w) {
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
    EXPECT_FLOAT_EQ(v.w, w);
}

// Reads the lines as the body of one material "m" and returns a copy, since the reader ends with
// this call. The size check is not fatal, because a fatal one cannot stand in a function that
// returns a value, so an empty list is caught before indexing.
QXOBJMaterialProperty readOne(const std::string& lines) {
    ScratchFiles files;
    QXMTLReader reader;
    reader.read(files.write("one.mtl", "newmtl m\n" + lines));
    EXPECT_EQ(reader.materials.size(), 1u);
    return reader.materials.empty() ? QXOBJMaterialProperty() : reader.materials[0];
}

} // namespace

TEST(QXMTLReader, EachKeywordFillsOnlyItsField) {
    // With no lines after "newmtl m", what comes back is the set of defaults that the later cases
    // compare against.
    const QXOBJMaterialProperty defaults = readOne("");
    EXPECT_EQ(defaults.name, "m");
    expectVector(defaults.ambientColor, 1, 1, 1, 1);
    expectVector(defaults.diffuseColor, 1, 1, 1, 1);
    expectVector(defaults.specularColor, 1, 1, 1, 1);
    EXPECT_EQ(defaults.shininess, 0.0f);
    EXPECT_EQ(defaults.diffuseTexture.id, 0u);

    const QXOBJMaterialProperty ka = readOne("Ka 0.1 0.2 0.3\n");
    expectVector(ka.ambientColor, 0.1f, 0.2f, 0.3f, 1);
    expectVector(ka.diffuseColor, 1, 1, 1, 1);
    // A colour line replaces the whole vector: the missing third number becomes 0, not the default
    // colour's 1, while a missing fourth becomes 1. The "Ks" line shows that a fourth number, when
    // given, is taken as w.
    expectVector(readOne("Kd 0.5 0.25\n").diffuseColor, 0.5f, 0.25f, 0, 1);
    expectVector(readOne("Ks\t0 0 0 0.5\n").specularColor, 0, 0, 0, 0.5f);
    EXPECT_FLOAT_EQ(readOne("Ns 96.078431 extra\n").shininess, 96.078431f);

    // "d" and "Tr" set only the ambient colour's w, whatever came before.
    const QXOBJMaterialProperty d = readOne("Ka 0.1 0.2 0.3\nd 0.5\n");
    expectVector(d.ambientColor, 0.1f, 0.2f, 0.3f, 0.5f);
    expectVector(d.diffuseColor, 1, 1, 1, 1);
    expectVector(readOne("Tr 0.25\n").ambientColor, 1, 1, 1, 0.25f);
    // Order matters here: "Ka" after "d" writes all four components, and its missing fourth number
    // puts w back from 0.5 to 1.
    expectVector(readOne("d 0.5\nKa 0 0 0\n").ambientColor, 0, 0, 0, 1);

    // "map_Bump", "illum" and "KD" change none of the fields checked below, and they do not
    // disturb the three maps before them.
    const QXOBJMaterialProperty maps =
        readOne("map_Ka  my ambient.png \nmap_Kd diffuse map.png\nmap_Ks specular.png\n"
                "map_Bump bump.png\nillum 2\nKD 0 0 0\n");
    EXPECT_EQ(maps.ambientTextureName, "my ambient.png"); // keeps inner blanks
    EXPECT_EQ(maps.diffuseTextureName, "diffuse");        // one token only
    EXPECT_EQ(maps.specularTextureName, "specular.png");
    EXPECT_EQ(maps.bumpMapTextureName, "");
    expectVector(maps.diffuseColor, 1, 1, 1, 1); // keywords are case-sensitive
}

TEST(QXMTLReader, MaterialsComeInFileOrderAndKeywordsBeforeTheFirstAreSkipped) {
    ScratchFiles files;
    QXMTLReader reader;
    // Three keyword lines stand before the first "newmtl" and are counted as skipped; the comment
    // line is not. The first name loses the blanks and carriage return around it but keeps its
    // inner blank, and a bare "newmtl" still starts a material, with an empty name.
    reader.read(files.write("m.mtl", "Kd 0 0 0\nd 0.5\nmap_Kd early.png\n# comment\n"
                                     "newmtl   a b  \r\nKd 0 1 0\nnewmtl\nnewmtl c\n"));
    ASSERT_EQ(reader.materials.size(), 3u);
    EXPECT_EQ(reader.materials[0].name, "a b");
    expectVector(reader.materials[0].diffuseColor, 0, 1, 0, 1);
    EXPECT_EQ(reader.materials[1].name, "");
    EXPECT_EQ(reader.materials[2].name, "c");
    // The index counts from 0 and stays on the last material started.
    EXPECT_EQ(reader.currentMaterial, 2);
    EXPECT_EQ(reader.skippedLines, 3);

    QXMTLReader empty;
    empty.read(files.write("empty.mtl", ""));
    EXPECT_TRUE(empty.materials.empty());
    testing::internal::CaptureStdout();
    reader.print("-");
    const std::string dump = testing::internal::GetCapturedStdout();
    // The 38 characters are the heading line, the first material's heading one tab deeper, and the
    // prefix and tab of the line after it: 12 + 24 + 2.
    EXPECT_EQ(dump.substr(0, 38), "-MTL Reader\n-\tOBJ Material Property\n-\t");
}
