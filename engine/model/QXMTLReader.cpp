// MTL keyword lines; see QXMTLReader.h. Unknown keywords, comments and empty
// lines are ignored without a message, as OBJ exporters write many we do not use.
#include "engine/model/QXMTLReader.h"

#include <iostream> // Required for: std::cout

#include "engine/model/QXOBJLineScanner.h"

void QXMTLReader::readLine(std::string line) {
    QXOBJLineScanner scanner(line);
    const std::string_view keyword = scanner.nextToken();
    if (keyword.empty()) return;
    if (keyword == "newmtl") {
        // This reference holds only until the vector next grows, so the current material is
        // remembered across lines as an index instead.
        QXOBJMaterialProperty& material = materials.emplace_back();
        material.name = std::string(scanner.restOfLine());
        // Taken after the append, so the first material gets index 0.
        currentMaterial = static_cast<int32_t>(materials.size()) - 1;
        return;
    }
    // Tested before the current material is looked at, so that comments and unknown keywords do
    // not add to skippedLines. A keyword added to the chain below must be listed here too, or its
    // lines return early.
    const bool known = keyword == "Ka" || keyword == "Kd" || keyword == "Ks" || keyword == "Ns" ||
                       keyword == "d" || keyword == "Tr" || keyword == "map_Ka" ||
                       keyword == "map_Kd" || keyword == "map_Ks";
    if (!known) return;
    // Covers the -1 held before the first "newmtl" and also an index past the end, since both
    // members are open to change from outside. The sign is tested first because -1 cast to size_t
    // would be a huge value.
    if (currentMaterial < 0 || static_cast<size_t>(currentMaterial) >= materials.size()) {
        skippedLines += 1;
        return;
    }
    QXOBJMaterialProperty& material = materials[currentMaterial];
    if (keyword == "Ka")
        material.ambientColor = QXOBJLineScanner::toTuple(scanner.restOfLine());
    else if (keyword == "Kd")
        material.diffuseColor = QXOBJLineScanner::toTuple(scanner.restOfLine());
    else if (keyword == "Ks")
        material.specularColor = QXOBJLineScanner::toTuple(scanner.restOfLine());
    else if (keyword == "Ns")
        material.shininess = QXOBJLineScanner::toFloat(scanner.nextToken());
    else if (keyword == "d" || keyword == "Tr")
        material.ambientColor.w = QXOBJLineScanner::toFloat(scanner.nextToken());
    else if (keyword == "map_Ka")
        material.ambientTextureName = std::string(scanner.restOfLine());
    else if (keyword == "map_Kd")
        material.diffuseTextureName = std::string(scanner.nextToken());
    else if (keyword == "map_Ks")
        material.specularTextureName = std::string(scanner.nextToken());
}

void QXMTLReader::print(std::string prefix) {
    std::cout << prefix << "MTL Reader" << std::endl;
    // Materials appear in the order currentMaterial indexes them; skippedLines is not part of the
    // output.
    for (const QXOBJMaterialProperty& material : materials)
        material.print(prefix + "\t");
}
