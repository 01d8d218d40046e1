#pragma once

#include <string>

/// Which rules a level plays by. Classic is every mechanic as it always was; full adds the round economy
/// (two weapon slots, partial reloads, paid repairs, the knife).
enum class RuleSet
{
    CLASSIC,
    FULL,
};

/// The rules of the level being played: set by the level loader, read by the actors while they play.
/// Classic until a level says otherwise, and again at every load.
class LevelRules
{
public:
    static constexpr const char* CLASSIC_WORD = "classic";
    static constexpr const char* FULL_WORD = "full";

    static RuleSet current() { return stored(); }
    static bool isFull() { return stored() == RuleSet::FULL; }
    static void set(RuleSet rules) { stored() = rules; }
    /// The word of a level's rules element, blanks and case ignored; false for any other word.
    static bool parse(const std::string& word, RuleSet& rules);

private:
    static RuleSet& stored();
};
