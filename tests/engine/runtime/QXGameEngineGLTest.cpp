// The scene loop driven by a scripted scene: the order of render, input and
// update, successor switching, and shutdown on every path. Events are pushed
// into SDL's real queue, so dispatch goes through the real pollEvents.
#include "engine/runtime/QXGameEngine.h"
#include "engine/runtime/QXInput.h"
#include "engine/runtime/QXScene.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Writes each handler call as text into the log that the scene and the engine also use, so one
// comparison checks the order across all three. The log is borrowed and must outlive this object.
struct RecordingInput : QXInput {
    Log* log;
    explicit RecordingInput(Log* l) : log(l) {}
    void keyUp(int sym) override { log->push_back("keyUp " + std::to_string(sym)); }
    void keyDown(int sym) override { log->push_back("keyDown " + std::to_string(sym)); }
    void quit() override { log->push_back("quit"); }
    void mouseButtonDown(int x, int y, int b) override {
        log->push_back("mouseDown " + std::to_string(x) + " " + std::to_string(y) + " " +
                       std::to_string(b));
    }
    void mouseButtonUp(int x, int y, int b) override {
        log->push_back("mouseUp " + std::to_string(x) + " " + std::to_string(y) + " " +
                       std::to_string(b));
    }
};

// update returns the scripted results in turn (then -1); before its first
// update it pushes the scripted events so they arrive in the next frame.
struct ScriptedScene : QXScene {
    std::string name;
    Log* log;
    RecordingInput recorder;
    std::vector<int> results;
    std::vector<SDL_Event> eventsForSecondFrame;
    bool loadResult = true;
    size_t frame = 0;

    ScriptedScene(std::string n, Log* l) : name(std::move(n)), log(l), recorder(l) {
        // input points at a member of this same object, so a copied scene would still send its
        // events to the original's recorder. Keep scenes in place and pass them by pointer.
        input = &recorder;
    }
    bool load() override {
        log->push_back(name + " load");
        return loadResult;
    }
    int update() override {
        log->push_back(name + " update");
        // By the first update the engine is initialized and this frame's input step is over, so
        // the events wait in SDL's queue until the second frame polls them. The loop copies each
        // event because SDL_PushEvent takes a non-const pointer.
        if (frame == 0)
            for (SDL_Event e : eventsForSecondFrame)
                SDL_PushEvent(&e);
        // Running past the script yields -1, so a script that is too short ends the loop instead
        // of hanging the test.
        int result = frame < results.size() ? results[frame] : -1;
        ++frame;
        return result;
    }
    void render() override { log->push_back(name + " render"); }
    void unload() override { log->push_back(name + " unload"); }
};

// Puts a scripted scene into the real engine and logs the shutdown. The base class still does the
// work, except when failInit makes initialize return before reaching it.
struct TestEngine : QXGameEngine {
    Log* log;
    QXScene* first;
    bool failInit = false;
    TestEngine(Log* l, QXScene* s) : log(l), first(s) {}
    bool initialize(int argc, char** argv) override {
        if (failInit)
            return false;
        bool ok = QXGameEngine::initialize(argc, argv);
        // Set after the base call so that the scripted scene is the one in place when initialize
        // returns, whatever the base did with currentScene.
        currentScene = first;
        return ok;
    }
    void shutdown() override {
        log->push_back("shutdown");
        QXGameEngine::shutdown();
    }
};

// SDL_Event is a union whose members all begin with the type, so both assignments write the same
// byte.
SDL_Event keyEvent(Uint8 type, SDLKey sym) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event buttonEvent(Uint8 type, Uint16 x, Uint16 y, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.button.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    return e;
}

} // namespace

TEST(QXGameEngine, FramesRunRenderInputUpdateAndEndOnNegativeResult) {
    Log log;
    ScriptedScene scene("A", &log);
    // The third result ends the run; the 0 after it would show up as a fourth frame if the loop
    // went on.
    scene.results = {0, 0, -1, 0};
    TestEngine engine(&log, &scene);
    engine.run(0, nullptr);
    Log expected = {"A load",   "A render", "A update", "A render", "A update",
                    "A render", "A update", "shutdown"};
    EXPECT_EQ(log, expected); // no unload when the loop ends by a negative result
}

