#pragma once
// Why a JSON value could not be read into its C++ form: the path of the failing member
// ("teammatesStarting[3]"), built from the failing value outwards, and what it should have been.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::json {

class JsonReadError {
public:
    // Records what the value should have been; returns false so readers can `return Expected(..)`.
    bool Expected(std::string_view what);
    // Called by a record or list on the way out of a failing member or element.
    void InMember(std::string_view name);
    void InElement(std::size_t index);

    const std::string& Path() const { return path_; }
    // The error line for a text that was to hold the named type.
    std::string Describe(std::string_view typeName) const;

private:
    void Prefix(std::string step);

    std::string path_;
    std::string expected_;
};

}  // namespace engine::json
