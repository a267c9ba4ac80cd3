// The one place where GL object names are generated. Each call makes exactly
// one name; names are never deleted (GL objects live until the process ends).
// Frame and render buffers come from EXT_framebuffer_object through GLEW.
#pragma once

#include <GL/glew.h>

GLuint generateTexture();      // glGenTextures
GLuint generateBuffer();       // glGenBuffers
GLuint generateFrameBuffer();  // glGenFramebuffersEXT
GLuint generateRenderBuffer(); // glGenRenderbuffersEXT
