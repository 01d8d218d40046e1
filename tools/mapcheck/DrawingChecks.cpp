/*
 * Runs the checks that look only at how a level is drawn, adding each finding to a MapReport. The
 * checks cover the root element's size and viewBox, the top-level layers' labels and transforms,
 * and the nodes the reader skipped. Then each element gets its type word, parameters and geometry
 * checked, and finally overlaps among solid pieces are found. run fixes the order. Elements whose
 * type word is unknown stop after the type-word check, because the game skips them and their
 * parameters and shape mean nothing. The helpers in the unnamed namespace parse whitespace, whole
 * numbers, single translate transforms and grid alignment for these checks.
 */
#include "mapcheck/DrawingChecks.hpp"

#include "game/data/LevelRules.hpp"
#include "game/level/LevelLoader.hpp"
#include "game/level/LevelVocabulary.hpp"
#include "game/nav/LevelGraph.hpp"
#include "mapcheck/DrawnLevel.hpp"
#include "mapcheck/Format.hpp"
#include "mapcheck/MapReport.hpp"
#include "mapcheck/NearMiss.hpp"
#include "mapcheck/UnitCheck.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace
{
// The layer labels checkLayers accepts as read; the same list feeds NearMiss so a misspelt label
// gets a suggestion.
const std::vector<std::string> LAYER_LABELS = {LevelVocabulary::MAIN_LAYER, LevelVocabulary::FLOOR_LAYER,
                                               LevelVocabulary::CONTROL_LAYER};

// True for empty text and for text made only of spaces, tabs, CR and LF, since find_first_not_of
// then finds nothing.
bool blank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

/// Whether the text is one whole number and nothing else, as atoi would read all of it.
bool wholeNumber(const std::string& text)
{
    // Trimming first lets ' 12 ' count as whole, and leaves nothing to parse for blank text, which
    // is rejected at once.
    const std::string trimmed = LevelLoader::trim(text);
    if (trimmed.empty())
        return false;
    // strtol leaves end at the first character it could not read. The text is whole only when that
    // is the terminator: '12' passes, while '12px' stops at 'p' and '1.5' at '.'. A leading sign
    // is accepted, so '-5' passes.
    char* end = nullptr;
    std::strtol(trimmed.c_str(), &end, 10);
    return *end == '\0';
}

/// The offset a transform means to SVG when it is a single translate; false for anything else.
bool singleTranslate(const std::string& transform, sf::Vector2f& offset)
{
    // Splits 'translate(10, 20)' into the name before '(', the arguments before ')' and whatever
    // follows. If there is no '(', the whole text lands in name and the read up to ')' then fails.
    std::istringstream in(transform);
    std::string name;
    std::getline(in, name, '(');
    if (LevelLoader::trim(name) != "translate")
        return false;
    std::string arguments;
    if (!std::getline(in, arguments, ')'))
        return false;
    std::string rest;
    // Reads the remainder of the text. Anything but whitespace after the first ')' means a chain
    // such as 'translate(1,2) scale(2)', which is not a single translate.
    std::getline(in, rest, '\0');
    if (!blank(rest))
        return false;
    // SVG allows commas or spaces between arguments, so commas become spaces before the stream
    // reads floats: '10,20' and '10 20' both give (10, 20).
    std::replace(arguments.begin(), arguments.end(), ',', ' ');
    std::istringstream numbers(arguments);
    float x = 0.0f;
    float y = 0.0f;
    if (!(numbers >> x))
        return false;
    // A missing second argument leaves y at 0, matching SVG's 'translate(tx)', which moves along x
    // only.
    numbers >> y;
    offset = {x, y};
    return true;
}

// Measures the value in navigation cells and allows 1e-4 of a cell for float error. With a cell
// size of 25, 75 gives 3.0 and is on the grid, while 80 gives 3.2 and is not.
bool onGrid(float value)
{
    const float cells = value / LevelGraph::CELL_SIZE;
    return std::fabs(cells - std::round(cells)) < 1e-4f;
}
} // namespace

