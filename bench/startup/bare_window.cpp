// The floor for start-up and for a frame: a bare SDL program that opens a window like the
// game's and presents one frame and exits (scripts/measure-startup times the game's first title
// frame against it), or, given SECONDS, presents a cleared frame 60 times a second for that long
// and prints how much of a core it took (scripts/measure-screens).
#include <sys/resource.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return 1;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 122, 74, 40, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (seconds > 0) {
        const double frequency = double(SDL_GetPerformanceFrequency());
        const Uint64 start = SDL_GetPerformanceCounter();
        const double cpu = CpuSeconds();
        int presents = 0;
        double elapsed = 0;
        for (; elapsed < seconds; elapsed = double(SDL_GetPerformanceCounter() - start) / frequency) {
            while (SDL_PollEvent(&event)) {
            }
            SDL_SetRenderDrawColor(renderer, Uint8(presents % 256), 74, 40, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
            ++presents;
            // Whatever vertical sync does, the next frame is due a sixtieth after this one.
            const double next = double(presents) / 60.0 - double(SDL_GetPerformanceCounter() - start) / frequency;
            if (next > 0) SDL_Delay(Uint32(next * 1000));
        }
        std::printf("bare cpu=%.1f%% presents=%.1f/s\n", 100.0 * (CpuSeconds() - cpu) / elapsed, presents / elapsed);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
