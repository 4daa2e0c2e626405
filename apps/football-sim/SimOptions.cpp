/*
 * Turns the arguments into a SimOptions in two passes. First the flag table reads them, each value
 * reader checking its own text and storing into its field. Then the conflict checks look at the
 * combination, since a flag that is fine alone may not go with another, and the first message
 * found ends the parse. The competition check comes first and also settles the mode of a season or
 * a cup. A refused command line yields an error and no options. The usage text repeats the table's
 * ranges and defaults by hand, so a change to one needs the other.
 */
#include "apps/football-sim/SimOptions.h"

#include <filesystem>
#include <utility>

#include "apps/football/CommandLineFlags.h"
#include "game/data/GameData.h"

namespace footballsim {

namespace {

// The whole text as a number from least to most, or none.
template <class Number>
std::optional<Number> NumberIn(const std::string& text, Number least, Number most) {
    // The parse comes before the range test, so text that is no number and a number out of range
    // give the same empty result: with 0 to 31, both "x" and "32" are refused. Both bounds are
    // included.
    const std::optional<Number> value = football::ParseNumber<Number>(text);
    // Asking for "not within" instead of "below or above" also refuses a NaN, which fails both
    // comparisons, should Number be a floating type.
    if (!value || !(*value >= least && *value <= most)) return std::nullopt;
    return value;
}

// Compares with ModeName's own words, so --mode accepts what the reports print. A new mode has to
// be added to this list and to ModeName's switch; left out of the switch it would be called
// "club", and the name would find GM_Club first.
std::optional<GameMode> ModeNamed(const std::string& name) {
    for (const GameMode mode : {GM_Club, GM_Country, GM_QuickPlay}) {
        if (name == ModeName(mode)) return mode;
    }
    return std::nullopt;
}

// Accepts just the sizes a knockout halving passes through. A count such as 24 lies within the 2
// to 32 that --cup-stage allows but is no round, and gets none here.
std::optional<WorldCupProgress> StageOfTeams(int teams) {
    switch (teams) {
        case 32:
            return Progress_32;
        case 16:
            return Progress_16;
        case 8:
            return Progress_8;
        case 4:
            return Progress_4;
        case 2:
            return Progress_2;
        default:
            return std::nullopt;
    }
}

// "3,7": the user's team and the opponent, 0 to 31 each, two different teams.
football::FlagVerdict ReadTeams(const std::string& text, SimOptions& o) {
    // Splits at the first comma, so a further one stays in the opponent's text and spoils that
    // number: "3,7,9" is read as "3" and "7,9" and refused.
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    const auto user = NumberIn(text.substr(0, comma), 0, GameData::TeamCount - 1);
    const auto opponent = NumberIn(text.substr(comma + 1), 0, GameData::TeamCount - 1);
    if (!user || !opponent) return false;
    // Refused carries a reason of its own, where the plain false above says no more than that the
    // value is malformed. The fields are stored after this last test, so a refused pair leaves the
    // default teams in place.
    if (*user == *opponent) return football::FlagVerdict::Refused("a team does not play itself");
    o.userTeam = *user;
    o.opponentTeam = *opponent;
    return true;
}

using Flags = football::CommandLineFlags<SimOptions>;

// A number from least to most.
template <class Number>
Flags::ValueReader NumberFlag(Number SimOptions::*field, Number least, Number most) {
    // The lambda captures the member pointer and the bounds by copy because it is kept in the
    // static flag table, long after this call has returned. The field is written just when the
    // number is good, and keeps its default otherwise.
    return [field, least, most](const std::string& v, SimOptions& o) {
        const auto n = NumberIn(v, least, most);
        if (n) o.*field = *n;
        return n.has_value();
    };
}

// The table is built on the first call and shared by later ones. Its first list holds the flags
// that stand alone, the second those that take a value; a value reader answers false or Refused
// when the text will not do.
const Flags& SimFlags() {
    static const Flags flags{
        {
            {"--help", Flags::TurnOn(&SimOptions::help)},
            {"-h", Flags::TurnOn(&SimOptions::help)},
            {"--json", Flags::TurnOn(&SimOptions::json)},
            {"--mix", Flags::TurnOn(&SimOptions::mix)},
            {"--no-stall-watch", [](SimOptions& o) { o.stallWatch = false; }},
            {"--season", Flags::TurnOn(&SimOptions::season)},
            {"--cup", Flags::TurnOn(&SimOptions::cup)},
            {"--tutorial", Flags::TurnOn(&SimOptions::tutorial)},
        },
        {
            {"--seed", NumberFlag<int32_t>(&SimOptions::seed, INT32_MIN, INT32_MAX)},
            {"--teams", &ReadTeams},
            {"--mode",
             [](const std::string& v, SimOptions& o) {
                 const auto mode = ModeNamed(v);
                 if (mode) o.mode = *mode;
                 // Recorded apart from the mode because "--mode club" leaves the mode at its
                 // default: the value alone could not tell ConflictOfCompetition that the flag was
                 // given.
                 o.modeChosen = true;
                 return mode.has_value();
             }},
            {"--cup-stage",
             [](const std::string& v, SimOptions& o) {
                 const auto teams = NumberIn(v, 2, 32);
                 // The range test alone is not enough: "64" fails there, while "24" passes it and
                 // is turned away by StageOfTeams. Either way the stage stays empty and the value
                 // is refused.
                 const auto stage = teams ? StageOfTeams(*teams) : std::nullopt;
                 if (stage) o.cupStage = *stage;
                 // As with the mode, "--cup-stage 32" equals the default, so that the flag was
                 // given has to be remembered separately.
                 o.cupStageChosen = true;
                 return stage.has_value();
             }},
            {"--match-length", NumberFlag(&SimOptions::matchLength, 1, 100000)},
            {"--quality-tier", NumberFlag(&SimOptions::qualityTier, 0,
                                          static_cast<int>(std::size(SimOptions::kTierScreenHeights)) - 1)},
            {"--frame-length", Flags::FrameLength(&SimOptions::frameLength)},
            {"--max-steps", NumberFlag(&SimOptions::maxSteps, 1, INT32_MAX)},
            {"--events", Flags::Text(&SimOptions::eventsFile)},
            {"--stand-trace", Flags::Text(&SimOptions::standTraceFile)},
            {"--data-dir", Flags::Text(&SimOptions::dataDir)},
            {"--bench", NumberFlag(&SimOptions::bench, 1, 100000)},
            {"--seeds",
             [](const std::string& v, SimOptions& o) -> football::FlagVerdict {
                 // The optional itself says whether the range was good, and its presence later
                 // tells the conflict checks that --seeds was given.
                 o.seeds = ParseSeedRange(v);
                 if (o.seeds) return true;
                 return football::FlagVerdict::Refused("seeds are FIRST-LAST, FIRST at most LAST");
             }},
            {"--jobs", NumberFlag(&SimOptions::jobs, 1, 256)},
        },
    };
    return flags;
}

// Whether the two paths name one file, existing or not.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ignored;
    const auto normal = [&ignored](const std::string& path) {
        // Making the path absolute first matters for a file that does not exist yet, whose
        // relative name weakly_canonical could leave relative. It then resolves links in the part
        // that exists and tidies the rest: run in /tmp, "out.jsonl" and "./x/../out.jsonl" both
        // become "/tmp/out.jsonl". The error_code overloads report a failure without throwing.
        return std::filesystem::weakly_canonical(std::filesystem::absolute(path, ignored), ignored);
    };
    return normal(a) == normal(b);
}

// Why two outputs cannot be written as asked, or empty.
std::string ConflictOfOutputs(const SimOptions& o) {
    // Each output empties its file on opening and writes through a stream of its own, so two of
    // them on one file would overwrite each other's lines. Either name may be empty, meaning that
    // output is off, and then there is nothing to compare.
    if (!o.eventsFile.empty() && !o.standTraceFile.empty() && SameFile(o.eventsFile, o.standTraceFile))
        return "--events and --stand-trace name one file, " + o.eventsFile + ": each needs its own";
    return "";
}

// Why the flags that follow one match cannot go with --seeds, or empty.
std::string ConflictOfSeeds(const SimOptions& o) {
    // Without --seeds the other tests here do not apply. --mix alone is refused because it draws
    // the settings from each seed of the range.
    if (!o.seeds) return o.mix ? "--mix needs --seeds" : "";
    if (o.bench > 0) return "--bench plays one seed: it does not go with --seeds";
    if (!o.standTraceFile.empty()) return "--stand-trace follows one match: it does not go with --seeds";
    std::error_code ignored;
    // A path that does not exist passes, as does an existing folder; an existing entry of another
    // kind is refused. When the file system cannot answer, both queries return false and the path
    // passes this check.
    if (!o.eventsFile.empty() && std::filesystem::exists(o.eventsFile, ignored) &&
        !std::filesystem::is_directory(o.eventsFile, ignored)) {
        return "with --seeds, --events names a folder, and " + o.eventsFile + " is a file";
    }
    return "";
}

// Why a season or a cup cannot be played with the other flags, or empty; a season is the club
// mode's and a cup the World Cup's.
std::string ConflictOfCompetition(SimOptions& o) {
    // Takes the options by reference to change them: on success it sets the mode, which a plain
    // match leaves as the flags gave it.
    if (!o.season && !o.cup) return "";
    // With both flags given this names --season, but the next test returns before the name is
    // used.
    const std::string flag = o.season ? "--season" : "--cup";
    if (o.season && o.cup) return "--season and --cup do not go together";
    if (o.modeChosen) return flag + " chooses its own mode: it does not go with --mode";
    if (o.cupStageChosen) return flag + " plays from its own start: it does not go with --cup-stage";
    if (o.bench > 0) return flag + " does not go with --bench";
    if (o.seeds) return flag + " plays one run: it does not go with --seeds";
    if (o.tutorial) return flag + " is the computer's on both sides: it does not go with --tutorial";
    // Exactly one of the two is set by now, so testing the season decides both. The assignment has
    // to follow the modeChosen test, since it would otherwise replace a mode the user asked for
    // without a word.
    o.mode = o.season ? GM_Club : GM_Country;
    return "";
}

}  // namespace

