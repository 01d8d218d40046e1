/*
 * Tests language choice and message catalogues: languageList picks the language list from the
 * player's choice or the environment, start and choose switch the active catalogue, and _(),
 * ngettext and textf give translated and plural texts. The pseudo language is checked to bracket
 * text. The last test reads the msgstr texts of every .po catalogue with a small parser and checks
 * through FreeType that the game font has a glyph for every printable character. The
 * TranslationTest fixture sets English again after each test.
 */
#include "core/Translation.hpp"
#include "core/Gettext.hpp"
#include "support/SourceTree.hpp"

#include <SFML/System/String.hpp>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
/// Every test leaves the game speaking English again.
class TranslationTest : public ::testing::Test
{
protected:
    void TearDown() override { Translation::choose("en"); }
};

TEST(TranslationLanguageList, ChoiceThenLanguageThenLocale)
{
    struct Case
    {
        const char* name;
        std::string choice;
        std::map<std::string, std::string> environment;
        std::string expected;
    };
    // The order the cases require: a non-empty choice first; then LC_ALL set to C, or POSIX in
    // LANG, gives English even over LANGUAGE; otherwise LANGUAGE, kept whole as a colon list, then
    // LC_ALL, LC_MESSAGES and LANG, with empty values skipped.
    const Case cases[] = {
        {"nothing set is English", "", {}, "en"},
        {"the setting beats the environment", "fr", {{"LANGUAGE", "de"}, {"LANG", "es_ES.UTF-8"}}, "fr"},
        {"LANGUAGE with no locale", "", {{"LANGUAGE", "de"}}, "de"},
        {"LANGUAGE before LANG", "", {{"LANGUAGE", "fr:de"}, {"LANG", "es_ES.UTF-8"}}, "fr:de"},
        {"a deliberate C locale beats LANGUAGE", "", {{"LANGUAGE", "de"}, {"LC_ALL", "C"}}, "en"},
        {"LC_ALL before LC_MESSAGES and LANG",
         "",
         {{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "es"}},
         "de_DE.UTF-8"},
        {"LC_MESSAGES before LANG", "", {{"LC_MESSAGES", "fr_FR"}, {"LANG", "es"}}, "fr_FR"},
        {"empty values count as unset", "", {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "es_ES"}}, "es_ES"},
        {"POSIX is English", "", {{"LANG", "POSIX"}}, "en"},
    };
    for (const Case& c : cases)
    {
        // Looks each name up in the case's map and returns null for absent ones, as getenv does
        // for unset variables.
        const auto environment = [&](const char* name) -> const char*
        {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(Translation::languageList(c.choice, environment), c.expected) << c.name;
    }
}

TEST_F(TranslationTest, CataloguesOfTheBuildAreSpokenAndUnknownLanguagesFallBackToEnglish)
{
    struct Case
    {
        const char* language;
        const char* settings;
        const char* oneRound;
        const char* twoRounds;
    };
    const Case cases[] = {
        {"de", "Einstellungen", "1 Runde überlebt", "2 Runden überlebt"},
        {"fr", "Réglages", "Vous avez survécu 1 manche", "Vous avez survécu 2 manches"},
        {"es", "Ajustes", "Has sobrevivido 1 ronda", "Has sobrevivido 2 rondas"},
        {"xx", "Settings", "You Survived 1 Round", "You Survived 2 Rounds"},
        {"en", "Settings", "You Survived 1 Round", "You Survived 2 Rounds"},
    };
    // Started in English, then each case switches with choose; an unknown code such as xx gives
    // the English source texts.
    Translation::start("en");
    for (const Case& c : cases)
    {
        Translation::choose(c.language);
        EXPECT_STREQ(_("Settings"), c.settings) << c.language;
        // ngettext picks the singular form for 1 and the plural for 2 in each language, and textf
        // fills %u with the count.
        const auto survived = [](unsigned long rounds) {
            return textf(ngettext("You Survived %u Round", "You Survived %u Rounds", rounds),
                         unsigned(rounds));
        };
        EXPECT_EQ(survived(1), c.oneRound) << c.language;
        EXPECT_EQ(survived(2), c.twoRounds) << c.language;
    }
}

TEST_F(TranslationTest, PseudoLanguageLengthensAndBracketsEveryText)
{
    Translation::start("pseudo");
    const std::string paused = _("Paused");
    EXPECT_EQ(paused.front(), '[');
    EXPECT_EQ(paused.back(), ']');
    // Counted in characters after UTF-8 decoding, since accented letters take several bytes; 8 is
    // the 6 letters of the source plus the two brackets.
    EXPECT_GE(sf::String::fromUtf8(paused.begin(), paused.end()).getSize(), 8u);
    // The number must survive the pseudo transformation of the format string.
    EXPECT_EQ(textf(_("Round: %lld"), 7LL).find("7") != std::string::npos, true);
}

/// The texts of a .po file's msgstr entries, unescaped.
std::vector<std::string> translatedTexts(const fs::path& po)
{
    std::vector<std::string> texts;
    std::ifstream in(po);
    std::string line;
    bool inTranslation = false;
    // Takes the text between the first quote and the line's last character, the closing quote; a
    // backslash keeps the next character and turns n into a newline, so msgstr "a\"b" gives a"b,
    // while a backslash right before the closing quote stays as it is.
    const auto quoted = [](const std::string& text)
    {
        std::string out;
        const std::size_t first = text.find('"');
        for (std::size_t i = first + 1; i + 1 < text.size(); ++i)
        {
            if (text[i] == '\\' && i + 2 < text.size())
            {
                ++i;
                out += text[i] == 'n' ? '\n' : text[i];
            }
            else
                out += text[i];
        }
        return out;
    };
    while (std::getline(in, line))
    {
        // rfind at position 0 tests for a prefix, so the msgstr[0] and msgstr[1] lines of plural
        // entries also match, each starting a text of its own.
        if (line.rfind("msgstr", 0) == 0)
        {
            inTranslation = true;
            texts.push_back(quoted(line));
        }
        else if (inTranslation && line.rfind("\"", 0) == 0)
            texts.back() += quoted(line);
        else
            inTranslation = false;
    }
    return texts;
}

TEST(TranslationFont, EveryCharacterOfEveryCatalogueIsInTheGameFont)
{
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(library, "data/fonts/VeraBd.ttf", 0, &face), 0) << "the game's font";
    std::vector<fs::path> catalogues;
    for (const auto& entry : fs::directory_iterator(sourceFile("po")))
        if (entry.path().extension() == ".po")
            catalogues.push_back(entry.path());
    catalogues.emplace_back(ROTMARCH_PSEUDO_PO);
    // Three catalogues from the source tree's po directory plus the pseudo one.
    ASSERT_EQ(catalogues.size(), 4u);
    for (const fs::path& po : catalogues)
    {
        std::size_t checked = 0;
        for (const std::string& text : translatedTexts(po))
        {
            const sf::String characters = sf::String::fromUtf8(text.begin(), text.end());
            for (const sf::Uint32 character : characters)
            {
                // Control characters, such as the newline from \n, have no glyph to check.
                if (character < 0x20)
                    continue;
                ++checked;
                // FT_Get_Char_Index returns 0 when the face has no glyph for the code point.
                EXPECT_NE(FT_Get_Char_Index(face, character), 0u)
                    << po << ": U+" << std::hex << character << " in \"" << text << "\" has no glyph";
            }
        }
        // More than 1000 checked characters per catalogue shows the parser read real entries, not
        // an empty result.
        EXPECT_GT(checked, 1000u) << po;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}
} // namespace
