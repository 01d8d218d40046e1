#pragma once

#include "mapcheck/DrawnLevel.hpp"

#include <map>
#include <string>
#include <vector>

/// The drawn element behind each object the game created: the k-th object of a kind comes from the k-th
/// element of that type the loader reads, since it creates them in reading order.
class ObjectPlaces
{
public:
    /// removed: elements left out of the copy the game finally read.
    ObjectPlaces(const DrawnLevel& drawn, const std::vector<bool>& removed);

    /// Indexes into the drawn level's elements.
    const std::vector<std::size_t>& indexesOf(const std::string& type) const;
    /// The k-th element of the type, or nullptr.
    const DrawnElement* elementOf(const std::string& type, std::size_t k) const;
    Place placeOf(const std::string& type, std::size_t k) const;

private:
    const DrawnLevel& drawn_;
    std::map<std::string, std::vector<std::size_t>> byType_;
};
