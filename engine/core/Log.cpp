#include "engine/core/Log.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace engine {

namespace {

struct LogState {
    std::ofstream file;
    LogLevel stderrLevel = LogLevel::Info;
    std::vector<LogCapture*> captures;
};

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

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    if (level >= s.stderrLevel) std::cerr << '[' << LevelName(level) << "] " << text << '\n';
    if (s.file.is_open()) s.file << '[' << LevelName(level) << "] " << text << std::endl;
    for (LogCapture* c : s.captures) c->lines_.push_back({level, std::string(text)});
}

std::filesystem::path Log::StateFolder(const std::string& application) {
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / application;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "state" / application;
}

void Log::OpenFile(const std::string& application) { OpenFileAt(StateFolder(application) / (application + ".log")); }

void Log::OpenFileAt(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    CloseFile();
    const std::filesystem::path older = file.string() + ".1";
    bool large = false;
    if (const std::uintmax_t size = std::filesystem::file_size(file, ec); !ec && size >= kLargestFile) {
        large = true;
        std::filesystem::rename(file, older, ec);
    }
    State().file.open(file, std::ios::app);
    if (!State().file.is_open()) Warning("log file cannot be opened: " + file.string());
    if (large && ec) Warning("log file " + file.string() + " cannot be set aside (" + ec.message() + ")");
    if (large && !ec) Info("the previous log is kept as " + older.string());
}

void Log::CloseFile() {
    if (State().file.is_open()) State().file.close();
}

void Log::SetStderrLevel(LogLevel level) { State().stderrLevel = level; }

LogCapture::LogCapture() { State().captures.push_back(this); }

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
