/*
 * Reads a level file, parses it with pugixml and walks the svg root as the game's loader does,
 * keeping layers, the elements the loader reads and the nodes it would pass over, each with its id
 * and source line. load keeps the raw text and a table of line starts before parsing, so lineAt
 * can turn pugixml offsets into lines. walk treats each top-level group as a layer and hands shape
 * and control layers to readLayer, which keeps rects or texts and sends the rest to skip.
 * saveWithout edits this same parsed document, so it needs a successful load first.
 */
#include "mapcheck/DrawnLevel.hpp"

#include "game/data/XmlText.hpp"
#include "game/level/LevelVocabulary.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace
{
/// Elements that draw something; anything else (desc, title, metadata, defs) is bookkeeping.
const std::set<std::string> DRAWING_TAGS = {"rect",     "text",     "path",    "circle", "ellipse",
                                            "line",     "polyline", "polygon", "image",  "use",
                                            "flowRoot", "switch",   "a"};

bool draws(const pugi::xml_node& node)
{
    return DRAWING_TAGS.count(node.name()) != 0;
}

// Counts the first desc child of this node (two descs on one node count once) plus those found
// below it, without descending into desc elements: a group holding a desc and two described rects
// gives 3.
int countDescriptions(const pugi::xml_node& node)
{
    int count = node.child("desc") ? 1 : 0;
    for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_element && std::strcmp(child.name(), "desc") != 0)
            count += countDescriptions(child);
    return count;
}

// atof reads only a leading number, so a missing or non-numeric attribute gives 0 and "12px" gives
// 12, while "inf" or "nan" give non-finite values that addElement marks.
float number(const pugi::xml_node& node, const char* name)
{
    return static_cast<float>(std::atof(node.attribute(name).value()));
}
} // namespace

DrawnLevel::Status DrawnLevel::load(const std::string& path)
{
    std::error_code code;
    if (!std::filesystem::is_regular_file(path, code))
    {
        problem_ = std::filesystem::exists(path, code) ? "not a regular file" : "no such file";
        return UNREADABLE;
    }
    // Binary mode keeps every byte, so pugixml's offsets into the buffer match positions in text_
    // and lineStarts_.
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        problem_ = std::strerror(errno);
        return UNREADABLE;
    }
    text_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad())
    {
        problem_ = "read error";
        return UNREADABLE;
    }
    // lineStarts_[k] is the offset where line k + 1 begins; for the text a, newline, b it is {0,
    // 2}.
    lineStarts_.assign(1, 0);
    for (std::size_t i = 0; i < text_.size(); ++i)
        if (text_[i] == '\n')
            lineStarts_.push_back(i + 1);

    const pugi::xml_parse_result result = document_.load_buffer(text_.data(), text_.size());
    if (!result)
    {
        problem_ = result.description();
        problemLine_ = lineAt(result.offset);
        return MALFORMED;
    }
    walk();
    return READ;
}

int DrawnLevel::lineAt(std::ptrdiff_t offset) const
{
    if (offset < 0)
        return 0;
    const auto after =
        std::upper_bound(lineStarts_.begin(), lineStarts_.end(), static_cast<std::size_t>(offset));
    return static_cast<int>(after - lineStarts_.begin());
}

Place DrawnLevel::placeOf(const pugi::xml_node& node) const
{
    return {node.attribute("id").value(), lineAt(node.offset_debug())};
}

