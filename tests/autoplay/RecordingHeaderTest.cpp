/*
 * Tests the header that ties a recording to one game version, one level and a difficulty. It
 * covers how InputScript parses and formats the version and level lines, and how RecordingHeader
 * stamps a level file by name and content hash and compares a script's header with the running
 * game. It also covers the reader's limits on line length and event count, and how RecordingFile
 * keeps a complete recording on disk from construction onward. Level files come from GameHarness,
 * and errors are compared as text through thrownMessage.
 */
#include "autoplay/RecordingHeader.hpp"
#include "RotmarchVersion.hpp"
#include "autoplay/InputScript.hpp"
#include "autoplay/RecordingFile.hpp"
#include "support/GameHarness.hpp"
#include "support/ThrownMessage.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
// Parses as a file named test.replay, the name that parse errors carry.
InputScript scriptOf(const std::string& text)
{
    std::istringstream in(text);
    return InputScript::parse(in, "test.replay");
}

// Reads the file whole in binary mode so its final bytes can be checked exactly.
std::string contentsOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

// What each header line accepts, and that what is written reads back as written.
TEST(RecordingHeaderTest, VersionAndLevelLinesParseStrictly)
{
    // For good lines only the kind is checked; for bad ones only that the message contains the
    // given part.
    struct Case
    {
        std::string text;
        ScriptLine::Kind kind;
        const char* error; // part of the message; null when the line is good
    };
    // A level hash must be exactly 16 lowercase hexadecimal digits, and the cases with 15 digits,
    // capitals or a 'g' are each turned away.
    const std::string hash = "0123456789abcdef";
    const Case cases[] = {
        {"version 1.0.0", ScriptLine::VERSION, nullptr},
        {"version 1.0.0 # made by hand", ScriptLine::VERSION, nullptr},
        {"version", ScriptLine::BLANK, "'version' takes one word"},
        {"version 1.0 beta", ScriptLine::BLANK, "'version' takes one word"},
        {"version " + std::string(65, '9'), ScriptLine::BLANK, "at most 64"},
        {"level test_map " + hash, ScriptLine::LEVEL, nullptr},
        {"level my%20level%231 " + hash, ScriptLine::LEVEL, nullptr},
        {"level test_map", ScriptLine::BLANK, "'level' takes"},
        {"level test_map " + hash + " extra", ScriptLine::BLANK, "'level' takes"},
        {"level test_map 0123456789abcde", ScriptLine::BLANK, "16 hexadecimal digits"},
        {"level test_map 0123456789ABCDEF", ScriptLine::BLANK, "16 hexadecimal digits"},
        {"level test_map 0123456789abcdeg", ScriptLine::BLANK, "16 hexadecimal digits"},
        {"level bad%2 " + hash, ScriptLine::BLANK, "'level' takes"},
        {"level bad%zz " + hash, ScriptLine::BLANK, "'level' takes"},
        {"level caf\xc3\xa9 " + hash, ScriptLine::BLANK, "'level' takes"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        ScriptLine line;
        // The error comes back as a string, empty when the line is good.
        const std::string error = InputScript::parseLine(c.text, line);
        if (c.error)
        {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            continue;
        }
        EXPECT_EQ(error, "");
        EXPECT_EQ(line.kind, c.kind);
    }

    // Any name goes through: what is not a letter, digit, '.', '_' or '-' is escaped, '#' and spaces too.
    const LevelStamp odd{"my level #1 caf\xc3\xa9%", hash};
    ScriptLine line;
    // A name with spaces, '#', a multi-byte character and '%' must come back unchanged. A raw é
    // and bad escapes fail to parse, so formatLevel has to escape them.
    ASSERT_EQ(InputScript::parseLine(InputScript::formatLevel(odd), line), "")
        << InputScript::formatLevel(odd);
    EXPECT_EQ(line.level, odd);
    // The version line round-trips the same way with the game's own version.
    ASSERT_EQ(InputScript::parseLine(InputScript::formatVersion(ROTMARCH_VERSION), line), "");
    EXPECT_EQ(line.version, ROTMARCH_VERSION);
}

TEST(RecordingHeaderTest, ARecordingFitsOnlyItsVersionAndLevel)
{
    const std::string levelFile = GameHarness::writeFile("header-level.svg", "<svg/>");
    // The key is the file name without folder or extension, which is why the messages below say
    // 'header-level'.
    const LevelStamp level = RecordingHeader::stampOf(levelFile);
    const std::string version = ROTMARCH_VERSION;
    const std::string ours = RecordingHeader::lines(level, version, Difficulty::NORMAL);
    // A hash of different bytes stands for the same level after an edit.
    const std::string otherHash = RecordingHeader::hashOf("<svg/>\n");
    struct Case
    {
        const char* name;
        std::string header;
        // True as in the game, where a header must be present; the sim passes false.
        bool required;
        std::string error; // the whole message; empty when the recording fits
    };
    const Case cases[] = {
        {"its own", ours, true, ""},
        {"its own, lines swapped",
         InputScript::formatLevel(level) + "\n" + InputScript::formatVersion(version), true, ""},
        {"another version", "version 0.0.1\n" + InputScript::formatLevel(level), true,
         "Recording is for Rotmarch 0.0.1, not " + version},
        {"another version and level", "version 0.0.1\nlevel other_map " + level.hash, true,
         "Recording is for Rotmarch 0.0.1, not " + version},
        {"another level", InputScript::formatVersion(version) + "\nlevel other_map " + level.hash, true,
         "Recording is for level other_map, not header-level"},
        {"the level edited since", InputScript::formatVersion(version) + "\nlevel header-level " + otherHash,
         true, "Recording is for another edit of level header-level: the level file has changed since"},
        {"no header, in the sim", "", false, ""},
        {"no header, in the game", "", true,
         "Recording has no version line (it was not made by this version of Rotmarch)"},
        {"no level line, in the game", InputScript::formatVersion(version), true,
         "Recording has no level line (it was not made by this version of Rotmarch)"},
        {"no level line, in the sim", InputScript::formatVersion(version), false, ""},
        {"only another level, in the sim", "level other_map " + level.hash, false,
         "Recording is for level other_map, not header-level"},
    };
    // The expected messages show the order of checks. A version mismatch is reported even when the
    // level differs too. A level line that is present is checked even when a header is not
    // required.
    for (const Case& c : cases)
    {
        // Seed, one key event and a frame count follow, so the cases differ only in their header.
        const InputScript script = scriptOf(c.header + "\nseed 3\n0 key_down W\nframes 10\n");
        EXPECT_EQ(RecordingHeader::mismatch(script, level, version, c.required), c.error) << c.name;
    }
}

TEST(RecordingHeaderTest, TheStampNamesTheLevelAndHashesEveryByte)
{
    // FNV-1a's published values: any other function would not be the one recordings were made with.
    EXPECT_EQ(RecordingHeader::hashOf(""), "cbf29ce484222325");
    EXPECT_EQ(RecordingHeader::hashOf("a"), "af63dc4c8601ec8c");

    const std::string a = GameHarness::writeFile("stamp-a.svg", "<svg width=\"100\"/>");
    const std::string same = GameHarness::writeFile("stamp-same.svg", "<svg width=\"100\"/>");
    const std::string edited = GameHarness::writeFile("stamp-edited.svg", "<svg width=\"101\"/>");
    EXPECT_EQ(RecordingHeader::stampOf(a).key, "stamp-a");
    // Identical bytes hash alike whatever the file is called, and one changed digit changes the
    // hash.
    EXPECT_EQ(RecordingHeader::stampOf(a).hash, RecordingHeader::stampOf(same).hash);
    EXPECT_NE(RecordingHeader::stampOf(a).hash, RecordingHeader::stampOf(edited).hash);
    // A level file that cannot be read throws, naming the path.
    EXPECT_EQ(thrownMessage([] { RecordingHeader::stampOf("/nonexistent/level.svg"); }),
              "Could not load level: /nonexistent/level.svg");
}

// A shared file must not take the reader's memory: long lines and endless events stop it at a named line.
TEST(RecordingHeaderTest, TheReaderStopsAtItsLimits)
{
    // With the '# ' prefix this comment line is exactly MAX_LINE_LENGTH characters, which the
    // message shows is 4096.
    const std::string longest(InputScript::MAX_LINE_LENGTH - 2, 'x');
    // thrownMessage gives "no exception" when the call returns normally, so a line at the limit is
    // accepted.
    EXPECT_EQ(thrownMessage([&] { scriptOf("seed 1\n# " + longest + "\n0 key_down W\n"); }), "no exception");
    EXPECT_EQ(thrownMessage([&] { scriptOf("seed 1\n# " + longest + "x\n0 key_down W\n"); }),
              "test.replay:2: line longer than 4096 characters");
    // Without a line break at all.
    EXPECT_EQ(thrownMessage([&] { scriptOf(std::string(100000, '7')); }),
              "test.replay:1: line longer than 4096 characters");

    std::istringstream four("0 key_down W\n1 key_up W\n2 key_down A\n3 key_up A\n");
    EXPECT_EQ(thrownMessage([&] { InputScript::parse(four, "four.replay", 3); }),
              "four.replay:4: more than 3 events");
    // Three events reach the cap without passing it, and the frames line is no event.
    std::istringstream three("0 key_down W\n1 key_up W\n2 key_down A\nframes 9\n");
    EXPECT_EQ(InputScript::parse(three, "three.replay", 3).getEvents().size(), 3u);
}

TEST(RecordingHeaderTest, TheGamesRecordingIsWholeOnDiskFromTheStart)
{
    const std::string level = GameHarness::writeFile("recorded-level.svg", "<svg/>");
    const LevelStamp stamp = RecordingHeader::stampOf(level);
    // An existing file with other contents, which constructing the RecordingFile replaces.
    const std::string path = GameHarness::writeFile("game.replay", "an older recording");
    // Seed 42 and HARD are read back below before any frame is recorded.
    RecordingFile file(path, 42, stamp, Difficulty::HARD);

    // Already a recording of no frames, header and all.
    InputScript written = InputScript::loadFile(path);
    EXPECT_EQ(written.getSeed(), 42u);
    EXPECT_EQ(written.getFrames(), 0);
    EXPECT_EQ(written.getVersion(), std::string(ROTMARCH_VERSION));
    EXPECT_EQ(written.getLevel(), stamp);
    EXPECT_EQ(written.getDifficulty(), Difficulty::HARD);

    sf::Event press{};
    press.type = sf::Event::KeyPressed;
    press.key.code = sf::Keyboard::W;
    sf::Event wheel{};
    wheel.type = sf::Event::MouseWheelScrolled;
    // A key press at frame 5 can be recorded; a wheel scroll cannot, and it throws.
    file.record(5, {press});
    EXPECT_NE(thrownMessage([&] { file.record(6, {wheel}); }).find("Could not record an event"),
              std::string::npos);
    // Nothing reaches the disk between writes.
    EXPECT_EQ(InputScript::loadFile(path).getEvents().size(), 0u);
    // write returns an empty string on success, sets the frame count to 90 and puts the recorded
    // event on disk.
    ASSERT_EQ(file.write(90), "");
    written = InputScript::loadFile(path);
    ASSERT_EQ(written.getEvents().size(), 1u);
    EXPECT_EQ(written.getEvents()[0].frame, 5);
    EXPECT_EQ(written.getFrames(), 90);
    EXPECT_EQ(RecordingHeader::mismatch(written, stamp, ROTMARCH_VERSION, true), "");
    // 'frames 90\n' is 10 characters, so finding it at size minus 10 shows it is the last line.
    EXPECT_EQ(contentsOf(path).rfind("frames 90\n"), contentsOf(path).size() - 10);
}

TEST(RecordingHeaderTest, ARecordingThatCannotBeWrittenIsRefusedAtOnce)
{
    const LevelStamp stamp{"test_map", "0123456789abcdef"};
    // Not even root can make a folder inside a file.
    const std::string file = GameHarness::writeFile("not-a-folder", "x");
    // rfind from position 0 tests that the message starts with this text. The reason in
    // parentheses comes from the system and is not pinned.
    EXPECT_EQ(thrownMessage([&] { RecordingFile(file + "/run.replay", 1, stamp, Difficulty::NORMAL); })
                  .rfind("Could not write recording: " + file + "/run.replay (", 0),
              0u);
    const std::string folder = std::filesystem::path(file).parent_path().string();
    // A folder and /dev/null both exist but are not regular files, and both are refused with that
    // fixed reason.
    EXPECT_EQ(thrownMessage([&] { RecordingFile(folder, 1, stamp, Difficulty::NORMAL); }),
              "Could not write recording: " + folder + " (not a regular file)");
    EXPECT_EQ(thrownMessage([&] { RecordingFile("/dev/null", 1, stamp, Difficulty::NORMAL); }),
              "Could not write recording: /dev/null (not a regular file)");
}
