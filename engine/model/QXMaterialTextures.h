// The textures MTL files name (map_Kd, map_Ks), loaded when a model read from
// a file is uploaded. A file is named relative to the model's own folder, as
// the MTL file is. Each file is decoded and sent to GL once, with mipmaps,
// and shared by every material that names it; a material whose texture
// coordinates all lie within 0..1 gets the clamped copy, any other the
// repeating one. A file that cannot be loaded is reported once and leaves
// its materials untextured (they sample the library's white texture).
#pragma once

#include <string>

struct QXOBJClientVertexDataSet;
struct QXTexture2D;

// The shared texture of path (a data path), made on first request; null when
// the image cannot be loaded. Needs a current GL context.
const QXTexture2D* materialTexture(const std::string& path, bool clamp);

// Fills the diffuse and specular textures of every block's material in set
// from the names its MTL gave, relative to context (the model's folder).
void loadMaterialTextures(QXOBJClientVertexDataSet& set, const std::string& context);

// Image files decoded for materials since start-up (a test reads it).
long long materialTextureDecodes();
