// Reading OBJ models without GL: de-duplication through the corner map, the
// corner forms, material blocks in MTL order, the dump, and malformed files
// that must be read safely (faces without a material, unknown materials,
// indices past the lists read so far, odd bytes).
#include "engine/model/QXOBJData.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "tests/engine/model/ModelTestFiles.h"

using cellbreaker::model_test::ScratchFiles;

namespace {

// Their order gives the blocks their numbers: "first" is block 0, "second" 1 and "third" 2. Tests
// using this text therefore expect three blocks even when faces use only one.
const char* const threeMaterials = "newmtl first\nKd 1 0 0\n"
                                   "newmtl second\nKd 0 1 0\n"
                                   "newmtl third\nKd 0 0 1\n";

// Parses objText with materials mtlText (in "model.mtl" beside it).
void parseModel(QXOBJData& model, const std::string& objText,
                const std::string& mtlText = threeMaterials) {
    // The MTL file has to exist before parse() is called, because the "mtllib" line is followed
    // while the OBJ text is being read.
    ScratchFiles files;
    files.write("model.mtl", mtlText);
    model.parse(files.write("model.obj", objText));
}

void expectVector(const QXVec4& v, float x, float y, float z, float w) {
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
    EXPECT_FLOAT_EQ(v.w, w);
}

// Four positions, three texture coordinates and three normals, numbered from 1 as OBJ does. It
// ends in "usemtl first", so a face line appended to it lands in block 0.
const char* const library = "mtllib model.mtl\n"
                            "v 1 2 3\nv 4 5 6\nv 7 8 9\nv 10 11 12\n"
                            "vt 0.1 0.2\nvt 0.3 0.4\nvt 0.5 0.6\n"
                            "vn 1 0 0\nvn 0 1 0\nvn 0 0 -1\n"
                            "usemtl first\n";

} // namespace

// The first face creates vertices 0, 1 and 2. In the second, 3/3/3 and 2/2/2 are already in the
// corner map and give 2 and 1 again, and only 4/1/1 is new, as vertex 3.
TEST(QXOBJData, SharedEdgeMakesFourVerticesAndSixIndices) {
    QXOBJData model;
    parseModel(model, std::string(library) + "f 1/1/1 2/2/2 3/3/3\nf 3/3/3 2/2/2 4/1/1\n");
    const QXOBJClientVertexDataSet& data = model.dataSet;
    ASSERT_EQ(data.blocks.size(), 3u);
    EXPECT_EQ(data.vertexCount, 4);
    ASSERT_EQ(data.vertices.size(), 4u);
    EXPECT_EQ(data.blocks[0].indices, (std::vector<int32_t>{0, 1, 2, 2, 1, 3}));
    // drawIndices and its count must follow indices, entry for entry: the sixth one is again
    // vertex 3.
    EXPECT_EQ(data.blocks[0].drawIndexCount, 6);
    EXPECT_EQ(data.blocks[0].drawIndices[5], 3u);
    EXPECT_EQ(model.skippedFaceLines, 0);
    // Same position, other normal: a vertex of its own.
    QXOBJData split;
    // 3/3/2 differs from 3/3/3 in the normal alone, yet it is a different key in the map. The five
    // distinct corners of the two faces make five vertices.
    parseModel(split, std::string(library) + "f 1/1/1 2/2/2 3/3/3\nf 3/3/2 2/2/2 4/1/1\n");
    EXPECT_EQ(split.dataSet.vertexCount, 5);
}

