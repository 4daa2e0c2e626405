/*
 * Maps C++ types to JSON by template specialisation: the codec of a list, optional or record calls
 * the codecs of what it holds. Writing appends to one shared string, while reading walks down the
 * tree and stops at the first mismatch. The codec that meets the mismatch says what it expected,
 * and each enclosing list or record adds its step to the path as the failure returns. A failed
 * record read can leave earlier members already changed, so the value is only meaningful when Read
 * returns true.
 */
#pragma once
// How each kind of record member is written as JSON text and read back from a parsed tree.
// Every codec has Name() (for error lines), Write(value, out) and Read(tree, value, error);
// Read returns false and fills the error when the tree holds the wrong kind of value.
//
// Kinds: bool, int, float, double, std::string (always a string), std::optional<T> (null when
// unset), std::vector<T> (always an array) and records declared with FOOTBALL_JSON_RECORD.
// A non-finite float or double is written as null, and null reads back as the member's default.

#include "engine/json/JsonReadError.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/JsonText.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine::json {

// Declared without a body, so that a member of an unsupported type stops the build.
template <class T>
struct JsonCodec;

template <>
struct JsonCodec<bool> {
    static std::string Name() { return "bool"; }
    static void Write(bool value, std::string& out) { out += value ? "true" : "false"; }
    static bool Read(const JsonTree& tree, bool& value, JsonReadError& error) {
        if (!tree.is_boolean()) return error.Expected("true or false");
        value = tree.get<bool>();
        return true;
    }
};

template <>
struct JsonCodec<int> {
    static std::string Name() { return "int"; }
    static void Write(int value, std::string& out) { AppendInt(out, value); }
    static bool Read(const JsonTree& tree, int& value, JsonReadError& error) {
        // The test accepts signed and unsigned integers but not floating-point numbers, so 3.0 is
        // refused although its value is whole.
        if (!tree.is_number_integer() || !FitsInt(tree)) return error.Expected("an int");
        value = static_cast<int>(tree.get<int64_t>());
        return true;
    }

private:
    static bool FitsInt(const JsonTree& tree) {
        constexpr int64_t kMin = std::numeric_limits<int>::min();
        constexpr int64_t kMax = std::numeric_limits<int>::max();
        // Unsigned values are compared in their own type, because a very large one would wrap when
        // read as int64_t: 18446744073709551615 would become -1 and pass the range test below.
        if (tree.is_number_unsigned()) return tree.get<uint64_t>() <= static_cast<uint64_t>(kMax);
        return tree.get<int64_t>() >= kMin && tree.get<int64_t>() <= kMax;
    }
};

template <>
struct JsonCodec<float> {
    static std::string Name() { return "float"; }
    static void Write(float value, std::string& out) { AppendFloat(out, value); }
    static bool Read(const JsonTree& tree, float& value, JsonReadError& error) {
        // The value is left as the caller set it, which is how a default survives. In a list the
        // element is freshly made, so [1,null] reads as 1 and 0.
        if (tree.is_null()) return true;
        if (!tree.is_number()) return error.Expected("a number");
        const std::optional<float> narrowed = NumberAsFloat(tree.get<double>());
        // 1e39 fits a double but no finite float, so it is an error here and does not become
        // infinity.
        if (!narrowed) return error.Expected("a number within the float range");
        value = *narrowed;
        return true;
    }
};

template <>
struct JsonCodec<double> {
    static std::string Name() { return "double"; }
    static void Write(double value, std::string& out) { AppendDouble(out, value); }
    static bool Read(const JsonTree& tree, double& value, JsonReadError& error) {
        if (tree.is_null()) return true;
        if (!tree.is_number()) return error.Expected("a number");
        value = tree.get<double>();
        return true;
    }
};

