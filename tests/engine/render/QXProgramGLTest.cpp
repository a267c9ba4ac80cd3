// Programs against real OpenGL, compiled from real files: the binding-name
// table (spot-light members only where a shader uses them, no name for the
// normal texture), "qx_vertex" fixed at attribute 0, indexed lookups, line
// ends and includes reaching the compiler, and the console report texts.
#include "engine/render/QXProgram.h"

#include <GL/glew.h>
#include <gtest/gtest.h>
#include <string>

#include "engine/render/QXShader.h"
#include "tests/engine/render/RenderTestSupport.h"

using cellbreaker::test::ScratchFiles;

namespace {

// Declares the texture coordinate before the position: without the explicit
// binding, Mesa would give qx_texture_coordinate location 0.
const char* screenLikeVertexShader = "#version 120\n"
                                     "attribute vec2 qx_texture_coordinate;\n"
                                     "attribute vec2 qx_vertex;\n"
                                     "uniform vec4 qx_color_input;\n"
                                     "uniform vec4 offsets[3];\n"
                                     "varying vec2 coordinate;\n"
                                     "void main() {\n"
                                     "    coordinate = qx_texture_coordinate;\n"
                                     "    gl_Position = vec4(qx_vertex, 0.0, 1.0) + offsets[2];\n"
                                     "}\n";
// Both stages declare qx_color_input with the same type, so the linked program has one uniform of
// that name. Using it and the sampler here keeps them active; a uniform that no stage uses may be
// dropped and then has location -1.
const char* screenLikeFragmentShader =
    "#version 120\n"
    "uniform sampler2D qx_texture_input;\n"
    "uniform vec4 qx_color_input;\n"
    "varying vec2 coordinate;\n"
    "void main() { gl_FragColor = texture2D(qx_texture_input, coordinate) * qx_color_input; }\n";

// Needs a current GL context. The program comes back even when a shader fails to compile or the
// link fails, so a test that depends on a good program checks that itself. The caller owns the
// result and deletes it.
QXProgram* buildProgram(ScratchFiles& folder, const std::string& vertex,
                        const std::string& fragment) {
    QXProgram* program = new QXProgram;
    // The vertex shader is added first, and the tests rely on that order: they read shaders[0] as
    // the vertex shader and shaders[1] as the fragment shader.
    program->addVertexShader(folder.write("test.vs", vertex));
    program->addFragmentShader(folder.write("test.fs", fragment));
    program->link();
    // Has to come after link, because GL assigns uniform and attribute locations when it links.
    program->bindNames();
    return program;
}

GLint linkStatus(const QXProgram& program) {
    // Starting from 0, which equals GL_FALSE, makes a query that writes nothing count as not
    // linked.
    GLint linked = 0;
    glGetProgramiv(program.id, GL_LINK_STATUS, &linked);
    return linked;
}

// The caller walks six ints from this member, so the record has to keep them adjacent with this
// one in front.
const int* spotLightFields(const QXSpotLightLocations& light) {
    return &light.changeOfViewProjectionMatrix;
}

TEST(QXProgramGL, ProgramWithoutSpotLightsKeepsAllTheirLocationsUnset) {
    // The window comes first because every later GL call needs its context; the assertion ends the
    // test if it cannot be opened.
    ASSERT_TRUE(cellbreaker::test::openTestWindow());
    ScratchFiles folder;
    QXProgram* program = buildProgram(folder, screenLikeVertexShader, screenLikeFragmentShader);
    ASSERT_EQ(linkStatus(*program), GL_TRUE);
    EXPECT_EQ(program->vertexLocation, 0);
    // At least 1, since location 0 is already taken by qx_vertex even though the shader declares
    // the texture coordinate before it.
    EXPECT_GE(program->textureCoordinateLocation, 1);
    EXPECT_GE(program->textureInputLocation, 0);
    EXPECT_GE(program->colorInputLocation, 0);
    // Neither shader declares these names, and -1 is GL's answer for a name that is not active in
    // the program.
    EXPECT_EQ(program->normalLocation, -1);
    EXPECT_EQ(program->modelViewMatrixLocation, -1);
    EXPECT_EQ(program->lightAmbientColorLocation, -1);
    EXPECT_EQ(program->normalTextureLocation, -1);
    for (const QXSpotLightLocations& light : program->spotLights)
        for (int field = 0; field < 6; ++field)
            EXPECT_EQ(spotLightFields(light)[field], -1);
    delete program; // tests only: the game keeps every program
}

TEST(QXProgramGL, IndexedLookupsAppendTheIndexInBrackets) {
    ASSERT_TRUE(cellbreaker::test::openTestWindow());
    ScratchFiles folder;
    QXProgram* program = buildProgram(folder, screenLikeVertexShader, screenLikeFragmentShader);
    // The expected location is asked of GL directly, since its number is the driver's choice. It
    // must not be -1, or the comparison below would also pass when both lookups failed. The vertex
    // shader reads offsets[2], which keeps that element active.
    const int element2 = glGetUniformLocation(program->id, "offsets[2]");
    ASSERT_NE(element2, -1);
    EXPECT_EQ(program->uniformLocation("offsets", 2), element2);
    // Index -1 asks for the plain name without brackets, for uniforms and attributes alike.
    EXPECT_EQ(program->uniformLocation("qx_color_input", -1), program->colorInputLocation);
    // The array has three elements, so "offsets[7]" does not exist and the lookup gives -1 instead
    // of a neighbouring location.
    EXPECT_EQ(program->uniformLocation("offsets", 7), -1);
    EXPECT_EQ(program->attributeLocation("qx_vertex", -1), 0);
    delete program;
}

TEST(QXProgramGL, EveryLineReachesTheCompilerAsALineAndIncludesAreExpanded) {
    ASSERT_TRUE(cellbreaker::test::openTestWindow());
    ScratchFiles folder;
    // Joined end to end, the line comment would swallow main and the #define
    // its use; the include supplies the function main calls.
    const std::string included = folder.write("colour.glsl", "// shared by the test shaders\n"
                                                             "vec4 colour() { return TINT; }\n");
    // TINT is defined above the include because the included function uses it; the macro has to
    // exist by the time the compiler reaches that text.
    const std::string fragment = "#version 120\n"
                                 "#define TINT vec4(1.0, 0.5, 0.25, 1.0)\n"
                                 "#include " +
                                 included +
                                 "\n"
                                 "// the line comment ends here\n"
                                 "void main() { gl_FragColor = colour(); }\n";
    QXProgram* program = buildProgram(folder, screenLikeVertexShader, fragment);
    GLint compiled = 0;
    glGetShaderiv(program->shaders[1]->id, GL_COMPILE_STATUS, &compiled);
    EXPECT_EQ(compiled, GL_TRUE);
    EXPECT_EQ(linkStatus(*program), GL_TRUE);
    // Each file's final line feed yields one more, empty line: 5 + 3 from the include.
    ASSERT_EQ(program->shaders[1]->lines.size(), 8u);
    // Index 2 is where the #include stood, after #version and #define: the directive itself is
    // gone and the included lines take its place, at indices 2 to 4.
    EXPECT_EQ(program->shaders[1]->lines[2], "// shared by the test shaders");
    delete program;
}

TEST(QXProgramGL, ShaderReportsNameTypeAndStatus) {
    ASSERT_TRUE(cellbreaker::test::openTestWindow());
    ScratchFiles folder;
    // The second line is no valid GLSL, so the fragment shader fails while the vertex shader
    // compiles, and one program shows both status texts.
    QXProgram* program = buildProgram(folder, screenLikeVertexShader, "#version 120\nnot glsl\n");
    // Capturing starts only after the build, so anything printed while compiling or linking stays
    // out of the exact comparison.
    testing::internal::CaptureStdout();
    program->printShaderInfos();
    const std::string infos = testing::internal::GetCapturedStdout();
    const std::string rule(100, '-'), marker(100, '0');
    const std::string frame = rule + "\n" + marker + "\n" + rule + "\n";
    const std::string vertexId = std::to_string(program->shaders[0]->id);
    const std::string fragmentId = std::to_string(program->shaders[1]->id);
    // The whole output is compared, which also fixes the order of the two reports and the blank
    // lines between them.
    EXPECT_EQ(infos, "\n" + frame + "PRINTING SHADER INFO FOR " + vertexId +
                         "\n\nSHADER TYPE: VERTEX SHADER\nDELETE TYPE: NOT DELETED\n"
                         "COMPILE TYPE: SUCCESSFULLY COMPILED\n\n" +
                         frame + "\n" + "\n" + frame + "PRINTING SHADER INFO FOR " + fragmentId +
                         "\n\nSHADER TYPE: FRAGMENT SHADER\nDELETE TYPE: NOT DELETED\n"
                         "COMPILE TYPE: NOT SUCCESSFULLY COMPILED\n\n" +
                         frame + "\n");

    testing::internal::CaptureStdout();
    program->shaders[1]->printInfoLog();
    const std::string log = testing::internal::GetCapturedStdout();
    GLint length = 0;
    // The length is read from GL because the log's wording, and so its size, depends on the
    // driver. The failed compile is what makes it non-empty.
    glGetShaderiv(program->shaders[1]->id, GL_INFO_LOG_LENGTH, &length);
    EXPECT_GT(length, 0);
    const std::string head = "\n" + frame + "SHADER INFO LOG FOR SHADER : " + fragmentId +
                             "\n\nLENGTH : " + std::to_string(length) + "\n\n" + rule + "\n";
    // Only the start and the end of the log are compared; the driver's own message lies between
    // them.
    EXPECT_EQ(log.substr(0, head.size()), head);
    // The tail is the rule (100 characters), two line feeds, the frame (three lines of 101, so
    // 303) and a last line feed: 406 characters in all, where the 3 counts the line feeds outside
    // the frame.
    EXPECT_EQ(log.substr(log.size() - (rule.size() + 3 + frame.size())),
              rule + "\n\n" + frame + "\n");
    delete program;
}

TEST(QXProgramGL, ProgramReportListsStatusesAttributesAndUniforms) {
    ASSERT_TRUE(cellbreaker::test::openTestWindow());
    ScratchFiles folder;
    const std::string vertex = "#version 120\n"
                               "attribute vec3 qx_vertex;\n"
                               "uniform mat4 qx_model_view_projection_matrix;\n"
                               "void main() { gl_Position = qx_model_view_projection_matrix * "
                               "vec4(qx_vertex, 1.0); }\n";
    // A constant coordinate samples the texture without a varying, so qx_vertex stays the only
    // attribute the shaders declare.
    const std::string fragment = "#version 120\n"
                                 "uniform sampler2D qx_texture_input;\n"
                                 "void main() { gl_FragColor = texture2D(qx_texture_input, "
                                 "vec2(0.5)); }\n";
    QXProgram* program = buildProgram(folder, vertex, fragment);
    testing::internal::CaptureStdout();
    program->printInfo();
    const std::string info = testing::internal::GetCapturedStdout();
    // The pieces are separate because GL does not promise the order in which it lists uniforms.
    // Validation reads as unsuccessful since linking alone does not validate a program, and the
    // sampler's type is one the report prints as unrecognized.
    const std::string expectedLines[] = {
        "PRINTING PROGRAM INFO FOR " + std::to_string(program->id) + "\n\n",
        "DELETE STATUS: NOT DELETED\nLINK STATUS: SUCCESSFULLY LINKED\n"
        "VALIDATE STATUS: NOT SUCCESSFULLY VALIDATED\n\nATTRIBUTE INFORMATION : \n\n",
        "ATTRIBUTE NAME: qx_vertex\n\tSIZE: 1\n\tGL TYPE: GL FLOAT VEC 3\n",
        "\nUNIFORM INFORMATION: \n\n",
        "UNIFORM NAME: qx_model_view_projection_matrix\n\tSIZE: 1\n\tGL TYPE: GL MAT 4\n",
        "UNIFORM NAME: qx_texture_input\n\tSIZE: 1\n\tGL TYPE: UNRECOGNIZED TYPE\n"};
    // Each piece is searched from the start of the report, so their order is not checked; a
    // failure prints the missing piece and the full report.
    for (const std::string& expected : expectedLines)
        EXPECT_NE(info.find(expected), std::string::npos) << expected << "\nin\n" << info;
    delete program;
}

} // namespace
