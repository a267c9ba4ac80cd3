uniform vec4 qx_light;
#define LIGHTS 4
