// Material texture loading and its cache; see QXMaterialTextures.h. The cache
// holds one texture per file and wrapping for the life of the process, as
// every GL name in the engine does; levels reuse the same few files.
#include "engine/model/QXMaterialTextures.h"

#include <map>
#include <utility>

#include "engine/model/QXOBJClientVertexDataSet.h"
#include "engine/render/QXLibrary.h"
#include "engine/render/QXTexture2D.h"

namespace {

// Path and clamp -> the texture, null for a file that failed (so its console
// line is printed once, not once per model).
std::map<std::pair<std::string, bool>, const QXTexture2D*> cache;
long long decodes = 0;

// True when every texture coordinate the block's faces use lies in 0..1:
// such a material covers its image once, and clamping keeps the filter from
// blending in the opposite edge.
bool staysInsideImage(const QXOBJClientVertexDataSet& set, const QXOBJVertexBlock& block) {
    for (int32_t index : block.indices) {
        if (index < 0 || static_cast<size_t>(index) >= set.vertices.size()) continue;
        const QXVec4& t = set.vertices[static_cast<size_t>(index)].textureCoordinate;
        if (!(t.x >= 0.0f && t.x <= 1.0f && t.y >= 0.0f && t.y <= 1.0f)) return false;
    }
    return true;
}

void fill(QXTexture2D& texture, const std::string& name, const std::string& context, bool clamp) {
    if (name.empty() || texture.id != 0) return;
    const QXTexture2D* shared = materialTexture(context + name, clamp);
    if (shared != nullptr) texture = *shared;
}

} // namespace

const QXTexture2D* materialTexture(const std::string& path, bool clamp) {
    const auto key = std::make_pair(path, clamp);
    const auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    auto* texture = new QXTexture2D;
    ++decodes;
    texture->loadImage(path, clamp ? &qxLibrary.mipmapClampParameters
                                   : &qxLibrary.mipmapRepeatParameters);
    if (texture->id == 0) {
        delete texture;
        texture = nullptr;
    } else {
        texture->generateMipmaps();
    }
    cache[key] = texture;
    return texture;
}

void loadMaterialTextures(QXOBJClientVertexDataSet& set, const std::string& context) {
    for (QXOBJVertexBlock& block : set.blocks) {
        QXOBJMaterialProperty& material = block.material;
        if (material.diffuseTextureName.empty() && material.specularTextureName.empty()) continue;
        const bool clamp = staysInsideImage(set, block);
        fill(material.diffuseTexture, material.diffuseTextureName, context, clamp);
        fill(material.specularTexture, material.specularTextureName, context, clamp);
    }
}

long long materialTextureDecodes() {
    return decodes;
}