const char* ModeName(GameMode mode) {
    switch (mode) {
        case GM_Country:
            return "country";
        case GM_QuickPlay:
            return "quickplay";
        // GM_Club has no case of its own and is named here, together with any value the switch
        // does not list.
        default:
            return "club";
    }
}

ParsedSimOptions ParseSimOptions(const std::vector<std::string>& args) {
    SimOptions options;
    std::string error = SimFlags().Read(args, options);
    // Each check runs while there is still no error, so one message is reported at a time:
    // "--season --seeds 1-5 --bench 3" is answered with the clash of --season and --bench, and
    // ConflictOfSeeds is not reached.
    if (error.empty()) error = ConflictOfCompetition(options);
    if (error.empty()) error = ConflictOfSeeds(options);
    if (error.empty()) error = ConflictOfOutputs(options);
    // The options are left empty on an error, so a caller can test them alone and cannot run with
    // half-read values.
    if (!error.empty()) return {std::nullopt, std::move(error)};
    return {options, ""};
}

std::string SimUsage() {
    // Adjacent literals join into one before MixUsage's text is added. The default values written
    // here come from SimOptions' initialisers, and "0 to 4" from the number of kTierScreenHeights,
    // so they have to be changed along with them.
    return "usage: football-sim [options]\n"
           "Plays whole matches on the headless backend, the computer driving both sides (but see --tutorial),\n"
           "and prints a summary.\n"
           "  --seed N            seed of the random generator and the clock (default 1): equal seeds, equal runs\n"
           "  --teams U,O         the user's team and another as the opponent, 0 to 31 (default 0,1)\n"
           "  --mode M            club, country (the World Cup) or quickplay (default club)\n"
           "  --cup-stage N       the World Cup round by teams left: 32 (groups), 16, 8, 4 or 2 (default 32)\n"
           "  --match-length S    seconds of regular time: 240, 360, 480, 600, 720, 960 or 1200 (default 240)\n"
           "  --quality-tier T    0 to 4, the tier of a screen 240, 360, 480, 720 or 1080 pixels high (default 2)\n"
           "  --frame-length S    seconds of virtual time per frame, more than 0.001 and at most 1 (default 1/60)\n"
           "  --max-steps N       stop after this many logic steps, or after this many frames in a row\n"
           "                      without one (default 500000)\n"
           "  --json              print the summary as one JSON object\n"
           "  --events FILE       write one JSON line per match event to FILE; with --seeds, FILE is a folder\n"
           "                      that gets one file per seed, seed-N.jsonl\n"
           "  --stand-trace FILE  write where both sides stand to FILE, one JSON line every 25th logic step\n"
           "                      (a file of its own, not the event file)\n"
           "  --data-dir DIR      keep the store in DIR (default: a temporary folder, removed afterwards);\n"
           "                      with --seeds, each seed's store is DIR/seed-N; a store there that cannot be\n"
           "                      opened for writing ends the run with an error\n"
           "  --bench N           play N matches and print the CPU time per match and per logic step\n"
           "  --seeds A-B         play one match per seed from A to B, each in a process of its own: a summary\n"
           "                      line per match, in seed order as soon as the seeds before it have ended,\n"
           "                      then the mean, min and max per match of what the event lines count, per\n"
           "                      side and in total; on a terminal, standard error shows the seeds ended\n"
           "  --jobs N            with --seeds, play N matches at once (default 1); the output is the same\n" +
           MixUsage() +
           "  --season            play the stored career's league rounds to the season's end, each match through\n"
           "                      the result screens (a new career, of --teams' first club, when none is stored),\n"
           "                      a line per match with its score and the user's table position after it, then\n"
           "                      the season's reward, coins and points\n"
           "  --cup               play a new World Cup, --teams' first as the user's country, until it is out or\n"
           "                      champion: a line per match, then the stage reached, the reward, coins and points\n"
           "                      (--season and --cup go with neither each other, --mode, --cup-stage, --bench\n"
           "                      nor --seeds)\n"
           "  --tutorial          play each match as a new user's first match: the stored match tutorial is\n"
           "                      cleared, and a scripted user controls the blue side, answering each step of\n"
           "                      the tutorial with the touch it waits for, then from the kick-off after it\n"
           "                      holding the stick toward the goal, A every 1.5 s, B every 4 s and a swipe at\n"
           "                      each penalty, until the match ends (not with --season or --cup)\n"
           "  --no-stall-watch    play on through a stall\n"
           "  --help              show this and exit\n"
           "Ctrl-C or SIGTERM stops the run (and under --seeds every match of it), removes its temporary\n"
           "folders and exits 130 or 143.\n"
           "Without --tutorial the store keeps the match tutorial of a new user's first match as shown before\n"
           "the first match, so every match starts with the walk-on.\n"
           "A match stops with an error when it stalls: a phase other than open play lasting more than 60 s\n"
           "of logic time (each kick of a shoot-out a phase of its own), the ball outside the pitch for more\n"
           "than 20 s of open play, a footballer in one state with the ball within his reach (2 m) for more\n"
           "than 20 s, or a position, velocity or timer that is not finite.\n";
}

}  // namespace footballsim
