/*
 * Matches a rules word, and holds the level's rule set in one function-local static.
 */
#include "game/data/LevelRules.hpp"

#include <cctype>

bool LevelRules::parse(const std::string& word, RuleSet& rules)
{
    // All whitespace is dropped, not only at the ends, and the rest is lowered, so " Full " and
    // "fu ll" both match full.
    std::string lowered;
    for (const char c : word)
        if (!std::isspace(static_cast<unsigned char>(c)))
            lowered += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lowered == CLASSIC_WORD)
        rules = RuleSet::CLASSIC;
    else if (lowered == FULL_WORD)
        rules = RuleSet::FULL;
    else
        return false;
    return true;
}

RuleSet& LevelRules::stored()
{
    static RuleSet rules = RuleSet::CLASSIC;
    return rules;
}
