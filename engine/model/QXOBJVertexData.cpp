// Dump of one model vertex; see QXOBJVertexData.h.
#include "engine/model/QXOBJVertexData.h"

#include <iostream> // Required for: std::cout

void QXOBJVertexData::print(const std::string& prefix) const {
    const std::string nested = prefix + "\t\t";
    std::cout << prefix << "OBJ Vertex Data" << std::endl;
    std::cout << prefix << "\tVertex" << std::endl;
    position.print(nested);
    std::cout << prefix << "\tNormal" << std::endl;
    normal.print(nested);
    std::cout << prefix << "\tTexture" << std::endl;
    textureCoordinate.print(nested);
}
