/*
 * Keeps an open SDL controller for each connected pad, keyed by its joystick instance id. Mappings
 * are read once, when the controller layer starts; after that Handle needs SDL's events, since the
 * added and removed ones open and close the pads. When the layer does not start, started_ stays
 * false and Handle does nothing.
 */
#include "engine/backend/sdl/GamePads.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::filesystem::path BesideProgram() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path file = std::filesystem::path(base) / GamePads::kMappingsBesideProgram;
    SDL_free(base);
    return file;
}

void AddMappings(const std::filesystem::path& named) {
    const std::filesystem::path file = named.empty() ? BesideProgram() : named;
    std::error_code ec;
    // With the error code a path that cannot be examined counts as no file instead of throwing; so
    // does the empty path from BesideProgram.
    if (!std::filesystem::is_regular_file(file, ec)) {
        if (!named.empty()) Log::Warning("no game-pad mappings file at " + file.string());
        return;
    }
    const int added = SDL_GameControllerAddMappingsFromFile(file.c_str());
    if (added < 0)
        Log::Warning("game-pad mappings in " + file.string() + " cannot be read: " + SDL_GetError());
    else
        Log::Info(std::to_string(added) + " game-pad mappings from " + file.string());
}

}  // namespace

GamePads::GamePads(const std::filesystem::path& mappingsFile) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Info(std::string("no game pads: ") + SDL_GetError());
        return;
    }
    started_ = true;
    AddMappings(mappingsFile);
}

GamePads::~GamePads() {
    for (auto& [id, pad] : open_) SDL_GameControllerClose(pad);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamePads::Handle(const SDL_Event& event) {
    if (!started_) return;
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // In an added event `which` is a device index, but in a removed event it is the instance
        // id, so the map is keyed by the id.
        SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which);
        if (!pad) {
            Log::Warning(std::string("a game pad cannot be opened: ") + SDL_GetError());
            return;
        }
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        // SDL counts repeated opens of one pad, so this close drops the extra one and leaves the
        // first open.
        if (!open_.emplace(id, pad).second) {
            SDL_GameControllerClose(pad);
            return;
        }
        const char* name = SDL_GameControllerName(pad);
        Log::Info(std::string("game pad connected: ") + (name ? name : "(no name)"));
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        if (const auto found = open_.find(event.cdevice.which); found != open_.end()) {
            SDL_GameControllerClose(found->second);
            open_.erase(found);
        }
    }
}

}  // namespace engine