// The root, layer and skipped-node checks look at the drawing as a whole, so they come before the
// per-element loop. Overlaps need every element's geometry, so they come after it.
void DrawingChecks::run(const DrawnLevel& drawn, MapReport& report)
{
    checkRoot(drawn, report);
    checkLayers(drawn, report);
    checkSkipped(drawn, report);
    for (const DrawnElement& element : drawn.getElements())
    {
        checkTypeWord(element, report);
        // An unknown type word has already been reported by checkTypeWord; checking its parameters
        // or shape would only add noise.
        if (!LevelVocabulary::isTypeWord(element.type))
            continue;
        checkParameters(element, report);
        checkGeometry(drawn, element, report);
    }
    checkOverlaps(drawn, report);
}

// A root that is not <svg> yields only NOT_SVG_ROOT, because the game finds no layers in it and
// its size and viewBox do not matter.
void DrawingChecks::checkRoot(const DrawnLevel& drawn, MapReport& report)
{
    if (!drawn.hasSvgRoot())
    {
        report.add(Check::NOT_SVG_ROOT, drawn.getRootPlace(),
                   "the root element is <" + drawn.getRootName() +
                       ">, not <svg>: the game finds no layers in it");
        return;
    }
    checkSize(drawn, "width", report);
    checkSize(drawn, "height", report);

    const std::string& viewBox = drawn.getViewBox();
    // Without a viewBox there is no scaling to compare, so nothing is reported.
    if (viewBox.empty())
        return;
    // The viewBox is read as four numbers, separated by commas or spaces. For width 800 and height
    // 600, '0 0 800 600' and '0,0,800,600' pass. '10 0 800 600', '0 0 211.7 158.7' and a text with
    // fewer than four numbers are reported.
    std::string numbers = viewBox;
    std::replace(numbers.begin(), numbers.end(), ',', ' ');
    std::istringstream in(numbers);
    double left = 0.0, top = 0.0, width = 0.0, height = 0.0;
    const bool read = static_cast<bool>(in >> left >> top >> width >> height);
    if (!read || left != 0.0 || top != 0.0 || width != drawn.getWidth() || height != drawn.getHeight())
        report.add(Check::VIEWBOX_MISMATCH, drawn.getRootPlace(),
                   "viewBox '" + viewBox +
                       "' does not match the width and height: Inkscape scales the drawing by it, "
                       "the game does not and reads every coordinate as a pixel of a " +
                       formatSize(drawn.getWidth(), drawn.getHeight()) + " level (make the viewBox '0 0 " +
                       std::to_string(drawn.getWidth()) + " " + std::to_string(drawn.getHeight()) + "')");
}

// name picks which side is checked, so one body serves width and height. value is the size the
// drawing reports for that side, and it appears in the messages as what the game reads.
void DrawingChecks::checkSize(const DrawnLevel& drawn, const std::string& name, MapReport& report)
{
    const bool given = name == "width" ? drawn.hasWidth() : drawn.hasHeight();
    const std::string& text = name == "width" ? drawn.getWidthText() : drawn.getHeightText();
    const int value = name == "width" ? drawn.getWidth() : drawn.getHeight();
    if (!given)
    {
        report.add(Check::ROOT_SIZE_MISSING, drawn.getRootPlace(),
                   "the root has no " + name +
                       ": the game reads 0, so the level has no navigation grid and "
                       "zombies find no path");
        // A missing size stops here, so it is not also reported as not positive.
        return;
    }
    // A unit other than px is said first, by UnitCheck.
    const std::string unit = UnitCheck::unitOf(text);
    // Only sizes with no unit or with px are reported here as not whole; any other unit is left to
    // UnitCheck, which reports it as an error. One text can draw both this finding and the one
    // below, for example when it reads as 0.
    if (!wholeNumber(text) && (unit.empty() || unit == "px"))
        report.add(Check::ROOT_UNITS, drawn.getRootPlace(),
                   "the root's " + name + " '" + text + "' is read by the game as " + std::to_string(value) +
                       " pixels: it ignores units");
    if (value <= 0)
        report.add(Check::ROOT_SIZE_NOT_POSITIVE, drawn.getRootPlace(),
                   "the root's " + name + " is " + std::to_string(value) +
                       ": the level has no navigation grid and zombies find no path");
}

