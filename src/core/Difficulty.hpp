#pragma once

#include <optional>
#include <string>

/// How hard a game is: chosen before it starts, it scales what the data gives and changes no rule.
enum class Difficulty
{
    EASY,
    NORMAL,
    HARD,
};

/// "easy", "normal" or "hard": the word on command lines, in settings, records and recordings.
const char* difficultyWord(Difficulty difficulty);
/// "Easy", "Normal" or "Hard", as menus show it.
const char* difficultyLabel(Difficulty difficulty);
/// The difficulty a word names, or nothing.
std::optional<Difficulty> difficultyFromWord(const std::string& word);