TEST(QXGameEngine, EventsReachTheirHandlersBetweenRenderAndUpdate) {
    Log log;
    ScriptedScene scene("A", &log);
    // Two frames are needed: the first update queues the events and returns 0, the second frame
    // delivers them and its update ends the loop.
    scene.results = {0, -1};
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 5;
    scene.eventsForSecondFrame = {keyEvent(SDL_KEYDOWN, SDLK_x),
                                  keyEvent(SDL_KEYUP, SDLK_x),
                                  motion,
                                  buttonEvent(SDL_MOUSEBUTTONDOWN, 12, 34, 1),
                                  buttonEvent(SDL_MOUSEBUTTONUP, 56, 78, 3)};
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    quit.quit.type = SDL_QUIT;
    scene.eventsForSecondFrame.push_back(quit);
    TestEngine engine(&log, &scene);
    engine.run(0, nullptr);
    // The events appear in the order they were pushed. The update after "quit" shows that a quit
    // event does not cut its frame short; here the loop ends by the -1.
    Log expected = {"A load",
                    "A render",
                    "A update",
                    "A render",
                    "keyDown " + std::to_string(SDLK_x),
                    "keyUp " + std::to_string(SDLK_x),
                    "mouseDown 12 34 1",
                    "mouseUp 56 78 3",
                    "quit",
                    "A update",
                    "shutdown"};
    EXPECT_EQ(log, expected); // mouse motion reaches no handler
}

TEST(QXGameEngine, PositiveResultSwitchesToTheSuccessor) {
    Log log;
    ScriptedScene a("A", &log), b("B", &log);
    a.results = {7};
    // The positive result is the key into successorScenes, so 7 here must match the 7 in the
    // script above.
    a.successorScenes[7] = &b;
    b.results = {-1};
    TestEngine engine(&log, &a);
    testing::internal::CaptureStdout();
    engine.run(0, nullptr);
    std::string out = testing::internal::GetCapturedStdout();
    // A is unloaded before B is loaded, so the two are never loaded together, and B's first frame
    // starts with a render.
    Log expected = {"A load",   "A render", "A update", "A unload", "B load",
                    "B render", "B update", "shutdown"};
    EXPECT_EQ(log, expected);
    EXPECT_NE(out.find("NEW SCENE LOADED\n"), std::string::npos);
}

TEST(QXGameEngine, LoopEndsWhenTheSceneCannotContinue) {
    struct Case {
        const char* what;
        bool successorLoads;
        bool registerSuccessor;
        Log expected;
    };
    const Case cases[] = {
        {"successor load fails", false, true,
         {"A load", "A render", "A update", "A unload", "B load", "shutdown"}},
        {"result names no successor", true, false,
         {"A load", "A render", "A update", "A unload", "shutdown"}},
    };
    for (const Case& c : cases) {
        Log log;
        ScriptedScene a("A", &log), b("B", &log);
        // The zeros after the 3 would keep A running if the engine fell back to it, and the extra
        // frames would then show in the log.
        a.results = {3, 0, 0};
        b.loadResult = c.successorLoads;
        // Without this entry the result 3 leads nowhere: A is still unloaded, but no load follows
        // and the loop ends.
        if (c.registerSuccessor)
            a.successorScenes[3] = &b;
        TestEngine engine(&log, &a);
        testing::internal::CaptureStdout();
        engine.run(0, nullptr);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(log, c.expected) << c.what;
        // The message belongs to a successful load, so neither case may print it, not even the one
        // where B's load was tried.
        EXPECT_EQ(out.find("NEW SCENE LOADED"), std::string::npos) << c.what;
    }
}

TEST(QXGameEngine, ShutdownRunsWhenStartUpFails) {
    Log log;
    ScriptedScene scene("A", &log);
    scene.loadResult = false;
    TestEngine failedLoad(&log, &scene);
    failedLoad.run(0, nullptr);
    EXPECT_EQ(log, (Log{"A load", "shutdown"})); // no frame runs

    // Both engines write to the same log, so the first run's entries have to go before the second
    // is compared.
    log.clear();
    TestEngine failedInit(&log, &scene);
    failedInit.failInit = true;
    failedInit.run(0, nullptr);
    // No "A load" appears because a failed initialize stops the run before the scene is touched.
    // The base shutdown therefore has to work without this engine's base initialize having run.
    EXPECT_EQ(log, (Log{"shutdown"}));
}
