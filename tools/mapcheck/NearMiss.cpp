/*
 * Suggests a known word for one a level author nearly got right, by edit distance after both words
 * are normalised; hint wraps closest's answer so it can be appended to a message.
 */
#include "mapcheck/NearMiss.hpp"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace
{
/// Lower case, blanks gone at both ends, inner blanks and '-' as '_'.
std::string normalised(const std::string& word)
{
    const std::size_t first = word.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return "";
    const std::size_t last = word.find_last_not_of(" \t\r\n");
    std::string result;
    for (char c : word.substr(first, last - first + 1))
    {
        if (c == '-' || std::isspace(static_cast<unsigned char>(c)))
            c = '_';
        result += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}
} // namespace

// Keeps a single row of the distance table: row[j] is the distance between a's first i bytes and
// b's first j, and diagonal carries the previous row's row[j-1] before it is overwritten.
std::size_t NearMiss::editDistance(const std::string& a, const std::string& b)
{
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i)
    {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j)
        {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string NearMiss::closest(const std::string& word, const std::vector<std::string>& known)
{
    const std::string plain = normalised(word);
    if (plain.empty())
        return "";
    std::string best;
    // The limit is one more than a third of the length, and at least 2. A 9-letter word accepts up
    // to 3 edits, a 2-letter word up to 1. Because the test is strict, the first candidate wins a
    // tie.
    std::size_t bestDistance = std::max<std::size_t>(1, plain.size() / 3) + 1;
    for (const std::string& candidate : known)
    {
        const std::size_t distance = editDistance(plain, normalised(candidate));
        if (distance < bestDistance)
        {
            best = candidate;
            bestDistance = distance;
        }
    }
    // An exact match gives no suggestion. A word differing only in case, blanks or '-' has
    // distance 0 and is still returned.
    return best == word ? "" : best;
}

std::string NearMiss::hint(const std::string& word, const std::vector<std::string>& known)
{
    const std::string best = closest(word, known);
    return best.empty() ? "" : " (did you mean '" + best + "'?)";
}
