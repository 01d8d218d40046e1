/*
 * Checks RecordsToml, which turns a map of level names to LevelRecord into text and back. Whatever
 * is written must read back equal, with no error and no bad keys. A field of the wrong type or out
 * of range keeps its default, while the rest of its table is kept, and its key is named as
 * "level.field" in badKeys. A top-level entry that is not a table is named by its bare key. Text
 * that does not parse gives an error and an empty map.
 */
#include "prefs/RecordsToml.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

TEST(RecordsTomlTest, WhatIsWrittenReadsBackTheSame)
{
    RecordsToml::Records records;
    // LevelRecord fields in brace order, as the cases below show: best_round, most_kills,
    // most_points, games_played, play_seconds.
    records["test_map"] = {12, 340, 25410, 7, 1234.5666666666};
    records["a level with spaces"] = {1, 0, 10, 1, 0.1 + 0.2};
    // The top of every range must still read back as valid and not land in badKeys.
    records["dots.in.the.name"] = {INT_MAX, INT_MAX, INT_MAX, INT_MAX, RecordsToml::MAX_PLAY_SECONDS};
    // A record left at its defaults, under a non-ASCII level name.
    records["città"] = {};
    // An empty level name must survive as a quoted key.
    records[""] = {3, 4, 5, 6, 7.0};
    // toml++ on its own would write these keys bare, which does not read back.
    records["Bob's house"] = {2, 2, 2, 2, 2.0};
    records["two\nlines, the second with ''' in it"] = {1, 1, 1, 1, 1.0};
    records["tab\there"] = {1, 2, 1, 2, 1.0};
    // Both an empty map and the full one go through write, then read.
    for (const RecordsToml::Records& written : {RecordsToml::Records(), records})
    {
        const std::string text = RecordsToml::write(written);
        const TomlReading<RecordsToml::Records> reading = RecordsToml::read(text);
        EXPECT_EQ(reading.error, "") << text;
        EXPECT_TRUE(reading.badKeys.empty()) << text;
        EXPECT_TRUE(reading.value == written) << text;
    }
    // Each level is its own table, and whole numbers are written as plain integers.
    EXPECT_NE(RecordsToml::write(records).find("[test_map]\nbest_round = 12\n"), std::string::npos);
}

TEST(RecordsTomlTest, BadValuesKeepTheirDefaultsAndAreNamed)
{
    struct Case
    {
        const char* name;
        std::string text;
        std::vector<std::string> badKeys;
        LevelRecord expected;
    };
    // A whole number is accepted for play_seconds. Unknown keys are skipped without being named.
    // 3000000000 is above INT_MAX (2147483647), so it is rejected rather than wrapped.
    const Case cases[] = {
        {"whole seconds", "[lab]\nbest_round = 4\nplay_seconds = 90\n", {}, {4, 0, 0, 0, 90.0}},
        {"unknown keys", "[lab]\nbest_round = 4\nfavourite_gun = \"lmg\"\n", {}, {4, 0, 0, 0, 0.0}},
        {"negative round", "[lab]\nbest_round = -1\nmost_kills = 5\n", {"lab.best_round"}, {0, 5, 0, 0, 0.0}},
        {"beyond an int", "[lab]\nmost_points = 3000000000\n", {"lab.most_points"}, {}},
        {"a string", "[lab]\ngames_played = \"two\"\n", {"lab.games_played"}, {}},
        {"a fraction of a round", "[lab]\nbest_round = 2.5\n", {"lab.best_round"}, {}},
        {"negative time", "[lab]\nplay_seconds = -4.0\n", {"lab.play_seconds"}, {}},
        {"endless time", "[lab]\nplay_seconds = inf\nmost_kills = 2\n", {"lab.play_seconds"}, {0, 2, 0, 0, 0.0}},
        {"time not a number", "[lab]\nplay_seconds = nan\n", {"lab.play_seconds"}, {}},
    };
    for (const Case& c : cases)
    {
        const TomlReading<RecordsToml::Records> reading = RecordsToml::read(c.text);
        EXPECT_EQ(reading.error, "") << c.name;
        EXPECT_EQ(reading.badKeys, c.badKeys) << c.name;
        // The level's table is still present even when every field in it was bad.
        ASSERT_EQ(reading.value.count("lab"), 1u) << c.name;
        EXPECT_TRUE(reading.value.at("lab") == c.expected) << c.name;
    }
}

TEST(RecordsTomlTest, ALevelThatIsNoTableIsNamedAndTheOthersKept)
{
    // "stray" is an integer at the top level, not a table, so only it is dropped and named.
    const TomlReading<RecordsToml::Records> reading =
        RecordsToml::read("stray = 5\n[lab]\nbest_round = 3\n[cellar]\nbest_round = 9\n");
    EXPECT_EQ(reading.badKeys, std::vector<std::string>{"stray"});
    EXPECT_EQ(reading.value.size(), 2u);
    EXPECT_EQ(reading.value.at("cellar").bestRound, 9);
}

TEST(RecordsTomlTest, TextThatIsNoRecordsFileGivesNoRecordsAndSaysWhy)
{
    // The third string is given its length of 7 so that its embedded NUL bytes are kept.
    for (const std::string& text : {std::string(""), std::string("[lab\nbest_round = 3\n"),
                                     std::string("\x00\x01\x02junk", 7)})
    {
        const TomlReading<RecordsToml::Records> reading = RecordsToml::read(text);
        EXPECT_NE(reading.error, "") << text;
        EXPECT_TRUE(reading.value.empty()) << text;
    }
}
