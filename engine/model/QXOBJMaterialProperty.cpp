// Binding and dump of one material; see QXOBJMaterialProperty.h.
#include "engine/model/QXOBJMaterialProperty.h"

#include <iostream> // Required for: std::cout

#include "engine/render/QXLibrary.h"

// Uniform uploads go to the program in use, so the program these locations were taken from has to
// be in use before the call.
void QXOBJMaterialProperty::bind(const QXOBJMaterialLocations& locations) const {
    ambientColor.uploadUniform(locations.ambientColor);
    diffuseColor.uploadUniform(locations.diffuseColor);
    specularColor.uploadUniform(locations.specularColor);
    // Without a file of its own, a material samples white: the lit shaders
    // multiply by the texture either way.
    const QXTexture2D& white = qxLibrary.whiteTexture;
    (diffuseTexture.id != 0 ? diffuseTexture : white).bind(locations.diffuseTexture, 0);
    (specularTexture.id != 0 ? specularTexture : white).bind(locations.specularTexture, 1);
    // Unlike the two textures above, this one has no white fallback: an id of 0 is handed on as it
    // is. The location stays -1 unless a caller sets it, since no binding name fills it.
    bumpMapTexture.bind(locations.normalTexture, 2);
}

// The dump gives the texture file names but not the texture ids, so it cannot tell whether a
// texture was uploaded. The "d" / "Tr" value shows only as the ambient colour's w.
void QXOBJMaterialProperty::print(const std::string& prefix) const {
    // Labels sit one tab past the prefix and colour values two.
    const std::string nested = prefix + "\t\t";
    std::cout << prefix << "OBJ Material Property" << std::endl;
    std::cout << prefix << "\tMaterial Name: " << name << std::endl;
    std::cout << prefix << "\tAmbient Color: " << std::endl;
    ambientColor.print(nested);
    std::cout << prefix << "\tDiffuse Color: " << std::endl;
    diffuseColor.print(nested);
    std::cout << prefix << "\tSpecular Color: " << std::endl;
    specularColor.print(nested);
    std::cout << prefix << "\tShininess: " << shininess << std::endl;
    std::cout << prefix << "\tAmbient File Name: " << ambientTextureName << std::endl;
    std::cout << prefix << "\tDiffuse File Name: " << diffuseTextureName << std::endl;
    std::cout << prefix << "\tSpecular File Name: " << specularTextureName << std::endl;
    std::cout << prefix << "\tBump Map File Name: " << bumpMapTextureName << std::endl;
}
