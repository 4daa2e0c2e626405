/*
 * Each line goes to stderr, to the open file and to the living captures, all reached through one
 * process-wide LogState. Write is the single path for lines, including those the log writes about
 * itself, so SetAsideAndBegin and Write can call each other. The file's size is tracked in memory
 * and decides when the file is set aside.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace engine {

namespace {

struct LogState {
    std::ofstream file;
    std::filesystem::path path;
    // Bytes in the open file, counted from its size when it opened.
    std::uintmax_t written = 0;
    LogLevel stderrLevel = LogLevel::Info;
    std::vector<LogCapture*> captures;
};

// Built on first use, so code that logs during static initialization finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

std::filesystem::path OlderFile(const std::filesystem::path& file) { return file.string() + ".1"; }

// Renames the log to "<name>.1", replacing an older one, and begins a new file. A log that cannot
// be set aside stops: the lines go on to stderr only.
void SetAsideAndBegin(LogState& s) {
    std::error_code ec;
    // Closed before the rename, so the warning below, which passes through Write, finds no open
    // file and cannot lead back here.
    s.file.close();
    // Zero also keeps the Info line below from setting the new file aside at once, as Write does
    // that only when something has been written.
    s.written = 0;
    std::filesystem::rename(s.path, OlderFile(s.path), ec);
    if (ec) {
        Log::Warning("log file " + s.path.string() + " cannot be set aside (" + ec.message() +
                     "); the log goes on on stderr only");
        return;
    }
    s.file.open(s.path, std::ios::app);
    Log::Info("the previous log is kept as " + OlderFile(s.path).string());
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    const std::string line = std::string("[") + LevelName(level) + "] " + std::string(text) + '\n';
    if (level >= s.stderrLevel) std::cerr << line;
    if (s.file.is_open()) {
        // A run that writes past the limit begins a new file, keeping the full one as the older log.
        if (s.written > 0 && s.written + line.size() > kLargestFile) SetAsideAndBegin(s);
    }
    // Asked again because setting the file aside may have left none open.
    if (s.file.is_open()) {
        s.file << line << std::flush;
        s.written += line.size();
    }
    // Captures get every level, whatever stderrLevel is, and the text without its "[level] "
    // prefix.
    for (LogCapture* c : s.captures) c->lines_.push_back({level, std::string(text)});
}

std::filesystem::path Log::StateFolder(const std::string& application) {
    // A variable that is set but empty counts as unset. With neither variable, the folder is
    // ./.local/state/<application>.
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / application;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "state" / application;
}

void Log::OpenFile(const std::string& application) { OpenFileAt(StateFolder(application) / (application + ".log")); }

void Log::OpenFileAt(const std::filesystem::path& file) {
    std::error_code ec;
    // A failure here is not reported by itself; it shows when the open below fails.
    std::filesystem::create_directories(file.parent_path(), ec);
    CloseFile();
    LogState& s = State();
    s.path = file;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // A file that does not exist yet gives an error and counts as 0 bytes; otherwise the limit
    // includes what earlier runs wrote.
    s.written = ec ? 0 : size;
    s.file.open(file, std::ios::app);
    if (!s.file.is_open()) {
        Warning("log file cannot be opened: " + file.string());
        return;
    }
    if (s.written >= kLargestFile) SetAsideAndBegin(s);
}

void Log::CloseFile() {
    if (State().file.is_open()) State().file.close();
}

void Log::SetStderrLevel(LogLevel level) { State().stderrLevel = level; }

LogCapture::LogCapture() { State().captures.push_back(this); }

// The state holds plain pointers, so a capture has to leave the list before its memory goes.
LogCapture::~LogCapture() {
    auto& c = State().captures;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.level == level && l.text.find(text) != std::string::npos; });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

}  // namespace engine