void DrawnLevel::walk()
{
    // Without an svg element at the top, root is a null node: its attributes read as empty, the
    // size as 0 and no layer is found. atoi keeps the leading integer, so "800px" reads as 800 and
    // "12.5" as 12.
    const pugi::xml_node root = document_.child("svg");
    rootName_ = document_.document_element().name();
    svgRoot_ = static_cast<bool>(root);
    rootPlace_ = placeOf(root ? root : document_.document_element());
    widthGiven_ = !root.attribute("width").empty();
    heightGiven_ = !root.attribute("height").empty();
    widthText_ = root.attribute("width").value();
    heightText_ = root.attribute("height").value();
    viewBox_ = root.attribute("viewBox").value();
    width_ = std::atoi(widthText_.c_str());
    height_ = std::atoi(heightText_.c_str());

    sf::Vector2f offset{0.0f, 0.0f};
    // Only direct children of the root are visited; a drawing element here lies outside every
    // layer, and bookkeeping elements are passed over without a record.
    for (const pugi::xml_node& child : root.children())
    {
        if (child.type() != pugi::node_element)
            continue;
        if (std::strcmp(child.name(), "g") != 0)
        {
            if (draws(child))
                skip(child, "", SkippedNode::OUTSIDE_LAYER);
            continue;
        }
        DrawnLayer layer;
        layer.place = placeOf(child);
        layer.hasLabel = !child.attribute("inkscape:label").empty();
        layer.label = child.attribute("inkscape:label").value();
        layer.transform = child.attribute("transform").value();
        layer.offsetUsable = LevelLoader::layerOffsetFrom(layer.transform.c_str(), offset);
        layer.offset = offset;
        // A copy saved without this transform reads on from no offset.
        if (!layer.offsetUsable)
            offset = {0.0f, 0.0f};
        // Every group gets an entry whether read or not, and layers_ and layerNodes_ grow together
        // so saveWithout can use a layer's index in getLayers.
        layers_.push_back(layer);
        layerNodes_.push_back(child);
        if (LevelVocabulary::isShapeLayer(layer.label))
            readLayer(child, layer.label, "rect");
        else if (layer.label == LevelVocabulary::CONTROL_LAYER)
            readLayer(child, layer.label, "text");
    }
}

// Relies on the layer just pushed by walk being layers_.back(). Only direct children are read: a
// nested group is recorded as a sublayer or a plain group by its inkscape:groupmode, any other
// drawing element as WRONG_KIND.
void DrawnLevel::readLayer(const pugi::xml_node& layerNode, const std::string& label, const char* elementName)
{
    const DrawnLayer& layer = layers_.back();
    for (const pugi::xml_node& child : layerNode.children())
    {
        if (child.type() != pugi::node_element)
            continue;
        if (std::strcmp(child.name(), elementName) == 0)
            addElement(child, label, layer);
        else if (std::strcmp(child.name(), "g") == 0)
            skip(child, label,
                 std::strcmp(child.attribute("inkscape:groupmode").value(), "layer") == 0
                     ? SkippedNode::SUBLAYER
                     : SkippedNode::GROUP);
        else if (draws(child))
            skip(child, label, SkippedNode::WRONG_KIND);
    }
}

// The layer offset moves only x and y and is added only when usable; width and height stay as
// written. elements_ and elementNodes_ stay parallel for saveWithout.
void DrawnLevel::addElement(const pugi::xml_node& node, const std::string& label, const DrawnLayer& layer)
{
    DrawnElement element;
    element.place = placeOf(node);
    element.tag = node.name();
    element.layer = label;
    element.description = childText(node, "desc");
    element.title = childText(node, "title");
    element.type = LevelLoader::typeWord(element.description);
    element.parameters = LevelLoader::parseParameters(element.description);
    element.x = number(node, "x") + (layer.offsetUsable ? layer.offset.x : 0.0f);
    element.y = number(node, "y") + (layer.offsetUsable ? layer.offset.y : 0.0f);
    element.width = number(node, "width");
    element.height = number(node, "height");
    element.finite = std::isfinite(element.x) && std::isfinite(element.y) && std::isfinite(element.width) &&
                     std::isfinite(element.height);
    element.transform = node.attribute("transform").value();
    elements_.push_back(element);
    elementNodes_.push_back(node);
}

void DrawnLevel::skip(const pugi::xml_node& node, const std::string& label, SkippedNode::Reason reason)
{
    skipped_.push_back({placeOf(node), node.name(), label, reason, countDescriptions(node)});
}

// Element indexes are positions in getElements and layer indexes positions in getLayers;
// out-of-range ones are ignored. Returns what save_file reports.
bool DrawnLevel::saveWithout(const std::vector<std::size_t>& elementIndexes,
                             const std::vector<std::size_t>& layerIndexes, const std::string& path)
{
    for (const std::size_t index : elementIndexes)
        if (index < elementNodes_.size())
            elementNodes_[index].parent().remove_child(elementNodes_[index]);
    for (const std::size_t index : layerIndexes)
        if (index < layerNodes_.size())
            layerNodes_[index].remove_attribute("transform");
    // Later look-ups by index must not reach the removed nodes.
    elementNodes_.clear();
    layerNodes_.clear();
    return document_.save_file(path.c_str());
}
