// Name generators; see QXGLNames.h.
#include "engine/render/QXGLNames.h"

GLuint generateTexture() {
    // Preset to 0, GL's "no object" name, which is returned if glGenTextures writes nothing.
    GLuint name = 0;
    glGenTextures(1, &name);
    return name;
}

GLuint generateBuffer() {
    GLuint name = 0;
    glGenBuffers(1, &name);
    return name;
}

GLuint generateFrameBuffer() {
    GLuint name = 0;
    // GLEW must have loaded this entry point first.
    glGenFramebuffersEXT(1, &name);
    return name;
}

GLuint generateRenderBuffer() {
    GLuint name = 0;
    glGenRenderbuffersEXT(1, &name);
    return name;
}
