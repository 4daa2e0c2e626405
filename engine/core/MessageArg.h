#pragma once
// The optional argument of a message sent to an object by method name.

#include <functional>
#include <string>
#include <variant>

namespace engine {

// No argument (std::monostate), or one int, float, bool or string.
using MessageArg = std::variant<std::monostate, int, float, bool, std::string>;

using MessageHandler = std::function<void(const MessageArg&)>;

}  // namespace engine
