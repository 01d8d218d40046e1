/*
 * Maps each difficulty to a fixed word and to a menu label marked for translation, and a word back
 * to its difficulty.
 */
#include "core/Difficulty.hpp"

#include "core/Gettext.hpp"

const char* difficultyWord(Difficulty difficulty)
{
    switch (difficulty)
    {
    case Difficulty::EASY:
        return "easy";
    case Difficulty::HARD:
        return "hard";
    case Difficulty::NORMAL:
        // NORMAL falls out to the shared return, which also answers any value outside the three.
        break;
    }
    return "normal";
}

const char* difficultyLabel(Difficulty difficulty)
{
    switch (difficulty)
    {
    case Difficulty::EASY:
        return N_("Easy");
    case Difficulty::HARD:
        return N_("Hard");
    case Difficulty::NORMAL:
        break;
    }
    return N_("Normal");
}

std::optional<Difficulty> difficultyFromWord(const std::string& word)
{
    // The match is exact and case-sensitive, so "Easy" yields nothing.
    for (Difficulty difficulty : {Difficulty::EASY, Difficulty::NORMAL, Difficulty::HARD})
        if (word == difficultyWord(difficulty))
            return difficulty;
    return std::nullopt;
}
