#include "engine/animation/ClipSets.h"

#include <map>
#include <optional>
#include <string>

#include "engine/animation/ClipFile.h"
#include "engine/animation/ClipLibrary.h"
#include "engine/core/TextAssets.h"

namespace engine::animation {

namespace {

// Each set keeps a library of its own, so that two sets may both hold a clip of the same name.
struct ClipSet {
    ClipLibrary library;
    std::vector<std::shared_ptr<const Clip>> clips;
};

// By the file a set was read from, so that sets under another assets root are read anew.
std::map<std::string, ClipSet, std::less<>>& LoadedSets() {
    static std::map<std::string, ClipSet, std::less<>> sets;
    return sets;
}

}  // namespace

const std::vector<std::shared_ptr<const Clip>>& ClipSets::Get(std::string_view path) {
    static const std::vector<std::shared_ptr<const Clip>> kNoClips;
    const std::optional<std::filesystem::path> file = TextAssets::Locate(path, ".json");
    if (!file) return kNoClips;
    auto& sets = LoadedSets();
    if (const auto loaded = sets.find(file->string()); loaded != sets.end()) return loaded->second.clips;
    ClipSet& set = sets[file->string()];
    set.clips = ClipFile::Load(*file, set.library);
    return set.clips;
}

}  // namespace engine::animation
