// A scene is what the engine loop drives: load once when it becomes current,
// then render and update once per frame. update's result steers the loop:
// negative quits, 0 stays, positive names a successor in successorScenes.
// Scenes are never destroyed by the engine; they live until the process ends.
// Lighting is the scene's: an ambient colour and four spot lights, which
// bindLights sends to every program that draws lit geometry.
#pragma once

#include <map>

#include "engine/math/QXVec4.h"
#include "engine/render/QXSpotLight.h"

struct QXInput;
struct QXProgram;
struct QXTransformations;

struct QXScene {
    std::map<int, QXScene*> successorScenes; // not owned
    QXInput* input = nullptr; // set by the derived scene before it becomes current; not owned
    QXVec4 lightAmbientColor{0.0f, 0.0f, 0.0f, 1.0f}; // to "qx_light_ambient_color"
    QXSpotLight spotLights[4];

    virtual bool load();
    virtual int update();
    virtual void render(); // a derived scene draws its passes and swaps itself
    virtual void unload(); // only when left for a successor
    virtual ~QXScene() = default;

    // The ambient colour, then spot lights 0 to 3, to program (current), as
    // seen from the camera of cameraTransformations.
    void bindLights(QXProgram& program, const QXTransformations& cameraTransformations);
};
