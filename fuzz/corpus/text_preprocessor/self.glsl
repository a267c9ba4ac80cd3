// includes itself
#include corpus\text_preprocessor\self.glsl
void helper() {}