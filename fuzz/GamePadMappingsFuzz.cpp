// Feeds arbitrary bytes to the game-pad mappings reader as the mappings file the player names
// (--controller-mappings) or leaves beside the program: SDL's game-controller layer reads it as
// the desktop backend has it read the file.
#include <SDL.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started) return 0;
    SDL_GameControllerAddMappingsFromRW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1);
    return 0;
}
