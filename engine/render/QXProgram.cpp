// Program linking and the binding-name table; see QXProgram.h. The table
// order is the lookup order: the three attributes, then the uniforms, then
// the members of each of the four spot-light entries.
#include "engine/render/QXProgram.h"

#include "engine/render/QXShader.h"

namespace {

// The array's name in the GLSL source. bindNames builds every light name from it, so a spelling
// that differs from the shaders turns all light locations into -1.
const char* const spotLightPrefix = "qx_spot_light";

} // namespace

void QXProgram::addVertexShader(const std::string& path, const std::string& preamble) {
    QXShader* shader = new QXShader(GL_VERTEX_SHADER);
    shader->compile(path, preamble);
    // The shader stays in the list after linking, because the report methods still read its log
    // and statuses from there.
    shaders.push_back(shader);
}

void QXProgram::addFragmentShader(const std::string& path, const std::string& preamble) {
    QXShader* shader = new QXShader(GL_FRAGMENT_SHADER);
    shader->compile(path, preamble);
    shaders.push_back(shader);
}

// Call it after the shaders are added and before bindNames: only shaders attached at this moment
// go into the executable, and id is 0 until now.
void QXProgram::link() {
    id = glCreateProgram();
    for (const QXShader* shader : shaders)
        glAttachShader(id, shader->id);
    // An attribute binding takes effect at the next link, so it has to stand before glLinkProgram.
    glBindAttribLocation(id, 0, "qx_vertex");
    glLinkProgram(id);
}

// Needs a linked program, since GL assigns locations while linking; after another link they may
// differ and have to be read again. GL answers -1 for a name the program lacks or the linker
// dropped, which is why no lookup here needs a check. The -1 passed as index means "no subscript".
void QXProgram::bindNames() {
    vertexLocation = attributeLocation("qx_vertex", -1);
    normalLocation = attributeLocation("qx_normal", -1);
    textureCoordinateLocation = attributeLocation("qx_texture_coordinate", -1);
    lightAmbientColorLocation = uniformLocation("qx_light_ambient_color", -1);
    modelViewProjectionMatrixLocation = uniformLocation("qx_model_view_projection_matrix", -1);
    modelViewMatrixLocation = uniformLocation("qx_model_view_matrix", -1);
    diffuseTextureLocation = uniformLocation("qx_diffuse_texture", -1);
    specularTextureLocation = uniformLocation("qx_specular_texture", -1);
    textureInputLocation = uniformLocation("qx_texture_input", -1);
    colorInputLocation = uniformLocation("qx_color_input", -1);
    ambientColorLocation = uniformLocation("qx_ambient_color", -1);
    diffuseColorLocation = uniformLocation("qx_diffuse_color", -1);
    specularColorLocation = uniformLocation("qx_specular_color", -1);
    for (int i = 0; i < spotLightCount; ++i) {
        // GL gives no location for a whole struct, so each member is asked for by its full name:
        // for i = 2, entry is "qx_spot_light[2]" and the shadow map is looked up as
        // "qx_spot_light[2].shadow_map".
        const std::string entry = std::string(spotLightPrefix) + "[" + std::to_string(i) + "]";
        QXSpotLightLocations& light = spotLights[i];
        light.diffuseColor = uniformLocation(entry + ".diffuse_color", -1);
        light.specularColor = uniformLocation(entry + ".specular_color", -1);
        light.changeOfViewProjectionMatrix =
            uniformLocation(entry + ".change_of_view_projection_matrix", -1);
        light.eyeSpaceLightPosition = uniformLocation(entry + ".eye_space_light_position", -1);
        light.shadowMap = uniformLocation(entry + ".shadow_map", -1);
        light.isOn = uniformLocation(entry + ".is_on", -1);
    }
}

int QXProgram::uniformLocation(const std::string& name, int index) const {
    // Index 0 still adds a subscript: ("a", 0) looks up "a[0]", while ("a", -1) looks up plain
    // "a".
    const std::string full = index >= 0 ? name + "[" + std::to_string(index) + "]" : name;
    return glGetUniformLocation(id, full.c_str());
}

int QXProgram::attributeLocation(const std::string& name, int index) const {
    const std::string full = index >= 0 ? name + "[" + std::to_string(index) + "]" : name;
    return glGetAttribLocation(id, full.c_str());
}

// Call it before uploading uniforms as well as before drawing, since glUniform has no program
// parameter and writes to the current one.
void QXProgram::use() const {
    glUseProgram(id);
}

void QXProgram::printShaderInfoLogs() const {
    for (const QXShader* shader : shaders)
        shader->printInfoLog();
}

void QXProgram::printShaderInfos() const {
    for (const QXShader* shader : shaders)
        shader->printInfo();
}
