// Cellbreaker's entry point. Command-line arguments are not used; everything
// the game loads is found relative to the working directory.
#include "game/RYGameEngine.h"

#include <SDL.h>

#include <iostream>

int main(int argc, char** argv) {
    std::cout << "HELLO WORLD" << std::endl;
    {
        RYGameEngine engine;
        engine.run(argc, argv);
    }
    return 0;
}
