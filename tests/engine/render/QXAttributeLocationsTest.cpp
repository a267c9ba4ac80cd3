// The attribute location record and the component sizes that lay out a
// vertex buffer: every slot starts unbound, indices outside the six slots
// touch nothing, and only the listed GL types have a size.
#include "engine/render/QXAttributeLocations.h"

#include <gtest/gtest.h>

#include "engine/render/QXVertexAttribute.h"

namespace {

TEST(QXAttributeLocations, SlotsStartUnboundAndIgnoreBadIndices) {
    QXAttributeLocations locations;
    for (int i = 0; i < QXAttributeLocations::slotCount; ++i)
        EXPECT_EQ(locations.get(i), -1);
    locations.set(0, 3);
    locations.set(5, 7);
    locations.set(6, 9);
    locations.set(-1, 9);
    EXPECT_EQ(locations.get(0), 3);
    EXPECT_EQ(locations.get(5), 7);
    EXPECT_EQ(locations.get(6), -1);
    EXPECT_EQ(locations.get(-1), -1);
}

TEST(QXVertexAttribute, ComponentSizesByType) {
    const struct {
        GLenum type;
        int size;
    } cases[] = {{GL_BYTE, 1},         {GL_UNSIGNED_BYTE, 1}, {GL_INT, 4},
                 {GL_UNSIGNED_INT, 4}, {GL_FLOAT, 4},         {GL_DOUBLE, 8},
                 {GL_SHORT, 0},        {GL_HALF_FLOAT, 0},    {GL_UNSIGNED_SHORT, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(componentSize(c.type), c.size) << "type " << c.type;
}

} // namespace
