// Vertex buffers against real OpenGL: the non-interleaved layout, partial
// updates landing in the right block (checked in the GL buffer itself), and
// attribute arrays enabled only where a location is given.
#include "engine/render/QXVertexBuffer.h"

#include <GL/glew.h>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

#include "tests/support/TestWindow.h"

namespace {

// Attributes (3 floats), (3 floats), (2 floats) for 4 vertices, zero-filled.
QXVertexBuffer makeBuffer() {
    QXVertexBuffer buffer;
    EXPECT_EQ(buffer.addAttribute(3, GL_FLOAT), 0);
    EXPECT_EQ(buffer.addAttribute(3, GL_FLOAT), 1);
    EXPECT_EQ(buffer.addAttribute(2, GL_FLOAT), 2);
    // allocate takes no byte count, so this vector must cover what the attributes add up to: (12 +
    // 12 + 8) bytes for each of 4 vertices is 128. A new attribute or vertex here needs a larger
    // vector, or allocate would read past its end.
    const std::vector<unsigned char> zeros(128, 0);
    buffer.allocate(4, zeros.data(), GL_STATIC_DRAW);
    return buffer;
}

// Reads the bytes back from GL, not from any copy on the CPU side, so a comparison with the result
// checks what was really uploaded. It needs a current GL context and leaves the buffer bound to
// GL_ARRAY_BUFFER.
std::vector<unsigned char> bufferBytes(const QXVertexBuffer& buffer) {
    std::vector<unsigned char> bytes(static_cast<size_t>(buffer.size));
    glBindBuffer(GL_ARRAY_BUFFER, buffer.id);
    glGetBufferSubData(GL_ARRAY_BUFFER, 0, buffer.size, bytes.data());
    return bytes;
}

TEST(QXVertexBufferGL, BlocksFollowEachOtherInDeclarationOrder) {
    ASSERT_TRUE(cellbreaker::test::openTestWindow());
    QXVertexBuffer buffer = makeBuffer();
    EXPECT_EQ(buffer.stride, 32);
    EXPECT_EQ(buffer.size, 128);
    EXPECT_EQ(buffer.attributeCount, 3);
    EXPECT_EQ(buffer.vertexCount, 4);
    EXPECT_EQ(buffer.attributes[0].offset, 0);
    // Each block holds one attribute for all 4 vertices: the first takes 4 * 12 = 48 bytes, the
    // second ends at 96, and the last adds 4 * 8 to reach 128.
    EXPECT_EQ(buffer.attributes[1].offset, 48);
    EXPECT_EQ(buffer.attributes[2].offset, 96);
    EXPECT_EQ(buffer.attributes[2].bytesPerVertex, 8);
    GLint size = 0;
    glBindBuffer(GL_ARRAY_BUFFER, buffer.id);
    glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
    EXPECT_EQ(size, 128);
}

TEST(QXVertexBufferGL, UpdateWritesOnlyTheNamedVertices) {
    ASSERT_TRUE(cellbreaker::test::openTestWindow());
    QXVertexBuffer buffer = makeBuffer();
    const float normal[3] = {1.0f, 2.0f, 3.0f};
    buffer.update(1, 2, 1, normal);
    std::vector<unsigned char> expected(128, 0);
    // Attribute 1 starts at byte 48 and vertex 2 lies 2 * 12 bytes into it, which gives 72. With
    // interleaved vertices the same value would sit at 2 * 32 + 12 = 76.
    std::memcpy(expected.data() + 72, normal, 12);
    EXPECT_EQ(bufferBytes(buffer), expected);

    // Ranges outside an attribute's block are refused instead of spilling
    // into the next block.
    const float spill[6] = {9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f};
    testing::internal::CaptureStdout();
    // Vertices 3 and 4 would cover bytes 84 to 108, past the block's end at 96. The next two calls
    // give a negative first vertex and an attribute index that was never added.
    buffer.update(1, 3, 2, spill);
    buffer.update(0, -1, 1, spill);
    buffer.update(3, 0, 1, spill);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("QXVertexBuffer::update"), std::string::npos);
    // The search above is satisfied by a single message, so this comparison is what shows that
    // none of the three calls wrote anything.
    EXPECT_EQ(bufferBytes(buffer), expected);
}

TEST(QXVertexBufferGL, OnlyAttributesWithALocationAreEnabled) {
    ASSERT_TRUE(cellbreaker::test::openTestWindow());
    QXVertexBuffer buffer = makeBuffer();
    // Enabled arrays are context state that outlives a buffer, so they are cleared first; a
    // leftover one would break the GL_FALSE rows below.
    for (GLuint i = 0; i < 4; ++i)
        glDisableVertexAttribArray(i);
    QXAttributeLocations locations;
    // Locations differ from attribute indices on purpose: attribute 0 goes to 3 and attribute 2 to
    // 1, so mixing up index and location would show in size and offset.
    locations.set(0, 3);
    locations.set(2, 1); // attribute 1 keeps -1
    buffer.bindAttributes(locations);
    const struct {
        GLuint location;
        GLint enabled, size;
        GLintptr offset;
    } expected[] = {
        {0, GL_FALSE, 0, 0}, {1, GL_TRUE, 2, 96}, {2, GL_FALSE, 0, 0}, {3, GL_TRUE, 3, 0}};
    for (const auto& e : expected) {
        GLint enabled = -1;
        glGetVertexAttribiv(e.location, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        EXPECT_EQ(enabled, e.enabled) << "location " << e.location;
        if (!e.enabled) continue;
        GLint size = 0, binding = 0, stride = -1;
        void* pointer = nullptr;
        glGetVertexAttribiv(e.location, GL_VERTEX_ATTRIB_ARRAY_SIZE, &size);
        glGetVertexAttribiv(e.location, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &binding);
        glGetVertexAttribiv(e.location, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &stride);
        glGetVertexAttribPointerv(e.location, GL_VERTEX_ATTRIB_ARRAY_POINTER, &pointer);
        EXPECT_EQ(size, e.size) << "location " << e.location;
        EXPECT_EQ(binding, static_cast<GLint>(buffer.id)) << "location " << e.location;
        // To GL a stride of 0 means tightly packed, which fits separate blocks; buffer.stride, 32
        // here, is the sum over all attributes and would skip data.
        EXPECT_EQ(stride, 0) << "location " << e.location;
        EXPECT_EQ(reinterpret_cast<GLintptr>(pointer), e.offset) << "location " << e.location;
    }
    glDisableVertexAttribArray(1);
    glDisableVertexAttribArray(3);
}

TEST(QXVertexBufferGL, RefusesASeventhAttributeAndUnsizedTypes) {
    QXVertexBuffer buffer;
    testing::internal::CaptureStdout();
    // A refused type must not use up a slot, which the loop proves by getting indices 0 to 5
    // afterwards.
    EXPECT_EQ(buffer.addAttribute(2, GL_SHORT), -1);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(buffer.addAttribute(1, GL_UNSIGNED_BYTE), i);
    EXPECT_EQ(buffer.addAttribute(1, GL_FLOAT), -1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(buffer.attributeCount, 6);
    // Six attributes of one byte each; had the refused float been counted, the stride would be 10.
    EXPECT_EQ(buffer.stride, 6);
}

} // namespace
