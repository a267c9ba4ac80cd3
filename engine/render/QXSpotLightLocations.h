// The uniform locations of one entry of a program's "qx_spot_light" array;
// -1 where the program does not use a member (uploads to -1 are ignored).
#pragma once

struct QXSpotLightLocations {
    int changeOfViewProjectionMatrix = -1; // mat4: camera eye space -> light clip space
    int diffuseColor = -1;                 // vec4
    int specularColor = -1;                // vec4
    int shadowMap = -1;                    // sampler2D: the light's blurred two-moment map
    int eyeSpaceLightPosition = -1;        // vec4, the camera's eye space
    int isOn = -1;                         // int: 1 when the light is on and has a shadow pass
};
