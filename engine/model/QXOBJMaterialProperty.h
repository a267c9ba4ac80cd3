// One MTL material: three colours, a shininess and the texture file names.
// The diffuse and specular textures are filled when a model read from a file
// is uploaded (QXMaterialTextures); binding a material without one binds the
// library's white texture in its place. The ambient colour's w carries the
// "d" / "Tr" value.
#pragma once

#include <string>

#include "engine/math/QXVec4.h"
#include "engine/render/QXTexture2D.h"

// The uniform locations a material is sent to, taken from a QXProgram.
struct QXOBJMaterialLocations {
    int ambientColor = -1;
    int diffuseColor = -1;
    int specularColor = -1;
    int diffuseTexture = -1;  // sampler on texture unit 0
    int specularTexture = -1; // sampler on texture unit 1
    int normalTexture = -1;   // sampler on texture unit 2; no binding name fills it
};

struct QXOBJMaterialProperty {
    std::string name;
    QXVec4 ambientColor{1.0f, 1.0f, 1.0f, 1.0f};
    QXVec4 diffuseColor{1.0f, 1.0f, 1.0f, 1.0f};
    QXVec4 specularColor{1.0f, 1.0f, 1.0f, 1.0f};
    float shininess = 0.0f; // recorded, never sent
    std::string ambientTextureName;
    std::string diffuseTextureName;
    std::string specularTextureName;
    std::string bumpMapTextureName; // nothing in the game fills it
    QXTexture2D ambientTexture;
    QXTexture2D diffuseTexture;
    QXTexture2D specularTexture;
    QXTexture2D bumpMapTexture;

    // Uploads the three colours and binds the diffuse, specular and bump
    // textures to units 0, 1 and 2. Needs a current GL context.
    void bind(const QXOBJMaterialLocations& locations) const;

    // "OBJ Material Property", then one line per field.
    void print(const std::string& prefix) const;
};
