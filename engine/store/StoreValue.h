#pragma once
// One stored value. A key holds exactly one kind; reading it as another kind gives the default.

#include <string>
#include <variant>

namespace engine {

using StoreValue = std::variant<int, float, std::string>;

}  // namespace engine
