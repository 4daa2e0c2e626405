/*
 * Turns clips into JSON text by joining strings, with one line per node track. The text is built
 * from the inside out: numbers and quoted strings go into tracks, tracks into clips and clips into
 * the file. Joining by hand fixes the field order, spacing and number format, so equal clips give
 * equal text.
 */
#include "tools/clip-data/ClipJson.h"

#include <charconv>
#include <string>

#include <nlohmann/json.hpp>

namespace clipdata {

namespace {

using engine::animation::Clip;
using engine::animation::NodeTrack;
using engine::animation::WrapMode;

// The shortest decimal that reads back as the same float; minus zero is written as 0.
std::string Number(float value) {
    // The shortest form of a float fits easily in 32 characters, so the error code is not read.
    // Minus zero does occur: a Drop of depth 0 stores -0.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof(text), value == 0.0f ? 0.0f : value);
    return std::string(text, written.ptr);
}

// The JSON library adds the quotes and escapes special characters.
std::string Text(const std::string& value) { return nlohmann::json(value).dump(); }

const char* WrapName(WrapMode wrap) {
    switch (wrap) {
        case WrapMode::Loop:
            return "loop";
        case WrapMode::Clamp:
            return "clamp";
        case WrapMode::Once:
            break;
    }
    // Once leaves the switch to end here, so the function returns a name on every path.
    return "once";
}

// One line per track: "node": [[t, x, y, z], ...].
std::string TrackText(const NodeTrack& track) {
    std::string text = "   " + Text(track.target) + ": [";
    for (size_t i = 0; i < track.keys.size(); ++i) {
        const auto& key = track.keys[i];
        text += (i == 0 ? "[" : ", [") + Number(key.time) + ", " + Number(key.value.x) + ", " + Number(key.value.y) +
                ", " + Number(key.value.z) + "]";
    }
    return text + "]";
}

std::string ClipText(const Clip& clip) {
    std::string text = "  {\"name\": " + Text(clip.name) + ", \"length\": " + Number(clip.length) + ", \"wrap\": \"" +
                       WrapName(clip.wrap) + "\"";
    // A clip without tracks ends here and has no "nodes" field.
    if (clip.nodeTracks.empty()) return text + "}";
    text += ", \"nodes\": {\n";
    for (size_t i = 0; i < clip.nodeTracks.size(); ++i) {
        text += TrackText(clip.nodeTracks[i]) + (i + 1 < clip.nodeTracks.size() ? ",\n" : "\n");
    }
    // The first brace closes "nodes", the second the clip.
    return text + "  }}";
}

}  // namespace

std::string WriteClipFile(const std::vector<Clip>& clips) {
    std::string text = "{\"clips\": [\n";
    // The comma depends on a following clip, as JSON allows none after the last; an empty list
    // still gives a valid empty array.
    for (size_t i = 0; i < clips.size(); ++i) text += ClipText(clips[i]) + (i + 1 < clips.size() ? ",\n" : "\n");
    return text + "]}\n";
}

}  // namespace clipdata
