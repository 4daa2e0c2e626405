/*
 * Picks the store that callers get: the one set with Use while that pointer is not null, else the
 * owned one. Open and Close act on the owned store; Open also clears the pointer, while Close
 * leaves it set.
 */
#include "engine/store/Store.h"

#include <cstdlib>

namespace engine {

namespace {

struct StoreState {
    KeyValueStore owned;
    KeyValueStore* used = nullptr;
};

// Never destroyed: the program closes the store itself at quit, while the log still exists.
StoreState& State() {
    static StoreState* const state = new StoreState;
    return *state;
}

}  // namespace

KeyValueStore& Store::Current() { return State().used ? *State().used : State().owned; }

KeyValueStore& Store::Open(const std::filesystem::path& file) {
    State().used = nullptr;
    State().owned.Open(file);
    return State().owned;
}

void Store::Use(KeyValueStore* store) { State().used = store; }

void Store::Close() { State().owned.Close(); }

std::filesystem::path Store::DefaultPath(const std::string& application) {
    std::filesystem::path folder;
    // An empty variable counts as unset. With neither variable, "football" gives
    // ./.local/share/football/football.db.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        folder = xdg;
    } else {
        const char* home = std::getenv("HOME");
        folder = std::filesystem::path(home && *home ? home : ".") / ".local" / "share";
    }
    return folder / application / (application + ".db");
}

}  // namespace engine
