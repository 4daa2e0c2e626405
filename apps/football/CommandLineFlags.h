#pragma once
// Reading a program's command line into its options: switches that set something, and flags that
// take the next argument as their value. The game and the simulation share it.

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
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

// What a flag's reader makes of its value: accepted, or refused, with the reason when there is
// more to say than that the value is bad.
struct FlagVerdict {
    FlagVerdict(bool accepted) : accepted(accepted) {}
    static FlagVerdict Refused(std::string reason) {
        FlagVerdict verdict(false);
        verdict.reason = std::move(reason);
        return verdict;
    }

    bool accepted;
    std::string reason;
};

// Seconds per frame on virtual time, the same range for the game and the simulation. With
// replays off one logic step of the frame's length runs only on frames longer than
// kShortestFrameLength, so shorter ones would never play the match on.
inline constexpr float kShortestFrameLength = 0.001f;
inline constexpr float kLongestFrameLength = 1.0f;

inline FlagVerdict ReadFrameLength(const std::string& text, float& frameLength) {
    const std::optional<float> seconds = ParseNumber<float>(text);
    if (!seconds || !std::isfinite(*seconds)) return false;
    if (*seconds <= kShortestFrameLength || *seconds > kLongestFrameLength) {
        return FlagVerdict::Refused(
            "a frame must last more than 0.001 s (no logic step runs on shorter ones) and at most 1 s");
    }
    frameLength = *seconds;
    return true;
}

template <class Options>
struct CommandLineFlags {
    using Switch = std::function<void(Options&)>;
    // Reads a flag's value into the options, or refuses it.
    using ValueReader = std::function<FlagVerdict(const std::string& value, Options& options)>;

    static Switch TurnOn(bool Options::*option) {
        return [option](Options& o) { o.*option = true; };
    }
    static ValueReader FrameLength(float Options::*field) {
        return [field](const std::string& v, Options& o) { return ReadFrameLength(v, o.*field); };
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
                const FlagVerdict verdict = reader->second(value, options);
                if (!verdict.accepted) {
                    return "bad value for " + flag + ": " + value + (verdict.reason.empty() ? "" : ": " + verdict.reason);
                }
            } else {
                return "unknown argument: " + flag;
            }
        }
        return "";
    }
};

}  // namespace football