template <>
struct JsonCodec<std::string> {
    static std::string Name() { return "text"; }
    static void Write(const std::string& value, std::string& out) { AppendString(out, value); }
    static bool Read(const JsonTree& tree, std::string& value, JsonReadError& error) {
        if (!tree.is_string()) return error.Expected("a string");
        value = tree.get_ref<const std::string&>();
        return true;
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static std::string Name() { return JsonCodec<T>::Name(); }
    static void Write(const std::optional<T>& value, std::string& out) {
        if (value) {
            JsonCodec<T>::Write(*value, out);
        } else {
            out += "null";
        }
    }
    static bool Read(const JsonTree& tree, std::optional<T>& value, JsonReadError& error) {
        // Null is handled before T's codec sees it. A non-finite number in an optional<float> is
        // written as null and therefore reads back as unset.
        if (tree.is_null()) {
            value.reset();
            return true;
        }
        // Starting from a fresh T means that members absent from the text take T's defaults, not
        // the optional's old contents. On failure the optional stays as it was.
        T present{};
        if (!JsonCodec<T>::Read(tree, present, error)) return false;
        value = std::move(present);
        return true;
    }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static std::string Name() { return "list of " + JsonCodec<T>::Name(); }
    static void Write(const std::vector<T>& values, std::string& out) {
        out += '[';
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) out += ',';
            JsonCodec<T>::Write(values[i], out);
        }
        out += ']';
    }
    static bool Read(const JsonTree& tree, std::vector<T>& values, JsonReadError& error) {
        if (!tree.is_array()) return error.Expected("an array");
        // The elements go into a separate list that replaces the old one only after the last has
        // been read, so a failure leaves the old list intact and a success never appends to it.
        std::vector<T> read(tree.size());
        for (std::size_t i = 0; i < read.size(); ++i) {
            if (!JsonCodec<T>::Read(tree[i], read[i], error)) {
                error.InElement(i);
                return false;
            }
        }
        values = std::move(read);
        return true;
    }
};

template <JsonRecord T>
struct JsonCodec<T> {
    static std::string Name() { return std::string(T::JsonRecordName()); }

    static void Write(const T& record, std::string& out) {
        out += '{';
        WriteMembers(record.JsonFields(), out, std::make_index_sequence<kNames.size()>{});
        out += '}';
    }

    // Members absent from the object keep their defaults; members the record lacks are ignored.
    static bool Read(const JsonTree& tree, T& record, JsonReadError& error) {
        if (!tree.is_object()) return error.Expected("an object");
        return ReadMembers(tree, record.JsonFields(), error, std::make_index_sequence<kNames.size()>{});
    }

private:
    // These names and JsonFields() both come from the macro's one list, so the same index picks a
    // name and its field: for a record listing year, month, index 1 is month in both.
    static constexpr auto kNames = JsonFieldNamesOf<T>();

    // The comma fold runs from left to right, which keeps the members in declaration order.
    template <class Fields, std::size_t... I>
    static void WriteMembers(const Fields& fields, std::string& out, std::index_sequence<I...>) {
        (WriteMember(I, std::get<I>(fields), out), ...);
    }

    template <class Field>
    static void WriteMember(std::size_t index, const Field& field, std::string& out) {
        if (index > 0) out += ',';
        AppendString(out, kNames[index]);
        out += ':';
        JsonCodec<std::remove_cvref_t<Field>>::Write(field, out);
    }

    // The tuple holds references, so the record's fields can be assigned although the tuple itself
    // is const. The && fold stops at the first member that fails, leaving later ones unread.
    template <class Fields, std::size_t... I>
    static bool ReadMembers(const JsonTree& tree, const Fields& fields, JsonReadError& error,
                            std::index_sequence<I...>) {
        return (ReadMember(tree, kNames[I], std::get<I>(fields), error) && ...);
    }

    template <class Field>
    static bool ReadMember(const JsonTree& tree, std::string_view name, Field& field, JsonReadError& error) {
        const auto member = tree.find(name);
        if (member == tree.end()) return true;
        if (JsonCodec<std::remove_cvref_t<Field>>::Read(*member, field, error)) return true;
        // Added after the nested read has failed, so the path grows outwards: a bad second element
        // of a member named scores is first [1], then scores[1].
        error.InMember(name);
        return false;
    }
};

}  // namespace engine::json
