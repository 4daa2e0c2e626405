#pragma once
// Info, warning and error lines to stderr and to a log file in the user's state folder
// ($XDG_STATE_HOME or ~/.local/state, per application). Tests capture lines with LogCapture.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // The most a log file holds.
    static constexpr std::uintmax_t kLargestFile = 1024 * 1024;

    // Opens <state folder>/<application>/<application>.log for appending; until then lines go
    // to stderr only. A folder that cannot be created leaves the log on stderr. A file of
    // kLargestFile or more, when it opens or when a line would take it past that size during the
    // run, is renamed to "<name>.1" (replacing an older one) and a new file begun, so the log
    // never holds more than twice the limit; a file that cannot be renamed stops the log file
    // (the lines go on to stderr).
    static void OpenFile(const std::string& application);
    static void OpenFileAt(const std::filesystem::path& file);
    static void CloseFile();
    // Lines below this level are not written to stderr (the file gets every line).
    static void SetStderrLevel(LogLevel level);

    // The user's state folder for an application.
    static std::filesystem::path StateFolder(const std::string& application);
};

// Records every line written while it lives (nested captures each see every line).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    // Whether a line of the given level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
};

}  // namespace engine
