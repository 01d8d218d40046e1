/*
 * Loads bench levels from files into a BenchLevel. SVG levels keep their wall and door rectangles
 * in world units, with the grid sized from the document's width and height in cells of
 * LevelGraph::CELL_SIZE; text grid maps become one blocked rectangle per run of non-free
 * characters in a row. When either function returns false, level may already have been replaced.
 */
#include "LevelReader.hpp"

#include "game/level/LevelLoader.hpp"
#include "game/level/LevelVocabulary.hpp"
#include "game/nav/LevelGraph.hpp"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace
{
constexpr float CELL = LevelGraph::CELL_SIZE;

bool isFreeMapChar(char c)
{
    // Free characters; every other character, padding included, is blocked.
    return c == '.' || c == 'G' || c == 'S';
}
} // namespace

bool LevelReader::readSvg(const std::filesystem::path& file, BenchLevel& level)
{
    pugi::xml_document document;
    if (!document.load_file(file.c_str()))
        return false;
    const pugi::xml_node root = document.child("svg");
    const float width = static_cast<float>(std::atof(root.attribute("width").value()));
    const float height = static_cast<float>(std::atof(root.attribute("height").value()));
    // atof yields 0 for a missing or non-numeric attribute, so such a size fails here; the negated
    // test also rejects NaN.
    if (!(width > 0.0f && height > 0.0f))
        return false;
    // Partial cells round up: a width of 1000 with a cell size of 32 gives 32 columns.
    level = BenchLevel(file.stem().string(), static_cast<int>(std::ceil(width / CELL)),
                       static_cast<int>(std::ceil(height / CELL)));
    for (const pugi::xml_node layer : root.children("g"))
    {
        sf::Vector2f offset;
        // One layer whose transform layerOffsetFrom rejects fails the whole read.
        if (!LevelLoader::layerOffsetFrom(layer.attribute("transform").value(), offset))
            return false;
        for (const pugi::xml_node rect : layer.children("rect"))
        {
            const std::string type = LevelLoader::typeWord(rect.child("desc").first_child().value());
            if (type != LevelVocabulary::WALL && type != LevelVocabulary::DOOR)
                continue;
            auto number = [&](const char* name)
            { return static_cast<float>(std::atof(rect.attribute(name).value())); };
            (type == LevelVocabulary::DOOR ? level.doors : level.walls)
                .push_back(
                    {number("x") + offset.x, number("y") + offset.y, number("width"), number("height")});
        }
    }
    return true;
}

bool LevelReader::readGridMap(const std::filesystem::path& file, BenchLevel& level)
{
    std::ifstream in(file);
    std::string word;
    int height = 0;
    int width = 0;
    // Reads header words up to "map"; the values after height and width are taken and other words
    // are skipped.
    while (in >> word && word != "map")
    {
        if (word == "height")
            in >> height;
        else if (word == "width")
            in >> width;
    }
    // word != "map" also covers a file that ends before the map line.
    if (word != "map" || width <= 0 || height <= 0)
        return false;
    level = BenchLevel(file.stem().string(), width, height);
    std::string line;
    // Discards the rest of the "map" line.
    std::getline(in, line);
    int row = 0;
    for (; row < height && std::getline(in, line); ++row)
    {
        // Short rows are padded with blocked cells and long rows are cut to width.
        line.resize(width, '@');
        int column = 0;
        while (column < width)
        {
            if (isFreeMapChar(line[column]))
            {
                ++column;
                continue;
            }
            int end = column;
            while (end < width && !isFreeMapChar(line[end]))
                ++end;
            level.addCells(column, row, end - column, 1, false);
            column = end;
        }
    }
    // False when the file ends before height rows.
    return row == height;
}
