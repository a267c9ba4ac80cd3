// A scene is what the engine loop drives: load once when it becomes current,
// then render and update once per frame. update's result steers the loop:
// negative quits, 0 stays, positive names a successor in successorScenes.
// Scenes are never destroyed by the engine; they live until the process ends.
#pragma once

#include <map>

struct QXInput;

struct QXScene {
    std::map<int, QXScene*> successorScenes; // not owned
    QXInput* input = nullptr; // set by the derived scene before it becomes current; not owned

    virtual bool load();
    virtual int update();
    virtual void render(); // a derived scene draws its passes and swaps itself
    virtual void unload(); // only when left for a successor
    virtual ~QXScene() = default;
};
