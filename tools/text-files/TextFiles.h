#pragma once
// The command line shared by the generators that write text assets: `<tool> <output folder>`.

#include <functional>
#include <string>
#include <vector>

namespace tools {

struct TextFile {
    // The file's name inside the output folder.
    std::string name;
    std::string text;
};

// With one argument, makes the folder when it is missing and writes into it the files `generate`
// gives, in order: 0 when all are written, 1 at the first that cannot be (said on stderr under the
// tool's name). Any other arguments get the usage line and 2.
int WriteTextFilesMain(const char* tool, int argc, char** argv,
                       const std::function<std::vector<TextFile>()>& generate);

}  // namespace tools