// Labels decide whether a layer is read. Its transform is checked even when the layer is ignored,
// because moving it into use would bring the transform along.
void DrawingChecks::checkLayers(const DrawnLevel& drawn, MapReport& report)
{
    for (const DrawnLayer& layer : drawn.getLayers())
    {
        const bool read =
            std::find(LAYER_LABELS.begin(), LAYER_LABELS.end(), layer.label) != LAYER_LABELS.end();
        if (!layer.hasLabel)
            report.add(Check::UNLABELLED_GROUP, layer.place,
                       "a top-level group without an inkscape:label is ignored by the game; "
                       "make it a layer named Main, Floor or Control");
        else if (!read)
            report.add(Check::IGNORED_LAYER, layer.place,
                       "layer '" + layer.label +
                           "' is ignored: the game reads only the layers Main, Floor and Control" +
                           NearMiss::hint(layer.label, LAYER_LABELS));
        // Nothing to compare when there is no transform or when the drawing could not give an
        // offset for it.
        if (layer.transform.empty() || !layer.offsetUsable)
            continue;
        sf::Vector2f meant;
        const bool translate = singleTranslate(layer.transform, meant);
        // A single translate whose offset equals the one the game uses moves the elements the same
        // way in both, so it is not reported. Any other transform gets a message naming the game's
        // offset, plus Inkscape's offset when that one can be read.
        if (translate && meant == layer.offset)
            continue;
        std::string message = "layer '" + layer.label + "' has transform '" + layer.transform +
                              "': the game reads only 'translate(x,y)' and moves this layer's elements by " +
                              formatPoint(layer.offset.x, layer.offset.y);
        message += translate ? " where Inkscape moves them by " + formatPoint(meant.x, meant.y)
                             : ", ignoring any scale, rotation or matrix";
        report.add(Check::LAYER_TRANSFORM, layer.place, message);
    }
}

void DrawingChecks::checkSkipped(const DrawnLevel& drawn, MapReport& report)
{
    for (const SkippedNode& node : drawn.getSkipped())
    {
        // The count of Descriptions lost inside the node is added to each message. For example, 1
        // gives '1 Description', 3 gives '3 Descriptions', and 0 adds nothing.
        const std::string inside = node.descriptions > 0
                                       ? " (with " + std::to_string(node.descriptions) + " Description" +
                                             (node.descriptions == 1 ? "" : "s") + " the game never reads)"
                                       : "";
        switch (node.reason)
        {
        case SkippedNode::OUTSIDE_LAYER:
            report.add(Check::OUTSIDE_LAYER, node.place,
                       "<" + node.tag + "> outside any layer is ignored by the game" + inside +
                           "; move it into Main, Floor or Control");
            break;
        case SkippedNode::WRONG_KIND:
            // The message names the element kind the layer takes: text for Control, rect for the
            // other layers.
            report.add(Check::WRONG_KIND, node.place,
                       "<" + node.tag + "> in layer '" + node.layer + "' is ignored" + inside +
                           (node.layer == LevelVocabulary::CONTROL_LAYER
                                ? ": the game reads only text elements there"
                                : ": the game reads only rect elements there"));
            break;
        case SkippedNode::GROUP:
            report.add(Check::IGNORED_GROUP, node.place,
                       "group in layer '" + node.layer + "' is ignored with everything in it" + inside +
                           "; ungroup it (Shift+Ctrl+G)");
            break;
        case SkippedNode::SUBLAYER:
            report.add(Check::SUBLAYER, node.place,
                       "sublayer in layer '" + node.layer + "' is ignored with everything in it" + inside +
                           ": the game reads only top-level layers");
            break;
        }
    }
}

