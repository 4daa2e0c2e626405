#pragma once
// football-sim started beside the test rather than run to its end: in a process group of its own
// (as a terminal's foreground job, which Ctrl-C signals as a whole), with its temporary folders in
// a folder of the test's, its standard output read line by line as it comes and its standard
// error kept in a file.

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class StartedSim {
public:
    StartedSim(const std::string& args, const std::filesystem::path& temporary, const std::filesystem::path& errFile) {
        int out[2];
        if (pipe(out) != 0) return;
        const std::string command = "exec '" FOOTBALL_SIM_PROGRAM "' " + args;
        pid_ = fork();
        if (pid_ == 0) {
            setpgid(0, 0);
            const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (err < 0 || dup2(out[1], STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0) _exit(127);
            close(out[0]);
            close(out[1]);
            setenv("TMPDIR", temporary.c_str(), 1);
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        // Either side may come first; the group is the program's before anything is sent to it.
        if (pid_ > 0) setpgid(pid_, pid_);
        close(out[1]);
        out_ = fdopen(out[0], "r");
    }
    ~StartedSim() {
        if (pid_ > 0 && !ended_) {
            kill(-pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ != nullptr) fclose(out_);
    }
    StartedSim(const StartedSim&) = delete;
    StartedSim& operator=(const StartedSim&) = delete;

    // The next line of standard output without its end, or empty at its end.
    std::string NextLine() {
        std::string line;
        for (int c; out_ != nullptr && (c = fgetc(out_)) != EOF && c != '\n';) line += static_cast<char>(c);
        return line;
    }
    bool Running() {
        if (ended_ || pid_ <= 0) return false;
        const pid_t waited = waitpid(pid_, &status_, WNOHANG);
        ended_ = waited == pid_;
        return waited == 0;
    }

    // The processes whose parent the program is.
    std::vector<pid_t> Children() const {
        std::vector<pid_t> children;
        DIR* proc = opendir("/proc");
        if (proc == nullptr) return children;
        while (const dirent* entry = readdir(proc)) {
            const pid_t pid = std::atoi(entry->d_name);
            if (pid <= 0) continue;
            std::ifstream stat("/proc/" + std::string(entry->d_name) + "/stat");
            std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
            // "pid (name) state ppid ...": the name may hold spaces, so read after its last ')'.
            const size_t close = text.rfind(')');
            if (close == std::string::npos) continue;
            char state = 0;
            int parent = 0;
            if (sscanf(text.c_str() + close + 1, " %c %d", &state, &parent) == 2 && parent == pid_)
                children.push_back(pid);
        }
        closedir(proc);
        return children;
    }

    // Sends the signal to the program alone, or to its whole group, and waits for it; its exit
    // code, or -1 when it did not exit by itself.
    int Stop(int signal, bool wholeGroup) {
        kill(wholeGroup ? -pid_ : pid_, signal);
        if (waitpid(pid_, &status_, 0) != pid_) return -1;
        ended_ = true;
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
    int status_ = 0;
    bool ended_ = false;
};
