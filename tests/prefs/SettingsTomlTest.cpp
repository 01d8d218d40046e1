/*
 * Checks SettingsToml, which maps the Settings struct to a flat TOML file and back. A written file
 * must read back equal, and volumes are written short enough to edit by hand. Each top-level key
 * is checked on its own: a bad one is named in badKeys and keeps its default, while its neighbours
 * are still read. Text that does not parse gives default Settings and an error that starts with
 * the reason and, where the parser knows it, the line and column. tidied clamps volumes into 0 to
 * 1, replaces NaN with the default and rounds to a thousandth, so a tidied value reads back
 * exactly.
 */
#include "prefs/SettingsToml.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
// Sets every listed field, including a level path whose quotes, backslash and non-ASCII letter
// must be escaped in a TOML basic string.
Settings changedEverywhere()
{
    Settings settings;
    settings.masterVolume = 0.25f;
    settings.effectsVolume = 0.0f;
    settings.ambientVolume = 1.0f;
    settings.fullscreen = true;
    settings.verticalSync = true;
    settings.showFps = true;
    settings.pauseOnFocusLoss = false;
    settings.screenShake = false;
    settings.effects = false;
    settings.level = "data/maps/a level with \"quotes\", a backslash \\ and ü.svg";
    return settings;
}
} // namespace

TEST(SettingsTomlTest, WhatIsWrittenReadsBackTheSame)
{
    Settings oddLevel;
    // toml++ on its own would write this one as a literal string that does not read back.
    oddLevel.level = "two\nlines, the second with ''' in it";
    // Defaults, every field changed, and a level that needs careful quoting: each must come back
    // equal.
    for (const Settings& settings : {Settings(), changedEverywhere(), oddLevel})
    {
        const std::string text = SettingsToml::write(settings);
        const TomlReading<Settings> reading = SettingsToml::read(text);
        EXPECT_EQ(reading.error, "") << text;
        EXPECT_TRUE(reading.badKeys.empty()) << text;
        EXPECT_TRUE(reading.value == settings) << text;
    }
    // Short enough to edit by hand: a volume is written as the player would write it.
    EXPECT_NE(SettingsToml::write(Settings()).find("master_volume = 0.8\n"), std::string::npos);
}

TEST(SettingsTomlTest, EachKeyIsCheckedOnItsOwn)
{
    struct Case
    {
        const char* name;
        std::string text;
        std::vector<std::string> badKeys;
        std::function<bool(const Settings&)> holds;
    };
    const Settings defaults;
    // A whole number is accepted as a volume, but 1 is not accepted as a switch, because switches
    // must be true or false. show_fps inside [display] is not the top-level key, so it is ignored.
    // In the mixed case, bad keys are listed in the order they appear in the file. For example,
    // 0.12345678 is kept as 0.123.
    const Case cases[] = {
        {"good keys", "fullscreen = true\nmaster_volume = 0.25\nlevel = \"x.svg\"\n", {},
         [](const Settings& s) { return s.fullscreen && s.masterVolume == 0.25f && s.level == "x.svg"; }},
        {"missing keys keep defaults silently", "# nothing but a comment\n", {},
         [&](const Settings& s) { return s == defaults; }},
        {"unknown keys are ignored", "future = 3\n[display]\nscale = 2\nshow_fps = true\n", {},
         [&](const Settings& s) { return s == defaults; }},
        {"a whole volume", "master_volume = 1\neffects_volume = 0\n", {},
         [](const Settings& s) { return s.masterVolume == 1.0f && s.effectsVolume == 0.0f; }},
        {"volume above 1", "master_volume = 1.5\n", {"master_volume"},
         [&](const Settings& s) { return s.masterVolume == defaults.masterVolume; }},
        {"volume below 0", "ambient_volume = -0.1\n", {"ambient_volume"},
         [&](const Settings& s) { return s.ambientVolume == defaults.ambientVolume; }},
        {"volume not a number", "effects_volume = nan\n", {"effects_volume"},
         [&](const Settings& s) { return s.effectsVolume == defaults.effectsVolume; }},
        {"volume infinite", "effects_volume = inf\n", {"effects_volume"},
         [&](const Settings& s) { return s.effectsVolume == defaults.effectsVolume; }},
        {"volume a string", "master_volume = \"loud\"\n", {"master_volume"},
         [&](const Settings& s) { return s.masterVolume == defaults.masterVolume; }},
        {"switch a number", "fullscreen = 1\n", {"fullscreen"}, [](const Settings& s) { return !s.fullscreen; }},
        {"switch a string", "vertical_sync = \"yes\"\n", {"vertical_sync"},
         [](const Settings& s) { return !s.verticalSync; }},
        {"level a number", "level = 3\n", {"level"}, [](const Settings& s) { return s.level.empty(); }},
        {"a key as a table", "[show_fps]\non = true\n", {"show_fps"}, [](const Settings& s) { return !s.showFps; }},
        {"bad keys beside good ones", "master_volume = 2\nfullscreen = true\nscreen_shake = 0\nlevel = []\n",
         {"master_volume", "screen_shake", "level"},
         [&](const Settings& s)
         { return s.fullscreen && s.masterVolume == defaults.masterVolume && s.screenShake && s.level.empty(); }},
        {"volumes kept to a thousandth", "master_volume = 0.12345678\n", {},
         [](const Settings& s) { return s.masterVolume == 0.123f; }},
        {"a language of the game", "language = \"fr\"\n", {}, [](const Settings& s) { return s.language == "fr"; }},
        {"a language without a catalogue", "language = \"tlh\"\n", {"language"},
         [](const Settings& s) { return s.language.empty(); }},
        {"language a number", "language = 2\n", {"language"}, [](const Settings& s) { return s.language.empty(); }},
    };
    for (const Case& c : cases)
    {
        const TomlReading<Settings> reading = SettingsToml::read(c.text);
        // Bad values never make the whole read fail; only text that does not parse sets error.
        EXPECT_EQ(reading.error, "") << c.name;
        EXPECT_EQ(reading.badKeys, c.badKeys) << c.name;
        EXPECT_TRUE(c.holds(reading.value)) << c.name;
    }
}