// A field that names nothing takes a default: position (0, 0, 0), texture (0, 0) and normal (0, 0,
// 1). A corner with such fields is still a vertex, and its face is not skipped.
TEST(QXOBJData, CornerFormsFillOnlyTheFieldsTheyName) {
    struct Case {
        const char* corner;
        float position[3];
        float texture[2];
        float normal[3];
    };
    const Case cases[] = {
        {"2", {4, 5, 6}, {0, 0}, {0, 0, 1}},
        {"2/3", {4, 5, 6}, {0.5f, 0.6f}, {0, 0, 1}},
        {"1//3", {1, 2, 3}, {0, 0}, {0, 0, -1}},
        {"3/2/1", {7, 8, 9}, {0.3f, 0.4f}, {1, 0, 0}},
        {"/2/1", {0, 0, 0}, {0.3f, 0.4f}, {1, 0, 0}}, // no position: the default
        {"0/0/0", {0, 0, 0}, {0, 0}, {0, 0, 1}},      // zero and negative name nothing
        {"-1/-2/-3", {0, 0, 0}, {0, 0}, {0, 0, 1}},
        {"1/2/3/4", {1, 2, 3}, {0.3f, 0.4f}, {0, 0, -1}}, // a fourth field is ignored
        {"1abc/2x", {1, 2, 3}, {0.3f, 0.4f}, {0, 0, 1}},  // numbers read as far as they go
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corner);
        QXOBJData model;
        const std::string corner = c.corner;
        // The corner is given three times so that one vertex and the indices 0, 0, 0 result, which
        // leaves vertices[0] as the only place to look. The face line has no line end, so every
        // row also covers an unfinished last line.
        parseModel(model, std::string(library) + "f " + corner + " " + corner + " " + corner);
        ASSERT_EQ(model.dataSet.vertices.size(), 1u);
        ASSERT_EQ(model.dataSet.blocks.size(), 3u);
        const QXOBJVertexData& v = model.dataSet.vertices[0];
        expectVector(v.position, c.position[0], c.position[1], c.position[2], 1);
        expectVector(v.textureCoordinate, c.texture[0], c.texture[1], 0, 1);
        expectVector(v.normal, c.normal[0], c.normal[1], c.normal[2], 1);
        EXPECT_EQ(model.dataSet.blocks[0].indices, (std::vector<int32_t>{0, 0, 0}));
    }
}

TEST(QXOBJData, TuplesDefaultMissingComponentsAndUploadThreeThreeTwo) {
    QXOBJData model;
    // The rows vary the count and separators of the numbers: missing ones become 0, or 1 for w,
    // and a fourth number is taken as w. The faces name only the first three positions, so the
    // bare "v" enters the list but not the packed arrays.
    parseModel(model, "mtllib model.mtl\nv 1 2\nv\t5  6 7 8 \nv 1/2/3\nv\n"
                      "vt 0.25 0.5 0.75\nvn 0 1\nusemtl second\nf 1/1/1 2/1/1 3/1/1\n");
    const QXOBJClientVertexDataSet& data = model.dataSet;
    ASSERT_EQ(data.positions.size(), 4u);
    expectVector(data.positions[0], 1, 2, 0, 1);
    expectVector(data.positions[1], 5, 6, 7, 8);
    expectVector(data.positions[2], 1, 2, 3, 1); // slashes separate numbers too
    expectVector(data.positions[3], 0, 0, 0, 1);
    expectVector(data.textureCoordinates[0], 0.25f, 0.5f, 0.75f, 1);
    expectVector(data.normals[0], 0, 1, 0, 1);

    // The arrays follow the vertices, not the lists read from the file: three vertices give 9, 9
    // and 6 floats, with the single normal and texture pair repeated for each. The w of 8 in the
    // second position is dropped.
    std::vector<float> positions, normals, textures;
    data.packAttributes(positions, normals, textures);
    EXPECT_EQ(positions, (std::vector<float>{1, 2, 0, 5, 6, 7, 1, 2, 3}));
    EXPECT_EQ(normals, (std::vector<float>{0, 1, 0, 0, 1, 0, 0, 1, 0}));
    // The third texture number stays in the library but is not uploaded.
    EXPECT_EQ(textures, (std::vector<float>{0.25f, 0.5f, 0.25f, 0.5f, 0.25f, 0.5f}));
}