// Known type words pass silently. Everything else is either an element with no Description or one
// whose Description starts with an unknown word.
void DrawingChecks::checkTypeWord(const DrawnElement& element, MapReport& report)
{
    if (LevelVocabulary::isTypeWord(element.type))
        return;
    // A blank Description on a text element is taken as a note and left alone. Any other element
    // gets NO_DESCRIPTION, with a pointer to its Title when the type word was put there instead.
    if (blank(element.description))
    {
        // Texts in Control without a description are the author's notes.
        if (element.tag == "text")
            return;
        std::string message =
            "<" + element.tag + "> in layer '" + element.layer + "' has no Description, so the game skips it";
        if (!blank(element.title))
            message += " (its Title '" + element.title + "' is not read: put the type word in Description)";
        report.add(Check::NO_DESCRIPTION, element.place, message);
        return;
    }
    // The suggestion is tried on the whole type first. If that finds none and the first word, cut
    // at whitespace or '=', is a real type word, the likely fault is a missing ':' after it.
    // Otherwise a suggestion is sought for the first word alone.
    std::string hint = NearMiss::hint(element.type, LevelVocabulary::typeWords());
    const std::size_t wordEnd = element.type.find_first_of(" \t\r\n=");
    const std::string firstWord = LevelLoader::trim(element.type.substr(0, wordEnd));
    if (hint.empty() && wordEnd != std::string::npos && LevelVocabulary::isTypeWord(firstWord))
        hint = " (a ':' must follow the type word: '" + firstWord + ": ...')";
    else if (hint.empty())
        hint = NearMiss::hint(firstWord, LevelVocabulary::typeWords());
    report.add(Check::UNKNOWN_TYPE_WORD, element.place,
               "unknown type word '" + element.type + "': the game skips this <" + element.tag + ">" + hint);
}

void DrawingChecks::checkParameters(const DrawnElement& element, MapReport& report)
{
    // Level rules take a single word rather than key=value items, so they have their own check.
    if (element.type == LevelVocabulary::LEVEL_RULES)
    {
        checkLevelRules(element, report);
        return;
    }
    const std::vector<std::string> known = LevelVocabulary::parametersOf(element.type);
    const bool rules = element.type == LevelVocabulary::SPAWN_RULES;
    std::map<std::string, int> seen;
    // Each item is judged in turn. Blank items are dropped, items without '=' are reported and
    // skipped, and keys are counted in seen. A key reported as repeated is still checked as
    // unknown below.
    for (const ParameterItem& item : LevelLoader::splitParameters(element.description))
    {
        if (blank(item.text))
            continue;
        if (!item.hasEquals)
        {
            report.add(Check::PARAMETER_WITHOUT_EQUALS, element.place,
                       "parameter '" + item.text + "' has no '=': the game skips it");
            continue;
        }
        // The finding is made only when the count reaches 2, so a key given three times yields one
        // finding. The value quoted comes from element.parameters, which the message treats as the
        // last one given.
        if (++seen[item.key] == 2)
            report.add(Check::REPEATED_PARAMETER, element.place,
                       "parameter '" + item.key + "' is given more than once: the game uses the last, '" +
                           element.parameters.at(item.key) + "'");
        // Rule keys are checked with the rules.
        if (rules || std::find(known.begin(), known.end(), item.key) != known.end())
            continue;
        // A type with no known keys gets PARAMETERS_NOT_TAKEN; otherwise the key is unknown and a
        // near-miss from the known keys is offered.
        if (known.empty())
            report.add(Check::PARAMETERS_NOT_TAKEN, element.place,
                       element.type + " takes no parameters: '" + item.key + "' is ignored by the game");
        else
            report.add(Check::UNKNOWN_PARAMETER, element.place,
                       "unknown parameter '" + item.key + "' for " + element.type +
                           " is ignored by the game" + NearMiss::hint(item.key, known));
    }

    // Checks one numeric parameter and does nothing when it is absent or empty. value is what atoi
    // makes of the text and is quoted as what the game reads: cost '12.5' gives 12, and 'abc'
    // gives 0. NEGATIVE_COST is tested only for whole numbers, so a text is never reported twice.
    const auto number = [&](const char* key, const char* meaning)
    {
        const auto found = element.parameters.find(key);
        if (found == element.parameters.end() || found->second.empty())
            return;
        const int value = std::atoi(found->second.c_str());
        if (!wholeNumber(found->second))
            report.add(Check::NOT_WHOLE_NUMBER, element.place,
                       std::string(key) + " '" + found->second + "' is not a whole number: the game reads " +
                           std::to_string(value) + meaning);
        else if (std::string(key) == "cost" && value < 0)
            report.add(Check::NEGATIVE_COST, element.place,
                       "cost " + std::to_string(value) + " is negative: buying the door gives points");
    };
    // Door cost and floor depth are the only numeric parameters checked here; a negative depth is
    // not reported.
    if (element.type == LevelVocabulary::DOOR)
        number("cost", " as the door's price");
    else if (element.type == LevelVocabulary::FLOOR)
        number("depth", " as its drawing depth");
}

