#version 120
  #include corpus\text_preprocessor\common.glsl
#include corpus\text_preprocessor\self.glsl
#include corpus\text_preprocessor\missing.glsl
#include
#ifdef X
void main() {}
#endif
