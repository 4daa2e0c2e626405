#pragma once
// Reading a stored value of one kind as another. A value written elsewhere, or by an older
// program, may hold the right number in the wrong kind: the text "0" or the real 0.0 where an int
// is read. Such a value reads as that number when it holds it exactly; anything else (the text
// "abc", the real 2.5 as an int, a number as text) has no value of the asked kind.

#include "engine/store/StoreValue.h"

#include <optional>
#include <string>

namespace engine {

// The value as an int, a float or a text: itself when it is of that kind, else its exact
// conversion, else nullopt.
std::optional<int> IntOf(const StoreValue& value);
std::optional<float> FloatOf(const StoreValue& value);
std::optional<std::string> TextOf(const StoreValue& value);

// "the int 5", "the float 2.5", "the text \"abc\"": a value as a log line names it.
std::string Describe(const StoreValue& value);
// "an int", "a float", "a text".
template <class T>
const char* KindName();

}  // namespace engine
