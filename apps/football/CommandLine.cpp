/*
 * Turns the program's arguments into PlayOptions or a reason for refusing them. ParseCommandLine
 * makes two passes: a table of flags reads the arguments from left to right and stops at the first
 * bad one, then Conflict looks at the finished options for combinations that do not work together.
 * The caller gets options only when both passes return an empty string. Usage is a separate text,
 * so a change to the flag table needs the same change there.
 */
#include "apps/football/CommandLine.h"

#include <utility>

#include "apps/football/CommandLineFlags.h"
#include "engine/backend/sdl/ScreenshotFile.h"

namespace football {

namespace {

using Flags = CommandLineFlags<PlayOptions>;

// Builds the reader for one side of the window. The member pointer says which field it writes, so
// width and height share one range check: 160 and 8192 are accepted, 159 and 8193 refused, and a
// refused value leaves the field as it was.
Flags::ValueReader Side(int PlayOptions::*side) {
    return [side](const std::string& v, PlayOptions& o) {
        const auto n = ParseNumber<int>(v);
        if (!n || *n < PlayOptions::kSmallestSide || *n > PlayOptions::kLargestSide) return false;
        o.*side = *n;
        return true;
    };
}

// Built on the first call and then reused. The table keeps nothing of a run, as its readers write
// only to the options they are handed.
const Flags& GameFlags() {
    static const Flags flags{
        {
            {"--headless", Flags::TurnOn(&PlayOptions::headless)},
            {"--tv", Flags::TurnOn(&PlayOptions::tv)},
            {"--fps", Flags::TurnOn(&PlayOptions::fps)},
            {"--help", Flags::TurnOn(&PlayOptions::help)},
            {"-h", Flags::TurnOn(&PlayOptions::help)},
            {"--version", Flags::TurnOn(&PlayOptions::version)},
        },
        {
            {"--frames",
             [](const std::string& v, PlayOptions& o) {
                 const auto n = ParseNumber<int>(v);
                 // Zero passes here, and a headless run then ends before its first frame. The
                 // stricter minimum of a screenshot is left to Conflict, which knows both flags.
                 if (!n || *n < 0) return false;
                 o.frames = *n;
                 return true;
             }},
            {"--frame-length", Flags::FrameLength(&PlayOptions::frameLength)},
            {"--seed",
             [](const std::string& v, PlayOptions& o) {
                 // Negative seeds are fine. A number beyond 32 bits, such as 2147483648, is
                 // refused rather than wrapped.
                 const auto n = ParseNumber<int32_t>(v);
                 if (!n) return false;
                 o.seed = *n;
                 return true;
             }},
            {"--data-dir", Flags::Text(&PlayOptions::dataDir)},
            {"--width", Side(&PlayOptions::width)},
            {"--height", Side(&PlayOptions::height)},
            {"--screenshot", Flags::Text(&PlayOptions::screenshot)},
            {"--controller-mappings", Flags::Text(&PlayOptions::controllerMappings)},
            {"--tap",
             [](const std::string& v, PlayOptions& o) {
                 const std::optional<ScreenTap> tap = ParseScreenTap(v);
                 // Repeated taps add up, whereas a repeated --seed or --width replaces the earlier
                 // value.
                 if (tap) o.taps.push_back(*tap);
                 return tap.has_value();
             }},
        },
    };
    return flags;
}

// Why options that each read well do not go together; empty when they do.
std::string Conflict(const PlayOptions& o) {
    // Help and version skip the checks below, so they still work beside options that clash.
    if (o.help || o.version) return {};
    // Has to come before the return for an empty screenshot path, because a window run with taps
    // has no such path and would slip through.
    if (!o.taps.empty() && !o.headless && o.screenshot.empty())
        return "--tap touches the screens of headless runs and screenshots: add --headless or --screenshot";
    if (o.screenshot.empty()) return {};
    if (o.headless) return "--screenshot draws frames, which --headless does not";
    // RunScreenshot dereferences the frame count without a test of its own and relies on this one.
    if (!o.frames || *o.frames < 1) return "--screenshot needs --frames N with N of 1 or more";
    return engine::ScreenshotFile::Problem(o.screenshot);
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    PlayOptions options;
    if (std::string error = GameFlags().Read(args, options); !error.empty()) return {std::nullopt, std::move(error)};
    // Runs after all arguments are read, so the order in which the flags were given makes no
    // difference.
    if (std::string conflict = Conflict(options); !conflict.empty()) return {std::nullopt, std::move(conflict)};
    return {options, ""};
}

std::string Usage() {
    return "usage: football [options]\n"
           "Opens a window where there is a display, else runs headless.\n"
           "  --headless                 run without a window, on virtual time\n"
           "  --frames N                 frames to run (headless default 600; a window runs until closed)\n"
           "  --frame-length S           seconds of virtual time per headless or screenshot frame, more than\n"
           "                             0.001 and at most 1 (default 1/60)\n"
           "  --seed N                   seed the random generator and the clock, for reproducible runs\n"
           "  --data-dir DIR             keep the saved game in DIR instead of the user's data folder\n"
           "  --width N, --height N      the window's size in pixels (default 1280 x 720)\n"
           "  --tv                       play as on a TV box: keys or a game pad instead of the mouse\n"
           "  --fps                      show the frame rate in the window's top-left corner\n"
           "  --screenshot FILE.png      run --frames N frames, draw the last one, save it and quit (works\n"
           "                             without a display, on SDL's offscreen driver)\n"
           "  --controller-mappings FILE game-pad mappings to add (default: controller-mappings.txt\n"
           "                             beside the program, when it is there)\n"
           "  --tap NAME@FRAME           headless or screenshot: touch the centre of the screen element NAME (a\n"
           "                             name, or a path such as UI_MainMenu/bt_League) at frame FRAME and lift\n"
           "                             the finger the next frame; may be given more than once\n"
           "  --help                     show this and exit\n"
           "  --version                  show the version and exit\n";
}

}  // namespace football
