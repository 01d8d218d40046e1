/*
 * Checks a drawn level's zombie_spawn_rules elements against how the game's loader reads them.
 * definitions gathers every rule the loader accepts, grouped by round in element and parameter
 * order. run first warns about keys the loader rejects and about badly formed pieces of accepted
 * values, then uses definitions. For each round only the last definition counts. Gaps below the
 * highest round and rounds without zombies are each reported once, at the last definition of the
 * highest round.
 */
#include "mapcheck/RuleChecks.hpp"

#include "game/level/LevelVocabulary.hpp"
#include "mapcheck/DrawnLevel.hpp"
#include "mapcheck/NearMiss.hpp"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace
{
// True for the empty string as well as for blanks alone.
bool blank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Joins the rounds with commas, e.g. 1, 3, 4.
std::string roundList(const std::vector<int>& rounds)
{
    std::string text;
    for (const int round : rounds)
        text += (text.empty() ? "" : ", ") + std::to_string(round);
    return text;
}
} // namespace

// Keyed by round in a std::map, so iteration goes up by round and rbegin is the highest.
std::map<int, std::vector<RoundDefinition>> RuleChecks::definitions(const DrawnLevel& drawn)
{
    std::map<int, std::vector<RoundDefinition>> rounds;
    for (const DrawnElement& element : drawn.getElements())
    {
        if (element.type != LevelVocabulary::SPAWN_RULES)
            continue;
        for (const auto& [key, value] : element.parameters)
        {
            RoundRule rule;
            if (LevelLoader::parseRoundRule(key, value, rule))
                rounds[rule.round].push_back({element.place, key, value, rule});
        }
    }
    return rounds;
}

void RuleChecks::run(const DrawnLevel& drawn, MapReport& report)
{
    for (const DrawnElement& element : drawn.getElements())
    {
        if (element.type != LevelVocabulary::SPAWN_RULES)
            continue;
        for (const auto& [key, value] : element.parameters)
        {
            RoundRule rule;
            if (LevelLoader::parseRoundRule(key, value, rule))
            {
                checkPieces(element.place, rule, value, report);
                continue;
            }
            int round = 0;
            // A key the loader rejected that still reads as "round N" has a round the loader does
            // not take.
            if (std::sscanf(key.c_str(), "round %d", &round) == 1)
                report.add(Check::ROUND_OUT_OF_RANGE, element.place,
                           "'" + key + "' is outside rounds 1 to " + std::to_string(MAX_DEFINED_ROUND) +
                               ": the game ignores it");
            else
            {
                // The word is the key up to its first blank or digit; e.g. "rond 3" gives "rond",
                // and a hit suggests "round 3".
                const std::string word = key.substr(0, key.find_first_of(" \t0123456789"));
                const bool nearRound = !NearMiss::closest(word, {LevelVocabulary::ROUND_KEY}).empty();
                report.add(Check::NOT_A_ROUND_RULE, element.place,
                           "'" + key + "' is not a 'round N' rule: the game ignores it" +
                               (nearRound ? " (did you mean 'round" + key.substr(word.size()) + "'?)" : ""));
            }
        }
    }

    const std::map<int, std::vector<RoundDefinition>> rounds = definitions(drawn);
    for (const auto& [round, list] : rounds)
        if (list.size() > 1)
            report.add(Check::ROUND_DEFINED_TWICE, list.back().place,
                       "round " + std::to_string(round) + " is defined " + std::to_string(list.size()) +
                           " times: the game keeps the last it reads, '" + list.back().key + " = " +
                           list.back().value + "'");
    if (rounds.empty())
        return;
    const int highest = rounds.rbegin()->first;
    std::vector<int> missing;
    std::vector<int> empty;
    for (int round = 1; round <= highest; ++round)
    {
        const auto found = rounds.find(round);
        if (found == rounds.end())
        {
            missing.push_back(round);
            continue;
        }
        long long zombies = 0;
        // Only the last definition is counted; counts of zero or below add nothing, so "-2 a + 0
        // b" totals 0 and the round is empty.
        for (const auto& [count, name] : found->second.back().rule.pieces)
            zombies += count > 0 ? count : 0;
        if (zombies == 0)
            empty.push_back(round);
    }
    // Both summary findings point at the last definition of the highest round.
    const Place place = rounds.rbegin()->second.back().place;
    if (!missing.empty())
    {
        const bool one = missing.size() == 1;
        report.add(Check::MISSING_ROUNDS, place,
                   (one ? "round " : "rounds ") + roundList(missing) + " below the highest, " +
                       std::to_string(highest) + (one ? ", has" : ", have") + " no rules: the game passes " +
                       (one ? "it" : "them") + " at once without a zombie");
    }
    if (!empty.empty())
    {
        const bool one = empty.size() == 1;
        report.add(Check::EMPTY_ROUNDS, place,
                   (one ? "round " : "rounds ") + roundList(empty) + (one ? " spawns" : " spawn") +
                       " no zombies: the game passes " + (one ? "it" : "them") + " at once");
    }
}

// Splits the value at each '+' and judges each piece alone. The loop runs while start <= size, so
// a trailing '+' gives a last empty piece, which is skipped like every blank one. Each piece is
// parsed under the key "round 1" so that the key passes and only the piece decides.
void RuleChecks::checkPieces(const Place& place, const RoundRule& rule, const std::string& value,
                             MapReport& report)
{
    const std::string round = "round " + std::to_string(rule.round) + ": ";
    std::size_t start = 0;
    while (start <= value.size())
    {
        std::size_t plus = value.find('+', start);
        if (plus == std::string::npos)
            plus = value.size();
        const std::string piece = LevelLoader::trim(value.substr(start, plus - start));
        start = plus + 1;
        if (blank(piece))
            continue;
        RoundRule single;
        LevelLoader::parseRoundRule("round 1", piece, single);
        if (single.pieces.empty())
        {
            report.add(Check::PIECE_NOT_COUNT_KIND, place,
                       round + "'" + piece + "' is not 'COUNT KIND': the game skips it");
            continue;
        }
        const auto& [count, name] = single.pieces.front();
        // The name starts after the count and its blanks, where the game's reader starts it.
        char* end = nullptr;
        // Finds where the count ends; past it and its blanks the name starts, and whatever follows
        // the name is the rest the game ignores.
        std::strtol(piece.c_str(), &end, 10);
        while (*end && std::isspace(static_cast<unsigned char>(*end)))
            ++end;
        const std::string rest = LevelLoader::trim(std::string(end).substr(name.size()));
        if (!blank(rest))
            report.add(Check::PIECE_EXTRA_WORDS, place,
                       round + "'" + piece + "': the game reads '" + std::to_string(count) + " " + name +
                           "' and ignores '" + rest + "'");
        // Reported as well as any extra words, so one piece can give two findings.
        if (count <= 0)
            report.add(Check::PIECE_COUNT_NOT_POSITIVE, place,
                       round + "'" + piece + "' asks for " + std::to_string(count) + ": no " + name +
                           " comes of it");
    }
}
