/*
 * Turns the JSON text of a clip file into clips and registers them. Parse descends from the clip
 * list to each clip, its tracks and their key rows; every reader fills its output argument and
 * returns a problem text, empty on success, which the levels above prefix with the place and Parse
 * logs once. The first problem ends the reading. Load touches the library only after the whole
 * text has parsed, so a malformed file registers nothing.
 */
#include "engine/animation/ClipFile.h"

#include <map>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

namespace engine::animation {

namespace {

using Json = nlohmann::json;

// One key row [time, v1 .. vN] as numbers; empty when the row is not a list of numbers.
std::vector<float> ReadRow(const Json& row) {
    std::vector<float> numbers;
    if (!row.is_array()) return numbers;
    for (const Json& n : row) {
        // One bad entry empties the whole row, which ReadTrack then counts as no values and
        // refuses, since both key shapes need at least one.
        if (!n.is_number()) return {};
        numbers.push_back(n.get<float>());
    }
    return numbers;
}

// The shape of a track's keys: a time, then from minValues to maxValues numbers, the same
// number in every key.
struct KeyShape {
    std::size_t minValues;
    std::size_t maxValues;
    const char* description;
};

constexpr KeyShape kNodeKey{3, 3, "[time, x, y, z]"};
// The upper bound also keeps the assignment in ReadPropertyTracks inside PropertyValue's array.
constexpr KeyShape kPropertyKey{1, PropertyValue::kMaxComponents, "[time, then 1 to 4 values, as many in every key]"};

// Reads the key rows of one track; returns what is wrong, or empty.
template <class Value, class Assign>
std::string ReadTrack(const std::string& target, const Json& rows, const KeyShape& shape, Assign assign,
                      KeyframeTrack<Value>& track) {
    track.target = target;
    if (!rows.is_array()) return "track \"" + target + "\" is not a list of keys";
    std::size_t firstValues = 0;
    for (const Json& row : rows) {
        const std::vector<float> numbers = ReadRow(row);
        // The time is not counted: [0.4, 0.9, 1.3, 0.2] has three values. An empty row is handled
        // apart because 0 - 1 would wrap around in an unsigned size.
        const std::size_t values = numbers.empty() ? 0 : numbers.size() - 1;
        if (track.keys.empty()) firstValues = values;
        // Must come before the row is indexed below, as neither numbers[0] nor assign checks
        // bounds. In a property track, [0, 1] followed by [1.2, 1, 1] fails here: one value, then
        // two.
        if (values < shape.minValues || values > shape.maxValues || values != firstValues)
            return "track \"" + target + "\" has a key that is not " + shape.description;
        Keyframe<Value> key;
        key.time = numbers[0];
        assign(numbers, key.value);
        track.keys.push_back(key);
    }
    // A track without any rows gets this far without a problem; Clip::Problem refuses it later.
    return {};
}

std::string ReadNodeTracks(const Json& nodes, Clip& clip) {
    if (!nodes.is_object()) return "\"nodes\" is not an object of tracks";
    // The library's default JSON object is sorted by key, so tracks arrive in name order, not in
    // the order of the file.
    for (const auto& [node, rows] : nodes.items()) {
        NodeTrack track;
        const auto assign = [](const std::vector<float>& n, Vector3& v) { v = {n[1], n[2], n[3]}; };
        if (std::string problem = ReadTrack(node, rows, kNodeKey, assign, track); !problem.empty()) return problem;
        clip.nodeTracks.push_back(std::move(track));
    }
    return {};
}

std::string ReadPropertyTracks(const Json& properties, Clip& clip) {
    if (!properties.is_object()) return "\"properties\" is not an object of tracks";
    for (const auto& [property, rows] : properties.items()) {
        PropertyTrack track;
        const auto assign = [](const std::vector<float>& n, PropertyValue& v) {
            // Shifts past the time: [0.5, 1, 0.2] puts 1 in values[0] and 0.2 in values[1],
            // leaving the remaining components as they were constructed.
            for (std::size_t i = 1; i < n.size(); ++i) v.values[i - 1] = n[i];
        };
        if (std::string problem = ReadTrack(property, rows, kPropertyKey, assign, track); !problem.empty())
            return problem;
        clip.propertyTracks.push_back(std::move(track));
    }
    return {};
}

std::string ReadWrap(const Json& clipJson, Clip& clip) {
    const auto it = clipJson.find("wrap");
    if (it == clipJson.end()) return {};
    static const std::map<std::string, WrapMode, std::less<>> kModes = {
        {"once", WrapMode::Once}, {"loop", WrapMode::Loop}, {"clamp", WrapMode::Clamp}};
    // The type is tested first because get would throw on a non-string; such a value ends up
    // refused like an unknown word.
    const auto mode = it->is_string() ? kModes.find(it->get<std::string>()) : kModes.end();
    if (mode == kModes.end()) return "\"wrap\" is not \"once\", \"loop\" or \"clamp\"";
    clip.wrap = mode->second;
    return {};
}

std::string ReadClip(const Json& clipJson, Clip& clip) {
    if (!clipJson.is_object()) return "not an object";
    const auto name = clipJson.find("name");
    if (name == clipJson.end() || !name->is_string()) return "no \"name\" text";
    clip.name = name->get<std::string>();
    const auto length = clipJson.find("length");
    if (length == clipJson.end() || !length->is_number()) return "no \"length\" number";
    clip.length = length->get<float>();
    std::string problem = ReadWrap(clipJson, clip);
    if (const auto nodes = clipJson.find("nodes"); problem.empty() && nodes != clipJson.end())
        problem = ReadNodeTracks(*nodes, clip);
    if (const auto properties = clipJson.find("properties"); problem.empty() && properties != clipJson.end())
        problem = ReadPropertyTracks(*properties, clip);
    // Key times and their order are judged only here, once length and all tracks are filled in; an
    // earlier problem is passed on unchanged.
    return problem.empty() ? clip.Problem() : problem;
}

std::string ReadClips(const Json& root, std::vector<Clip>& clips) {
    // On a root that is not an object, find gives end(), so it is reported as a missing list.
    const auto list = root.find("clips");
    if (list == root.end() || !list->is_array()) return "no \"clips\" list";
    std::set<std::string> names;
    for (const Json& clipJson : *list) {
        Clip clip;
        // The clip being read is not in the list yet, hence the + 1: the first is "clip 1".
        if (std::string problem = ReadClip(clipJson, clip); !problem.empty())
            return "clip " + std::to_string(clips.size() + 1) + ": " + problem;
        if (!names.insert(clip.name).second) return "clip \"" + clip.name + "\" appears twice";
        clips.push_back(std::move(clip));
    }
    return {};
}

}  // namespace

std::optional<std::vector<Clip>> ClipFile::Parse(std::string_view text, std::string_view source) {
    // Without exceptions, bad syntax yields a discarded value, which is tested before anything is
    // looked up in it.
    const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    std::vector<Clip> clips;
    const std::string problem = root.is_discarded() ? "not valid JSON" : ReadClips(root, clips);
    if (!problem.empty()) {
        Log::Error("animation: clip file " + std::string(source) + " skipped: " + problem);
        return std::nullopt;
    }
    return clips;
}

std::vector<std::shared_ptr<const Clip>> ClipFile::Load(const std::filesystem::path& file, ClipLibrary& library) {
    std::vector<std::shared_ptr<const Clip>> added;
    std::string problem;
    const std::optional<std::string> text = ReadRegularFile(file, problem);
    if (!text) {
        Log::Error("animation: clip file " + file.string() + " cannot be read: " + problem);
        return added;
    }
    std::optional<std::vector<Clip>> clips = Parse(*text, file.string());
    if (!clips) return added;
    // Every clip has already passed Clip::Problem, so a null here means its name was taken; the
    // result can be shorter than the file's list.
    for (Clip& clip : *clips)
        if (auto shared = library.Add(std::move(clip))) added.push_back(std::move(shared));
    return added;
}

}  // namespace engine::animation
