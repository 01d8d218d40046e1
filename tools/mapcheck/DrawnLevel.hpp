#pragma once

#include "game/level/LevelLoader.hpp"
#include "mapcheck/MapReport.hpp"

#include <SFML/System/Vector2.hpp>
#include <pugixml.hpp>

#include <cstddef>
#include <string>
#include <vector>

/// A group at the top of the drawing, which the game takes for a layer.
struct DrawnLayer
{
    Place place;
    std::string label;
    bool hasLabel = false;
    std::string transform;
    /// The offset the game gives the layer's elements; parts its pattern misses carry over from the layer
    /// before, as in the game.
    sf::Vector2f offset{0.0f, 0.0f};
    /// False when the game refuses the level for this layer's offset.
    bool offsetUsable = true;
};

/// An element of a layer the game reads (a rect in Main or Floor, a text in Control), as the game sees it.
struct DrawnElement
{
    Place place;
    std::string tag;
    std::string layer;
    std::string description;
    std::string title;
    std::string type;
    ParameterMap parameters;
    /// As the game reads them: the numbers in front of the attributes, the layer's offset added.
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    /// False when the game refuses the level for one of the four numbers.
    bool finite = true;
    /// The element's own transform, which the game never applies.
    std::string transform;
};

/// Something in the drawing that the game never looks at because of where it is.
struct SkippedNode
{
    enum Reason
    {
        OUTSIDE_LAYER,
        WRONG_KIND,
        GROUP,
        SUBLAYER,
    };
    Place place;
    std::string tag;
    std::string layer;
    Reason reason = WRONG_KIND;
    /// Descriptions inside it (itself included), which the game will not read.
    int descriptions = 0;
};

/// The level file read with pugixml and walked the way the game's loader walks it, keeping what the loader
/// throws away: ids, lines, layers and elements it skips, the root's raw attributes.
class DrawnLevel
{
public:
    enum Status
    {
        READ,
        UNREADABLE,
        MALFORMED,
    };

    Status load(const std::string& path);
    /// Why the file could not be read or parsed.
    const std::string& getProblem() const { return problem_; }
    /// Line of a parse error, 0 when unknown.
    int getProblemLine() const { return problemLine_; }

    bool hasSvgRoot() const { return svgRoot_; }
    const std::string& getRootName() const { return rootName_; }
    /// The raw attribute, and whether it is there at all.
    const std::string& getWidthText() const { return widthText_; }
    const std::string& getHeightText() const { return heightText_; }
    bool hasWidth() const { return widthGiven_; }
    bool hasHeight() const { return heightGiven_; }
    const std::string& getViewBox() const { return viewBox_; }
    /// The level's size as the game reads it.
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Place getRootPlace() const { return rootPlace_; }

    const std::vector<DrawnLayer>& getLayers() const { return layers_; }
    /// Every element the game reads, in the order it reads them.
    const std::vector<DrawnElement>& getElements() const { return elements_; }
    const std::vector<SkippedNode>& getSkipped() const { return skipped_; }

    /// Saves the drawing without the given elements and with the given layers' transforms cleared, so the
    /// game's loader can read on past what stops it. Changes this drawing's document.
    bool saveWithout(const std::vector<std::size_t>& elementIndexes,
                     const std::vector<std::size_t>& layerIndexes, const std::string& path);

private:
    void walk();
    void readLayer(const pugi::xml_node& layer, const std::string& label, const char* elementName);
    void addElement(const pugi::xml_node& node, const std::string& label, const DrawnLayer& layer);
    void skip(const pugi::xml_node& node, const std::string& label, SkippedNode::Reason reason);
    Place placeOf(const pugi::xml_node& node) const;
    int lineAt(std::ptrdiff_t offset) const;

    std::string text_;
    std::vector<std::size_t> lineStarts_;
    pugi::xml_document document_;
    std::string problem_;
    int problemLine_ = 0;

    bool svgRoot_ = false;
    std::string rootName_;
    std::string widthText_;
    std::string heightText_;
    bool widthGiven_ = false;
    bool heightGiven_ = false;
    std::string viewBox_;
    int width_ = 0;
    int height_ = 0;
    Place rootPlace_;

    std::vector<DrawnLayer> layers_;
    std::vector<pugi::xml_node> layerNodes_;
    std::vector<DrawnElement> elements_;
    std::vector<pugi::xml_node> elementNodes_;
    std::vector<SkippedNode> skipped_;
};
