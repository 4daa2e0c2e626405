#pragma once
// A file of football-sim's JSON lines (the event file, the stand trace), or none. A write that
// fails is noticed, so the run can end instead of leaving a file that silently lacks lines.

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace footballsim {

class SimJsonLines {
public:
    // Lines go to `file` when it is not empty; false (with nothing written) when it cannot be
    // made.
    bool WriteTo(const std::string& file) {
        if (file.empty()) return true;
        lines_.open(file, std::ios::out | std::ios::trunc);
        return lines_.is_open();
    }
    bool IsOpen() const { return lines_.is_open(); }
    void Write(const nlohmann::ordered_json& line) { lines_ << line.dump() << '\n'; }
    // Whether a line could not be written (a full disk): the file is then incomplete. Flush
    // writes out what is buffered first.
    bool Failed() const { return lines_.is_open() && lines_.fail(); }
    void Flush() {
        if (lines_.is_open()) lines_.flush();
    }

private:
    std::ofstream lines_;
};

}  // namespace footballsim