// The first item is the rules word, and an empty Description gives an empty word. rules only
// receives parse's output, which is not used afterwards. Extra items are reported only when the
// word parsed, so an unknown word does not draw a second finding.
void DrawingChecks::checkLevelRules(const DrawnElement& element, MapReport& report)
{
    const std::vector<ParameterItem> items = LevelLoader::splitParameters(element.description);
    RuleSet rules = RuleSet::CLASSIC;
    const std::string word = items.empty() ? std::string() : items.front().text;
    if (!LevelRules::parse(word, rules))
        report.add(Check::UNKNOWN_RULES, element.place,
                   "rules '" + word + "' are neither '" + LevelRules::CLASSIC_WORD + "' nor '" +
                       LevelRules::FULL_WORD + "': the level plays by classic rules");
    else if (items.size() > 1)
        report.add(Check::PARAMETERS_NOT_TAKEN, element.place,
                   "rules take one word: '" + items[1].text + "' and what follows are ignored by the game");
}

// Only types that create an object and have finite coordinates are measured. A transform is
// reported, but the checks below still use x, y, width and height as written, because that is what
// the message says the game reads.
void DrawingChecks::checkGeometry(const DrawnLevel& drawn, const DrawnElement& element, MapReport& report)
{
    if (!LevelVocabulary::createsObject(element.type) || !element.finite)
        return;
    if (!element.transform.empty())
        report.add(Check::ELEMENT_TRANSFORM, element.place,
                   "has transform '" + element.transform +
                       "', which the game does not apply: it reads x, y, width and height as "
                       "written, " +
                       formatSize(element.width, element.height) + " at " +
                       formatPoint(element.x, element.y) +
                       " (in Inkscape, set Preferences > Behavior > Transforms > Store "
                       "transformation to Optimized and nudge it)");

    const bool marker = LevelVocabulary::isMarker(element.type);
    // A marker's actor stands at its top-left corner plus MARKER_OFFSET, whatever its size. With
    // an offset of 25, a 100 x 100 marker at (0,0) stands at (25,25) rather than its centre
    // (50,50), which is what MARKER_SIZE warns about.
    const sf::Vector2f actor(element.x + LevelVocabulary::MARKER_OFFSET,
                             element.y + LevelVocabulary::MARKER_OFFSET);
    if (marker &&
        (element.width != LevelVocabulary::MARKER_SIZE || element.height != LevelVocabulary::MARKER_SIZE))
        report.add(Check::MARKER_SIZE, element.place,
                   element.type + " marker is " + formatSize(element.width, element.height) +
                       ", not 50 x 50: the game puts it at its top-left corner + 25, " +
                       formatPoint(actor.x, actor.y) + ", not at its centre " +
                       formatPoint(element.x + element.width / 2, element.y + element.height / 2));
    // Markers are judged by their fixed size above, so only other pieces are tested for width or
    // height of 0 or less.
    if (!marker && (element.width <= 0.0f || element.height <= 0.0f))
        report.add(Check::NO_AREA, element.place,
                   element.type + " has no area (" + formatSize(element.width, element.height) +
                       "): the game makes a " + element.type + " nobody can see or touch");

    const float levelW = static_cast<float>(drawn.getWidth());
    const float levelH = static_cast<float>(drawn.getHeight());
    // The bounds tests need a real level rectangle; a size of 0 or less has already been reported
    // by checkSize.
    if (levelW > 0.0f && levelH > 0.0f)
    {
        const std::string level = "the level's " + formatSize(levelW, levelH) + " rectangle";
        if (marker)
        {
            // A marker is judged by its actor point, and the edges count as inside: an actor
            // exactly at the level's width passes.
            if (actor.x < 0.0f || actor.y < 0.0f || actor.x > levelW || actor.y > levelH)
                report.add(Check::OUTSIDE_LEVEL, element.place,
                           element.type + " stands at " + formatPoint(actor.x, actor.y) + ", outside " +
                               level);
        }
        else
        {
            // Negative sizes count as 0, so such a piece is tested as a point at its corner. With
            // a level of 800 x 600, a rect at x 780 with width 40 ends at 820 and reaches outside,
            // while one at x 800 lies wholly outside.
            const float right = element.x + std::max(element.width, 0.0f);
            const float bottom = element.y + std::max(element.height, 0.0f);
            if (right <= 0.0f || bottom <= 0.0f || element.x >= levelW || element.y >= levelH)
                report.add(Check::OUTSIDE_LEVEL, element.place, element.type + " lies outside " + level);
            else if (element.x < 0.0f || element.y < 0.0f || right > levelW || bottom > levelH)
                report.add(Check::OUTSIDE_LEVEL, element.place,
                           element.type + " reaches outside " + level + " (it spans " +
                               formatPoint(element.x, element.y) + " to " + formatPoint(right, bottom) + ")");
        }
    }

    // Every one of x, y, width and height must be on the grid for a solid piece to pass.
    if (LevelVocabulary::isSolid(element.type) &&
        !(onGrid(element.x) && onGrid(element.y) && onGrid(element.width) && onGrid(element.height)))
        report.add(Check::OFF_GRID, element.place,
                   element.type + " is off the 25-px grid (" + formatSize(element.width, element.height) +
                       " at " + formatPoint(element.x, element.y) +
                       "): zombies' navigation blocks every 25-px cell it touches, so they keep "
                       "further from it than the drawing shows");
}

