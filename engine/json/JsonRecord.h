#pragma once
// Declares a plain struct as a JSON record: its public fields, listed once in declaration
// order, become the members of its JSON object under their own names.
//
//     struct DateRecord {
//         int year = 0;
//         int month = 0;
//         FOOTBALL_JSON_RECORD(DateRecord, year, month)
//     };
//
// Placed inside the struct; it adds only static and member functions, so the struct stays an
// aggregate.

#include <array>
#include <concepts>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

#define FOOTBALL_JSON_RECORD(Type, ...)                                                       \
    static constexpr std::string_view JsonRecordName() { return #Type; }                     \
    static constexpr std::string_view JsonFieldNames() { return #__VA_ARGS__; }              \
    auto JsonFields() {                                                                       \
        static_assert(std::is_same_v<Type, std::remove_cvref_t<decltype(*this)>>,             \
                      "FOOTBALL_JSON_RECORD must name the struct it is placed in");           \
        return std::tie(__VA_ARGS__);                                                         \
    }                                                                                         \
    auto JsonFields() const { return std::tie(__VA_ARGS__); }

namespace engine::json {

template <class T>
concept JsonRecord = requires(T& record, const T& constRecord) {
    { T::JsonRecordName() } -> std::convertible_to<std::string_view>;
    { T::JsonFieldNames() } -> std::convertible_to<std::string_view>;
    record.JsonFields();
    constRecord.JsonFields();
};

namespace detail {

constexpr std::size_t CountFieldNames(std::string_view list) {
    std::size_t count = 1;
    for (char c : list) count += c == ',';
    return count;
}

// Splits the macro's stringised field list ("ID, name, number") into the member names.
template <std::size_t N>
constexpr std::array<std::string_view, N> SplitFieldNames(std::string_view list) {
    std::array<std::string_view, N> names{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t comma = list.find(',');
        std::string_view name = list.substr(0, comma);
        while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        names[i] = name;
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return names;
}

}  // namespace detail

// The member names of a record, in declaration order.
template <JsonRecord T>
constexpr auto JsonFieldNamesOf() {
    constexpr std::size_t count = std::tuple_size_v<decltype(std::declval<const T&>().JsonFields())>;
    static_assert(detail::CountFieldNames(T::JsonFieldNames()) == count);
    return detail::SplitFieldNames<count>(T::JsonFieldNames());
}

}  // namespace engine::json
