#pragma once
// The game pads plugged in, opened through SDL's game-controller layer as they come and closed
// as they go, so that their buttons and sticks arrive as controller events. SDL's built-in
// mappings know the common pads; a mappings file adds others: the one named by the player, else
// "controller-mappings.txt" beside the program when it is there. None comes with the game.

#include <SDL.h>

#include <filesystem>
#include <map>

namespace engine {

class GamePads {
public:
    static constexpr const char* kMappingsBesideProgram = "controller-mappings.txt";

    // Starts SDL's game-controller layer and reads the mappings file (an empty path looks beside
    // the program). Without the layer, or with a file that cannot be read, it logs why and goes on.
    explicit GamePads(const std::filesystem::path& mappingsFile);
    ~GamePads();
    GamePads(const GamePads&) = delete;
    GamePads& operator=(const GamePads&) = delete;

    void Handle(const SDL_Event& event);

private:
    bool started_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> open_;
};

}  // namespace engine
