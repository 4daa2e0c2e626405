#pragma once
// The process-wide store the game's data accessors read and write. The program opens it once
// (Open with DefaultPath) and tests point it at a store of their own (Use). While neither has
// happened, Current is an empty store in memory, so reads give their defaults and nothing breaks.

#include "engine/store/KeyValueStore.h"

#include <filesystem>
#include <string>

namespace engine {

class Store {
public:
    static KeyValueStore& Current();
    // Opens the file as the current store, owned here (a store opened before is closed).
    static KeyValueStore& Open(const std::filesystem::path& file);
    // Makes a store owned by the caller current; null goes back to the one owned here.
    static void Use(KeyValueStore* store);
    // Commits and closes the store owned here; the program calls it at quit.
    static void Close();

    // $XDG_DATA_HOME/<application>/<application>.db, or ~/.local/share/... without it.
    static std::filesystem::path DefaultPath(const std::string& application);
};

}  // namespace engine
