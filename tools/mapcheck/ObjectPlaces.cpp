/*
 * Indexes the drawn elements by type word so that the k-th created object of a kind can be traced
 * back to its element and place.
 */
#include "mapcheck/ObjectPlaces.hpp"

#include "game/level/LevelVocabulary.hpp"

ObjectPlaces::ObjectPlaces(const DrawnLevel& level, const std::vector<bool>& removed) : drawn_(level)
{
    const std::vector<DrawnElement>& elements = drawn_.getElements();
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (LevelVocabulary::isTypeWord(elements[i].type) && !(i < removed.size() && removed[i]))
            byType_[elements[i].type].push_back(i);
}

const std::vector<std::size_t>& ObjectPlaces::indexesOf(const std::string& type) const
{
    // A shared empty vector lets an unknown type return a reference without inserting into the
    // map.
    static const std::vector<std::size_t> none;
    const auto found = byType_.find(type);
    return found == byType_.end() ? none : found->second;
}

const DrawnElement* ObjectPlaces::elementOf(const std::string& type, std::size_t k) const
{
    const std::vector<std::size_t>& indexes = indexesOf(type);
    return k < indexes.size() ? &drawn_.getElements()[indexes[k]] : nullptr;
}

Place ObjectPlaces::placeOf(const std::string& type, std::size_t k) const
{
    const DrawnElement* element = elementOf(type, k);
    return element ? element->place : Place{};
}
