#include corpus\text_preprocessor\common.glsl
nested
