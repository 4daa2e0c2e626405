/*
 * Builds the path of a failure by putting each outer step in front of what is already there, then
 * words it as one line.
 */
#include "engine/json/JsonReadError.h"

namespace engine::json {

bool JsonReadError::Expected(std::string_view what) {
    expected_ = what;
    return false;
}

void JsonReadError::InMember(std::string_view name) { Prefix(std::string(name)); }

void JsonReadError::InElement(std::size_t index) { Prefix('[' + std::to_string(index) + ']'); }

void JsonReadError::Prefix(std::string step) {
    // A dot separates names but not a name and an index: [3] becomes b[3], then a.b[3].
    if (!path_.empty() && path_.front() != '[') step += '.';
    path_ = step + path_;
}

std::string JsonReadError::Describe(std::string_view typeName) const {
    std::string line = "JSON text for " + std::string(typeName) + ": ";
    if (path_.empty()) return line + "the text should hold " + expected_;
    return line + "member " + path_ + " should be " + expected_;
}

}  // namespace engine::json