TEST(SettingsTomlTest, TextThatIsNoSettingsFileGivesDefaultsAndSaysWhy)
{
    struct Case
    {
        const char* name;
        std::string text;
        const char* error;
    };
    // A key given twice and an integer beyond 64 bits are parse errors of the whole file, not bad
    // keys.
    const Case cases[] = {
        {"empty", "", "is empty"},
        {"prose", "turn the music down please\n", "is not valid TOML (line 1, column 6"},
        {"unclosed array", "master_volume = 0.5\nlevel = [\n", "is not valid TOML (line 2, column 11"},
        {"binary junk", std::string("\x7f" "ELF\x02\x01\x00\xff\xfe", 9), "is not valid TOML (line 1"},
        {"invalid UTF-8 in a string", "level = \"\xc3\x28\"\n", "is not valid TOML"},
        {"a key twice", "fullscreen = true\nfullscreen = false\n", "is not valid TOML (line 2"},
        {"an integer beyond 64 bits", "master_volume = 99999999999999999999\n", "is not valid TOML"},
    };
    for (const Case& c : cases)
    {
        const TomlReading<Settings> reading = SettingsToml::read(c.text);
        // rfind at position 0 returning 0 means the error starts with the expected text.
        EXPECT_EQ(reading.error.rfind(c.error, 0), 0u) << c.name << ": " << reading.error;
        // On any such error nothing from the text is used; every field is at its default.
        EXPECT_TRUE(reading.value == Settings()) << c.name;
    }
}

TEST(SettingsTomlTest, TidyingKeepsVolumesInRangeAndOnTheirStep)
{
    // Out of range on both sides, plus NaN, to test each branch of tidied.
    Settings settings;
    settings.masterVolume = 1.7f;
    settings.effectsVolume = -3.0f;
    settings.ambientVolume = std::nanf("");
    const Settings tidy = SettingsToml::tidied(settings);
    EXPECT_EQ(tidy.masterVolume, 1.0f);
    EXPECT_EQ(tidy.effectsVolume, 0.0f);
    // NaN cannot be clamped, so the default is used instead of 0 or 1.
    EXPECT_EQ(tidy.ambientVolume, Settings().ambientVolume);

    // The float product is close to 0.72 but not equal to 0.72f; rounding to a thousandth must
    // land exactly on 0.72f.
    settings.masterVolume = 0.8f * 0.9f;
    const Settings stepped = SettingsToml::tidied(settings);
    EXPECT_EQ(stepped.masterVolume, 0.72f);
    // Because tidied puts the volume on its step, the written text reads back bit for bit equal.
    EXPECT_TRUE(SettingsToml::read(SettingsToml::write(stepped)).value == stepped);
}
