#pragma once

#include <string>
#include <vector>

/// "Did you mean" hints for words a level author almost got right.
class NearMiss
{
public:
    /// Levenshtein distance between two byte strings.
    static std::size_t editDistance(const std::string& a, const std::string& b);
    /// The known word the given one is closest to, when it differs only in case, blanks, '-' for '_',
    /// or by at most a third of its length in edits; empty when nothing is that close.
    static std::string closest(const std::string& word, const std::vector<std::string>& known);
    /// " (did you mean 'x'?)" or nothing.
    static std::string hint(const std::string& word, const std::vector<std::string>& known);
};
