#pragma once
// Records to and from compact JSON text. Records are structs declared with
// FOOTBALL_JSON_RECORD (see JsonRecord.h); lists of records and of numbers work the same way.
//
//     std::string text = engine::json::Write(player);             // {"ID":3,"name":"Ana",...}
//     std::optional<Player> back = engine::json::Read<Player>(text);
//
// Write gives the members in declaration order with no white space. Read gives nullopt for an
// empty text (silently) and for a malformed text or a member of the wrong kind (with an error
// line naming the record type); it never throws, whatever bytes it is given.

#include "engine/core/Log.h"
#include "engine/json/JsonCodec.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

template <class T>
std::string Write(const T& value) {
    std::string text;
    JsonCodec<T>::Write(value, text);
    return text;
}

// Members absent from the text keep the values of `start`, so a reader that needs a member can
// start from a value that shows it missing.
template <class T>
std::optional<T> Read(std::string_view text, T start) {
    if (text.empty()) return std::nullopt;
    const std::optional<JsonTree> tree = ParseText(text, JsonCodec<T>::Name());
    if (!tree) return std::nullopt;
    JsonReadError error;
    if (!JsonCodec<T>::Read(*tree, start, error)) {
        Log::Error(error.Describe(JsonCodec<T>::Name()));
        return std::nullopt;
    }
    return start;
}

template <class T>
std::optional<T> Read(std::string_view text) {
    return Read<T>(text, T{});
}

}  // namespace engine::json
