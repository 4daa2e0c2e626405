/*
 * Renames a damaged store and its journals to a free name beside it. MoveDamagedStoreAside settles
 * on a name that is free for the whole group before it moves anything, then moves the database
 * first and the journals after it.
 */
#include "engine/store/DamagedStoreFile.h"

#include "engine/core/Log.h"

#include <array>
#include <cstdio>
#include <string>
#include <system_error>

namespace engine {

namespace {

// The journal files SQLite keeps next to a database; they belong to it and move with it.
constexpr std::array<const char*, 3> kJournalSuffixes = {"-wal", "-shm", "-journal"};

// The suffix follows the whole name, extension included: "save.db" becomes "save.db-wal".
std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
    return std::filesystem::path(file.string() + suffix);
}

bool Taken(const std::filesystem::path& path) {
    // The link itself is examined, so a dangling link counts as taken. So does a path whose status
    // cannot be read, since only a definite not_found frees a name.
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

// The journal names must be free as well, because a rename can replace a file that already has the
// name.
bool NameIsFree(const std::filesystem::path& aside) {
    if (Taken(aside)) return false;
    for (const char* suffix : kJournalSuffixes) {
        if (Taken(WithSuffix(aside, suffix))) return false;
    }
    return true;
}

bool Move(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (ec) Log::Error("store: cannot move " + from.string() + " to " + to.string() + ": " + ec.message());
    return !ec;
}

}  // namespace

std::filesystem::path DamagedStoreName(const std::filesystem::path& file, const DateTime& when, int repeat) {
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, ".damaged-%04d%02d%02d-%02d%02d%02d", when.year, when.month, when.day, when.hour,
                  when.minute, when.second);
    std::string name = file.string() + stamp;
    if (repeat > 0) name += '-' + std::to_string(repeat);
    return name;
}

std::optional<std::filesystem::path> MoveDamagedStoreAside(const std::filesystem::path& file) {
    constexpr int kMostRepeats = 1000;
    // The time is read once, so the name found free below is the same one the file is moved to.
    const DateTime now = Clock::Now();
    int repeat = 0;
    while (repeat < kMostRepeats && !NameIsFree(DamagedStoreName(file, now, repeat))) ++repeat;
    if (repeat == kMostRepeats) {
        Log::Error("store: no free name to keep the damaged " + file.string() + " under");
        return std::nullopt;
    }
    const std::filesystem::path aside = DamagedStoreName(file, now, repeat);
    if (!Move(file, aside)) return std::nullopt;
    for (const char* suffix : kJournalSuffixes) {
        // A journal left behind would be replayed into the fresh store.
        if (Taken(WithSuffix(file, suffix)) && !Move(WithSuffix(file, suffix), WithSuffix(aside, suffix))) {
            // The database has already moved and is not moved back. The empty result keeps the
            // caller from opening a fresh store beside the journal that stayed.
            return std::nullopt;
        }
    }
    return aside;
}

}  // namespace engine
