#pragma once
// Reading a program's command line into its options: switches that set something, and flags that
// take the next argument as their value. The game and the simulation share it.

#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace football {

// The whole text as a number, or none.
template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

template <class Options>
struct CommandLineFlags {
    using Switch = std::function<void(Options&)>;
    // Reads a flag's value into the options; false when the value is not acceptable.
    using ValueReader = std::function<bool(const std::string& value, Options& options)>;

    static Switch TurnOn(bool Options::*option) {
        return [option](Options& o) { o.*option = true; };
    }
    // A value that is any text but the empty one.
    static ValueReader Text(std::string Options::*text) {
        return [text](const std::string& v, Options& o) {
            if (v.empty()) return false;
            o.*text = v;
            return true;
        };
    }

    std::map<std::string, Switch> switches;
    std::map<std::string, ValueReader> values;

    // Why the arguments were refused, or empty when every one was read into `options`.
    std::string Read(const std::vector<std::string>& args, Options& options) const {
        for (size_t i = 0; i < args.size(); ++i) {
            const std::string& flag = args[i];
            if (const auto turnOn = switches.find(flag); turnOn != switches.end()) {
                turnOn->second(options);
            } else if (const auto reader = values.find(flag); reader != values.end()) {
                if (i + 1 == args.size()) return flag + " needs a value";
                const std::string& value = args[++i];
                if (!reader->second(value, options)) return "bad value for " + flag + ": " + value;
            } else {
                return "unknown argument: " + flag;
            }
        }
        return "";
    }
};

}  // namespace football
