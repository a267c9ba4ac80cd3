// One material's index list; see QXOBJVertexBlock.h.
#include "engine/model/QXOBJVertexBlock.h"

#include <algorithm> // Required for: std::copy
#include <iostream>  // Required for: std::cout

// drawIndices is a snapshot: after indices changes, call this again before drawing. The reset
// frees the former array, so pointers taken from it earlier dangle.
void QXOBJVertexBlock::finish() {
    drawIndexCount = static_cast<int32_t>(indices.size());
    drawIndices.reset(new uint32_t[indices.size()]);
    // Each index turns unsigned here, so a -1 would become 4294967295.
    std::copy(indices.begin(), indices.end(), drawIndices.get());
}

void QXOBJVertexBlock::print(const std::string& prefix) const {
    std::cout << prefix << "OBJ Vertex Block" << std::endl;
    std::cout << prefix << "\tOBJ Material Property: " << std::endl;
    material.print(prefix + "\t\t");
    std::cout << prefix << "\tVertex Draw Indices: " << std::endl;
    // Reads indices, not drawIndices, so the dump also works before finish().
    for (int32_t index : indices)
        std::cout << prefix << "\t\t" << index << '\n';
    std::cout.flush();
}
