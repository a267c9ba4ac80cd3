// The start-up benchmark's yardstick (scripts/bench-startup.sh): the least a
// program can do to show a frame the way the game does. It opens SDL and an
// 800 x 600 OpenGL window with the game's flags, clears, swaps once, prints
// the same "startup first-frame <seconds>" line the game prints with
// QX_STARTUP_STAMPS set, and ends. It links SDL and GL only, on purpose:
// everything else the game loads is part of what is measured.
#include <GL/gl.h> // Required for: glClear, glClearColor
#include <SDL.h>

#include <cstdio>  // Required for: std::printf, std::fflush
#include <cstdlib> // Required for: setenv
#include <ctime>   // Required for: clock_gettime

int main(int, char**) {
    setenv("SDL_VIDEODRIVER", "x11", 0);
    if (SDL_Init(SDL_INIT_EVERYTHING) < 0) {
        std::printf("bare window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_WM_SetCaption("Cellbreaker", "Cellbreaker");
    if (SDL_SetVideoMode(800, 600, 32, SDL_OPENGL | SDL_DOUBLEBUF) == nullptr) {
        std::printf("bare window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapBuffers();
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::printf("startup first-frame %lld.%09ld\n", static_cast<long long>(now.tv_sec),
                now.tv_nsec);
    std::fflush(stdout);
    SDL_Quit();
    return 0;
}