void DrawingChecks::checkOverlaps(const DrawnLevel& drawn, MapReport& report)
{
    // Only solids with finite, positive size take part, so pieces already reported as having no
    // area cannot produce overlaps of zero width.
    std::vector<const DrawnElement*> solids;
    for (const DrawnElement& element : drawn.getElements())
        if (LevelVocabulary::isSolid(element.type) && element.finite && element.width > 0.0f &&
            element.height > 0.0f)
            solids.push_back(&element);
    // Each pair is compared once, with i before j in element order. The finding is filed on the
    // later element b and names the earlier one by id and line.
    for (std::size_t j = 1; j < solids.size(); ++j)
        for (std::size_t i = 0; i < j; ++i)
        {
            const DrawnElement& a = *solids[i];
            const DrawnElement& b = *solids[j];
            // Pairs with no wall are skipped, so only wall against wall, door or window is tested.
            if (a.type != LevelVocabulary::WALL && b.type != LevelVocabulary::WALL)
                continue;
            // w and h are the sides of the intersection. Edges that only touch give 0 and are not
            // overlaps. For example, a wall spanning x 0 to 100 and a door spanning x 90 to 140
            // overlap by 10.
            const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
            const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
            if (w <= 0.0f || h <= 0.0f)
                continue;
            std::string message = b.type + " overlaps " + a.type + " '" + a.place.id + "' (line " +
                                  std::to_string(a.place.line) + ") by " + formatSize(w, h);
            // Two walls get no explanation. A mixed pair that includes a door gets the text about
            // the bought door, and any other mixed pair gets the window text.
            if (a.type != b.type)
                message += (a.type == LevelVocabulary::DOOR || b.type == LevelVocabulary::DOOR)
                               ? ": the wall still blocks that part once the door is bought"
                               : ": the wall covers that part of the window";
            report.add(Check::OVERLAP, b.place, message);
        }
}