TEST(QXOBJData, BlocksFollowMtlOrderWhateverOrderFacesUseThem) {
    QXOBJData model;
    // Vertices are numbered across all blocks. The first face makes 0, 1 and 2 in "second", the
    // next reuses 1 and 2 and adds 3 in "first", and the last gives 3, 2, 0. Returning to "second"
    // appends to its block and does not open another.
    parseModel(model, std::string(library) + "usemtl second\nf 1 2 3\n"
                                             "usemtl first\nf 2 3 4\n"
                                             "usemtl second\nf 4 3 1\n");
    const QXOBJClientVertexDataSet& data = model.dataSet;
    ASSERT_EQ(data.blocks.size(), 3u);
    EXPECT_EQ(data.blockCount, 3);
    EXPECT_EQ(data.blocks[0].material.name, "first");
    EXPECT_EQ(data.blocks[1].material.name, "second");
    EXPECT_EQ(data.blocks[2].material.name, "third");
    expectVector(data.blocks[1].material.diffuseColor, 0, 1, 0, 1);
    EXPECT_EQ(data.blocks[0].indices, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(data.blocks[1].indices, (std::vector<int32_t>{0, 1, 2, 3, 2, 0}));
    // A material without faces keeps its empty block; dropping it would shift the numbers of the
    // blocks after it.
    EXPECT_TRUE(data.blocks[2].indices.empty());
    EXPECT_EQ(data.blocks[2].drawIndexCount, 0);
    // The current block is the one chosen by the last "usemtl", not the last block in the list.
    EXPECT_EQ(data.currentBlock, 1);
}

TEST(QXOBJData, MaterialNamesKeepInnerBlanksAndLaterLibrariesTakeOverANAme) {
    ScratchFiles files;
    // The first library makes blocks 0 and 1 and the second adds block 2. The name "shared" then
    // leads to 2 instead of 1, while the older block stays in the list.
    files.write("a.mtl", "newmtl red paint\nKd 1 0 0\nnewmtl shared\nKd 0 1 0\n");
    files.write("b.mtl", "newmtl shared\nKd 0 0 1\n");
    QXOBJData model;
    model.parse(files.write("model.obj", "mtllib a.mtl\nmtllib b.mtl\nv 0 0 0\n"
                                         "usemtl   red paint  \nf 1 1 1\n"
                                         "usemtl shared\nf 1 1 1\n"));
    const QXOBJClientVertexDataSet& data = model.dataSet;
    ASSERT_EQ(data.blocks.size(), 3u);
    EXPECT_EQ(data.blocks[0].indices.size(), 3u);
    // Both libraries are read before "usemtl shared", so the earlier block of that name never
    // receives a face.
    EXPECT_TRUE(data.blocks[1].indices.empty());
    EXPECT_EQ(data.blocks[2].indices.size(), 3u);
    EXPECT_EQ(data.materialMap.at("shared"), 2);
}

// A face must be judged as a whole before it changes the model. In "f 1 2 4" the first two corners
// are good; if they were added before the third was refused, two stray indices would shift every
// later triangle of the block.
TEST(QXOBJData, UnsafeFaceLinesAreSkippedWholeAndReadingGoesOn) {
    struct Case {
        const char* name;
        std::string text;
    };
    // With three positions, one texture coordinate and one normal, the first indices out of range
    // are 4, 2 and 2. An index is held against what has been read so far, so position 5 is refused
    // even though two more positions follow the face.
    const std::string v3 = "mtllib model.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvn 0 0 1\n";
    const Case cases[] = {
        {"face before any usemtl", v3 + "f 1 2 3\n"},
        {"usemtl of an unknown material", v3 + "usemtl nowhere\nf 1 2 3\n"},
        {"position past the list", v3 + "usemtl first\nf 1 2 4\n"},
        {"position read later", v3 + "usemtl first\nf 1 2 5\nv 0 0 1\nv 0 0 2\n"},
        {"texture past the list", v3 + "usemtl first\nf 1/2 2/1 3/1\n"},
        {"normal past the list", v3 + "usemtl first\nf 1//1 2//1 3//2\n"},
        {"largest int", v3 + "usemtl first\nf 1 2 2147483647\n"},
        {"past the int range", v3 + "usemtl first\nf 1 2 99999999999999999999\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QXOBJData model;
        // A good triangle follows: it must land aligned in the first block.
        parseModel(model, c.text + "usemtl first\nf 3 2 1\n");
        const QXOBJClientVertexDataSet& data = model.dataSet;
        EXPECT_EQ(model.skippedFaceLines, 1);
        ASSERT_EQ(data.blocks.size(), 3u);
        ASSERT_EQ(data.vertexCount, 3);
        // The closing triangle names its corners as 3 2 1, so vertex 0 must be position 3, which
        // is (0, 1, 0). Anything left behind by the refused line would have taken number 0 or
        // lengthened the list.
        EXPECT_EQ(data.blocks[0].indices, (std::vector<int32_t>{0, 1, 2}));
        expectVector(data.vertices[0].position, 0, 1, 0, 1);
    }
    // The smallest int is absent like any index below 1.
    QXOBJData model;
    // Taking 1 from the smallest int would overflow, so it has to be recognised as absent first.
    // The corner then gets the default position and makes a third vertex beside positions 1 and 2,
    // and no line is counted as skipped.
    parseModel(model, v3 + "usemtl first\nf -2147483648 1 2\n");
    EXPECT_EQ(model.skippedFaceLines, 0);
    EXPECT_EQ(model.dataSet.vertexCount, 3);
}

TEST(QXOBJData, OddLinesAndBytesAreReadLikeTheTextLayerReadsThem) {
    // "V" and "vp" must not be taken for "v": keywords match by case and in full, so neither adds
    // a position. The last line is left open here so that the next step can put a NUL inside it.
    std::string text = "# exported\r\nmtllib model.mtl\r\no Cube\ng side\ns off\n\n \t \n"
                       "V 9 9 9\nvp 1 2\nv 1 2 3\r\nv 4 5 6";
    // The length 6 is needed because a plain literal would end at its leading NUL and add nothing.
    // Were the scan to go on past the NUL, position 2 would get w = 7; it stays 1, and the line
    // still ends at its line feed.
    text += std::string("\0 7 8\n", 6); // a NUL ends the scan of a line
    text += "v 7 8 9\nusemtl first\nf 1 2 3 \t\nf\nf 1//\n";
    QXOBJData model;
    parseModel(model, text);
    const QXOBJClientVertexDataSet& data = model.dataSet;
    ASSERT_EQ(data.positions.size(), 3u);
    ASSERT_EQ(data.blocks.size(), 3u);
    expectVector(data.positions[0], 1, 2, 3, 1);
    expectVector(data.positions[1], 4, 5, 6, 1);
    // "f" alone adds nothing; "1//" is position 1 alone.
    EXPECT_EQ(data.blocks[0].indices, (std::vector<int32_t>{0, 1, 2, 0}));
    EXPECT_EQ(model.skippedFaceLines, 0);
}

TEST(QXOBJData, LinesRunningAcrossReadBlocksArriveWhole) {
    // The reader takes the file in blocks of 1 MiB: put a carriage return
    // last in the first block and a line feed first in the second, and run a
    // line of more than a block across the next boundaries.
    constexpr size_t block = 1 << 20;
    std::string text = "mtllib model.mtl\nv 1 2 3\n# ";
    // The 14 is the length of a line feed and "usemtl second", so the carriage return falls at
    // offset block - 1 and its line feed at offset block. If the pair were split wrongly, the
    // material name could fail to match and the face would be skipped.
    text += std::string(block - 1 - text.size() - 14, 'x') + "\nusemtl second\r\nf 1 1 1\n";
    // Checks the layout itself: if the text above is edited without adjusting the 14, the test
    // stops here and does not pass without crossing the boundary as intended.
    ASSERT_EQ(text.substr(block - 1, 2), "\r\n");
    // One and a half blocks of blanks separate the first number from the rest, so all four arrive
    // in one position only if the pieces of the line are joined. The final face has no line end
    // and must be read too.
    text += "v 4" + std::string(3 * block / 2, ' ') + "5 6 7\r\nf 2 1 2";
    QXOBJData model;
    parseModel(model, text);
    ASSERT_EQ(model.dataSet.positions.size(), 2u);
    ASSERT_EQ(model.dataSet.blocks.size(), 3u);
    expectVector(model.dataSet.positions[1], 4, 5, 6, 7);
    // "f 1 1 1" gives 0, 0, 0 and "f 2 1 2" gives 1, 0, 1, both in the block of "second", because
    // that choice holds across the long line.
    EXPECT_EQ(model.dataSet.blocks[1].indices, (std::vector<int32_t>{0, 0, 0, 1, 0, 1}));
}

TEST(QXOBJData, MissingFilesLeaveAnEmptyModel) {
    ScratchFiles files;
    QXOBJData missing;
    // The path names a file that was never written. parse() returns normally and leaves the lists
    // empty.
    missing.parse(files.pathOf("absent.obj"));
    EXPECT_TRUE(missing.dataSet.positions.empty());
    EXPECT_TRUE(missing.dataSet.blocks.empty());

    QXOBJData noMaterials;
    // Without the MTL there are no blocks, so "usemtl a" finds nothing and the face has nowhere to
    // go. The position is still read, and the face counts as one skipped line.
    noMaterials.parse(files.write("m.obj", "mtllib absent.mtl\nv 0 0 0\nusemtl a\nf 1 1 1\n"));
    EXPECT_EQ(noMaterials.dataSet.positions.size(), 1u);
    EXPECT_TRUE(noMaterials.dataSet.blocks.empty());
    EXPECT_EQ(noMaterials.dataSet.vertexCount, 0);
    EXPECT_EQ(noMaterials.skippedFaceLines, 1);
}

// The second file has neither "mtllib" nor "usemtl": its face goes to "third", still current from
// the first file. The corner map carries over too, so position 1 is again vertex 0 and "f 2 1 2"
// gives 1, 0, 1.
TEST(QXOBJData, ASecondFileAddsToTheModel) {
    ScratchFiles files;
    files.write("model.mtl", threeMaterials);
    QXOBJData model;
    model.parse(files.write("a.obj", "mtllib model.mtl\nv 0 0 0\nusemtl third\nf 1 1 1\n"));
    // Indices count across files: position 2 is the second file's first "v".
    model.parse(files.write("b.obj", "v 1 1 1\nf 2 1 2\n"));
    const QXOBJClientVertexDataSet& data = model.dataSet;
    EXPECT_EQ(data.positions.size(), 2u);
    // Still three blocks, since the second file names no library and so adds none.
    ASSERT_EQ(data.blocks.size(), 3u);
    EXPECT_EQ(data.blocks[2].indices, (std::vector<int32_t>{0, 0, 0, 1, 0, 1}));
    // The draw count covers both files, 3 + 3, and not just the indices the latest parse added.
    EXPECT_EQ(data.blocks[2].drawIndexCount, 6);
}

TEST(QXOBJData, DumpShowsLibraryVerticesAndBlocks) {
    QXOBJData model;
    // Three equal corners keep the dump short: one vertex is printed, but its index 0 appears
    // three times. The material values show up where they were stored, "d 0.5" as the fourth
    // number of the ambient colour.
    parseModel(model,
               "mtllib model.mtl\nv 1 2 3\nvn 0 1 0\nvt 0.5 1\nusemtl only\nf 1/1/1 1/1/1 1/1/1\n",
               "newmtl only\nKd 1 0 0\nd 0.5\nNs 10\nmap_Kd skin.png\n");
    testing::internal::CaptureStdout();
    model.print(">");
    const std::string dump = testing::internal::GetCapturedStdout();
    // The text is compared whole, so the prefix on each line, the depth of the tabs and the blanks
    // before line ends are all fixed. Unset file names still print their label.
    const std::string expected = ">OBJ Client Vertex Data Set\n"
                                 ">\tOBJ Client Vertex Data Set\n"
                                 ">\t\tVertex Library: \n"
                                 ">\t\t\tVertex Data: \n"
                                 ">\t\t\t\tVector:\n"
                                 ">\t\t\t\t\t(1, 2, 3, 1) \n"
                                 ">\t\t\tNormal Data: \n"
                                 ">\t\t\t\tVector:\n"
                                 ">\t\t\t\t\t(0, 1, 0, 1) \n"
                                 ">\t\t\tTexture Data: \n"
                                 ">\t\t\t\tVector:\n"
                                 ">\t\t\t\t\t(0.5, 1, 0, 1) \n"
                                 ">\t\tOBJ Vertex Data: \n"
                                 ">\t\t\tOBJ Vertex Data\n"
                                 ">\t\t\t\tVertex\n"
                                 ">\t\t\t\t\tVector:\n"
                                 ">\t\t\t\t\t\t(1, 2, 3, 1) \n"
                                 ">\t\t\t\tNormal\n"
                                 ">\t\t\t\t\tVector:\n"
                                 ">\t\t\t\t\t\t(0, 1, 0, 1) \n"
                                 ">\t\t\t\tTexture\n"
                                 ">\t\t\t\t\tVector:\n"
                                 ">\t\t\t\t\t\t(0.5, 1, 0, 1) \n"
                                 ">\t\tOBJ Vertex Blocks: \n"
                                 ">\t\t\tActive Vertex Block: 0\n"
                                 ">\t\t\tBlock Index: 0\n"
                                 ">\t\t\tOBJ Vertex Block\n"
                                 ">\t\t\t\tOBJ Material Property: \n"
                                 ">\t\t\t\t\tOBJ Material Property\n"
                                 ">\t\t\t\t\t\tMaterial Name: only\n"
                                 ">\t\t\t\t\t\tAmbient Color: \n"
                                 ">\t\t\t\t\t\t\tVector:\n"
                                 ">\t\t\t\t\t\t\t\t(1, 1, 1, 0.5) \n"
                                 ">\t\t\t\t\t\tDiffuse Color: \n"
                                 ">\t\t\t\t\t\t\tVector:\n"
                                 ">\t\t\t\t\t\t\t\t(1, 0, 0, 1) \n"
                                 ">\t\t\t\t\t\tSpecular Color: \n"
                                 ">\t\t\t\t\t\t\tVector:\n"
                                 ">\t\t\t\t\t\t\t\t(1, 1, 1, 1) \n"
                                 ">\t\t\t\t\t\tShininess: 10\n"
                                 ">\t\t\t\t\t\tAmbient File Name: \n"
                                 ">\t\t\t\t\t\tDiffuse File Name: skin.png\n"
                                 ">\t\t\t\t\t\tSpecular File Name: \n"
                                 ">\t\t\t\t\t\tBump Map File Name: \n"
                                 ">\t\t\t\tVertex Draw Indices: \n"
                                 ">\t\t\t\t\t0\n"
                                 ">\t\t\t\t\t0\n"
                                 ">\t\t\t\t\t0\n";
    EXPECT_EQ(dump, expected);

    QXOBJData empty;
    testing::internal::CaptureStdout();
    empty.print("");
    const std::string emptyDump = testing::internal::GetCapturedStdout();
    // Before any material is chosen the active block prints as the largest 32-bit int, a value
    // that cannot be mistaken for block 0.
    EXPECT_NE(emptyDump.find("\t\tActive Vertex Block: 2147483647\n"), std::string::npos);
}
