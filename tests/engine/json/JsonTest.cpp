/*
 * Checks the JSON writer and reader on records declared with FOOTBALL_JSON_RECORD and on plain
 * lists. Tests of writing fix the exact text and usually read it back, so both a changed format
 * and a lost value show up. A failed read gives an empty optional, with an error line naming the
 * record and, where there is one, the member; empty text is the exception and logs nothing.
 * LogCapture is created before the read whose lines it should collect.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::json::Read;
using engine::json::Write;

struct Gains {
    int ID = 0;
    int speed = 0;
    // The names listed here are the member names in the JSON text, and their order is the order of
    // writing.
    FOOTBALL_JSON_RECORD(Gains, ID, speed)
    bool operator==(const Gains&) const = default;
};

// One member of every kind a record may hold.
struct Squad {
    int ID = 0;
    std::optional<std::string> name;
    std::string code = "GK";
    bool captain = false;
    float rating = 0.0f;
    double clock = 0.0;
    // A default that is not empty lets a test tell an absent array, which keeps the three zeros,
    // from one that was read as empty.
    std::vector<int> starting = std::vector<int>(3, 0);
    std::vector<float> weights;
    std::optional<std::vector<int>> others;
    Gains gains;
    std::vector<Gains> history;
    FOOTBALL_JSON_RECORD(Squad, ID, name, code, captain, rating, clock, starting, weights, others, gains, history)
    bool operator==(const Squad&) const = default;
};

// Leaves others unset, so the written sample also covers an empty optional, which becomes null.
Squad SampleSquad() {
    Squad squad;
    squad.ID = 7;
    squad.name = "Ana";
    squad.code = "ST";
    squad.captain = true;
    squad.rating = 0.1f;
    squad.clock = 2.5;
    squad.starting = {4, 5, -6};
    squad.weights = {0.2f, 1.5f};
    squad.gains = {7, 3};
    squad.history = {{1, 2}};
    return squad;
}

TEST(JsonTest, WritesCompactMembersInDeclarationOrder) {
    EXPECT_EQ(Write(SampleSquad()),
              R"({"ID":7,"name":"Ana","code":"ST","captain":true,"rating":0.1,"clock":2.5,"starting":[4,5,-6],)"
              R"("weights":[0.2,1.5],"others":null,"gains":{"ID":7,"speed":3},"history":[{"ID":1,"speed":2}]})");
    EXPECT_EQ(Write(Squad{}),
              R"({"ID":0,"name":null,"code":"GK","captain":false,"rating":0,"clock":0,"starting":[0,0,0],)"
              R"("weights":[],"others":null,"gains":{"ID":0,"speed":0},"history":[]})");
}

TEST(JsonTest, RoundTripsEveryMemberKind) {
    Squad squad = SampleSquad();
    // The ends of the int range would expose a reader that passes integers through float, which
    // cannot hold 2147483647. One third below has no finite decimal form, so it comes back equal
    // only if enough digits are written.
    squad.others = std::vector<int>{100, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    squad.clock = 1.0 / 3.0;
    const std::optional<Squad> back = Read<Squad>(Write(squad));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, squad);
    EXPECT_EQ(Read<Squad>(Write(Squad{})), Squad{});
}

TEST(JsonTest, NamesWithQuotesBackslashesControlsAndNonAsciiLettersRoundTrip) {
    Squad squad;
    squad.name = "Jos\xC3\xA9 \"Z\xC3\xA9\" O\\Brien\n\t\x01 \xE5\xBC\xA0\xE4\xB8\x89";
    const std::string text = Write(squad);
    // Only quotes, backslashes and control characters are escaped; other letters stay as UTF-8.
    // This literal holds them directly, so it matches only if the source is compiled as UTF-8.
    EXPECT_NE(text.find(R"("name":"José \"Zé\" O\\Brien\n\t\u0001 张三")"), std::string::npos) << text;
    ASSERT_TRUE(Read<Squad>(text));
    EXPECT_EQ(Read<Squad>(text)->name, squad.name);
}

TEST(JsonTest, InvalidUtf8IsReplacedInsteadOfFailingTheWrite) {
    Squad squad;
    // The literal is split because a hex escape swallows every hex digit after it, B included. FF
    // can never occur in UTF-8, and C3 opens a two-byte sequence that the end of the string cuts
    // off; each becomes the replacement character, EF BF BD.
    squad.code = "A\xFF" "B\xC3";
    const std::string text = Write(squad);
    EXPECT_NE(text.find("\"code\":\"A\xEF\xBF\xBD" "B\xEF\xBF\xBD\""), std::string::npos) << text;
    ASSERT_TRUE(Read<Squad>(text));
    EXPECT_EQ(Read<Squad>(text)->code, "A\xEF\xBF\xBD" "B\xEF\xBF\xBD");
}

TEST(JsonTest, FloatsUseTheShortestTextThatReadsBackExactly) {
    struct Case {
        float value;
        const char* text;
    };
    // The text must be the shortest for a float, not for the double it widens to: 0.1f taken as a
    // double would be written 0.10000000149011612.
    const Case cases[] = {
        {0.1f, "0.1"},
        {-2.5f, "-2.5"},
        {100.0f, "100"},
        {1.0f / 3.0f, "0.33333334"},
        {1e20f, "1e+20"},
        {FLT_MAX, "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        // "-0" would read as the integer 0.
        {-0.0f, "-0.0"},
        // Its shortest float text, 7.038531e-26, reads as a double that narrows to a neighbour.
        {7.038531e-26f, "7.038530691851209e-26"},
    };
    for (const Case& c : cases) {
        const std::string text = Write(std::vector<float>{c.value});
        EXPECT_EQ(text, "[" + std::string(c.text) + "]");
        const auto back = Read<std::vector<float>>(text);
        ASSERT_TRUE(back) << text;
        // Bits are compared because -0.0f == 0.0f holds, so a lost sign would pass a comparison of
        // values.
        EXPECT_EQ(std::bit_cast<uint32_t>(back->at(0)), std::bit_cast<uint32_t>(c.value)) << text;
    }
}

TEST(JsonTest, ANegativeZeroDoubleReadsBackWithItsSign) {
    const std::string text = Write(std::vector<double>{-0.0, 0.0});
    EXPECT_EQ(text, "[-0.0,0]");
    const auto back = Read<std::vector<double>>(text);
    ASSERT_TRUE(back);
    EXPECT_TRUE(std::signbit(back->at(0)));
    EXPECT_FALSE(std::signbit(back->at(1)));
}

TEST(JsonTest, FloatsSpreadOverTheWholeRangeReadBackBitForBit) {
    std::vector<float> values;
    // The stride is 2^16 + 1, so step i gives a pattern whose upper and lower halves are both i.
    // The 65,536 patterns thus cover every sign and exponent with varied low bits. The counter
    // needs 64 bits: a 32-bit one would wrap before reaching the bound and loop forever.
    for (uint64_t bits = 0; bits < (uint64_t{1} << 32); bits += 65'537) {
        const float value = std::bit_cast<float>(static_cast<uint32_t>(bits));
        // Infinities and NaNs are written as null and would not come back as themselves.
        if (std::isfinite(value)) values.push_back(value);
    }
    const auto back = Read<std::vector<float>>(Write(values));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        ASSERT_EQ(std::bit_cast<uint32_t>((*back)[i]), std::bit_cast<uint32_t>(values[i])) << values[i];
    }
}

TEST(JsonTest, NonFiniteNumbersAreWrittenAsNullAndReadAsTheDefault) {
    Squad squad;
    squad.rating = std::numeric_limits<float>::quiet_NaN();
    squad.clock = -std::numeric_limits<double>::infinity();
    const std::string text = Write(squad);
    EXPECT_NE(text.find(R"("rating":null,"clock":null)"), std::string::npos) << text;
    ASSERT_TRUE(Read<Squad>(text));
    // A null is accepted for a number and leaves the default, whereas null for the plain string
    // code is an error.
    EXPECT_EQ(Read<Squad>(text)->rating, 0.0f);
}

TEST(JsonTest, ReadingMapsByNameIgnoresUnknownMembersAndKeepsDefaultsOfAbsentOnes) {
    LogCapture capture;
    const auto squad = Read<Squad>(R"({ "gains": {"speed": 9, "extra": [1]}, "unknown": {"a": null},)"
                                   R"( "name": "Bo", "ID": 12 })");
    ASSERT_TRUE(squad);
    EXPECT_EQ(squad->ID, 12);
    EXPECT_EQ(squad->name, "Bo");
    // The rules hold inside nested records too: ID is absent and stays 0, and extra is skipped.
    EXPECT_EQ(squad->gains, (Gains{0, 9}));
    EXPECT_EQ(squad->code, "GK");
    EXPECT_EQ(squad->starting, std::vector<int>(3, 0));
    EXPECT_FALSE(squad->others);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST(JsonTest, EmptyTextGivesNoRecordWithoutAnErrorLine) {
    LogCapture capture;
    // Empty text counts as no data, not bad data. Text of spaces alone is malformed, as the next
    // test shows.
    EXPECT_FALSE(Read<Squad>(""));
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(JsonTest, MalformedTextGivesAnErrorLineAndNoRecord) {
    const char* texts[] = {
        "{", "{\"ID\":}", "{\"ID\":1,}", "nul", "{} {}", "   ", "\"unterminated",
        "{\"name\":\"\xFF\"}",  // invalid UTF-8 inside a string
        "{\"clock\":1e400}",    // beyond the double range
        "\x89PNG\r\n\x1A\n\0\0",
    };
    for (const char* text : texts) {
        // A new capture for each text keeps an earlier error line from satisfying the check.
        LogCapture capture;
        EXPECT_FALSE(Read<Squad>(text)) << text;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "JSON text for Squad is malformed")) << text;
    }
}

TEST(JsonTest, MemberOfTheWrongKindNamesTheRecordAndTheMember) {
    struct Case {
        const char* text;
        const char* line;
    };
    // The two large integers lie one step outside the int range, and 3.5 is refused, not
    // truncated. 1e39 fits a double but not a float, so it is a member error, while 1e400 fits
    // neither and makes the whole text malformed. Indices in the path count from 0, so
    // history[1].speed is in the second record.
    const Case cases[] = {
        {R"({"ID":"3"})", "member ID should be an int"},
        {R"({"ID":3.5})", "member ID should be an int"},
        {R"({"ID":2147483648})", "member ID should be an int"},
        {R"({"ID":-2147483649})", "member ID should be an int"},
        {R"({"captain":1})", "member captain should be true or false"},
        {R"({"code":null})", "member code should be a string"},
        {R"({"rating":"fast"})", "member rating should be a number"},
        {R"({"rating":1e39})", "member rating should be a number within the float range"},
        {R"({"starting":{"0":1}})", "member starting should be an array"},
        {R"({"others":[1,2,"3"]})", "member others[2] should be an int"},
        {R"({"history":[{"ID":1},{"speed":[]}]})", "member history[1].speed should be an int"},
        {R"({"gains":[]})", "member gains should be an object"},
        {R"([{"ID":1}])", "the text should hold an object"},
        {R"(null)", "the text should hold an object"},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        EXPECT_FALSE(Read<Squad>(c.text)) << c.text;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, std::string("JSON text for Squad: ") + c.line)) << c.text;
    }
}

TEST(JsonTest, ListsOfRecordsAndNumbersAreWholeTexts) {
    const std::vector<Gains> gains{{1, 2}, {3, 4}};
    EXPECT_EQ(Write(gains), R"([{"ID":1,"speed":2},{"ID":3,"speed":4}])");
    EXPECT_EQ(Read<std::vector<Gains>>(Write(gains)), gains);
    const std::vector<double> draws{0.1, -1e-300, 12345.678};
    EXPECT_EQ(Read<std::vector<double>>(Write(draws)), draws);
    LogCapture capture;
    // One bad element fails the whole list; it is not skipped. The index takes the place of a
    // member name in the error line.
    EXPECT_FALSE(Read<std::vector<Gains>>(R"([{"ID":1},7])"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "JSON text for list of Gains: member [1] should be an object"));
}

TEST(JsonTest, ArbitraryBytesNeverThrowOrCrash) {
    LogCapture capture;  // keeps the many error lines off the console
    // A parser that recursed once per bracket without a limit would exhaust the stack here and
    // take the test program down.
    EXPECT_FALSE(Read<Squad>(std::string(100'000, '[') + std::string(100'000, ']')));
    EXPECT_FALSE(Read<Squad>(R"({"history":)" + std::string(50'000, '[')));
    // Every prefix and every single-byte change of a valid text.
    const std::string valid = Write(SampleSquad());
    // A fixed seed makes the same bytes change on every run, so a crash can be repeated.
    uint32_t state = 12345;
    for (std::size_t i = 0; i <= valid.size(); ++i) {
        (void)Read<Squad>(std::string_view(valid).substr(0, i));
        std::string changed = valid;
        // The last round reads the complete text as its prefix and has no byte left to change.
        if (i < changed.size()) {
            // Unsigned arithmetic wraps by definition. The top byte is used because the low bits
            // of such a generator repeat after short periods. Results are discarded, since some
            // changes, such as one digit for another, leave the text valid.
            state = state * 1664525u + 1013904223u;
            changed[i] = static_cast<char>(state >> 24);
        }
        (void)Read<Squad>(changed);
    }
}

}  // namespace
