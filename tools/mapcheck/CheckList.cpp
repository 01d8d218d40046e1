/*
 * Holds the fixed catalogue of checks the map checker can report: one CheckInfo row per Check,
 * giving the enumerator's name as text, its severity and the guide item that covers it. Rows are
 * kept in the enumeration's order and grouped as errors, then warnings, then notes. That lets
 * CheckList::of find a row by the enumerator's numeric value, and lets CheckList::all hand out the
 * whole list in that order. Several rows point at the same guide text through the shared
 * constants, which is how one guide item covers several checks.
 */
#include "mapcheck/CheckList.hpp"

namespace
{
// The guide texts named here are each used by more than one row; a row whose guide item covers
// only its own check writes its text inline. Being string literals, they last for the whole run,
// so the const char* kept in each CheckInfo stays valid.
constexpr const char* LOAD_STOPS = "a missing weapon, texture or number";
constexpr const char* PLAYERS = "no player spawn, or more than one";
constexpr const char* NOTHING_COMES = "no zombie spawn or no round rules";
// Shared by UNREADABLE_FILE and MALFORMED_XML, so both findings send the reader to the same guide
// item.
constexpr const char* FILE_PROBLEM = "a file that cannot be read, or is not well-formed XML";
// Covers three checks: PARAMETER_WITHOUT_EQUALS, UNKNOWN_PARAMETER and PARAMETERS_NOT_TAKEN.
constexpr const char* PARAMETERS = "unknown parameters and items without `=`";
constexpr const char* NUMBERS = "prices and depths that are not whole numbers, and negative prices";
constexpr const char* IGNORED = "ignored layers and elements";
constexpr const char* TRANSFORMS = "transforms";
// Shared by ROOT_SIZE_MISSING and ROOT_SIZE_NOT_POSITIVE, since a missing size and a size of 0 or
// less end the same way.
constexpr const char* NO_SIZE = "a root without a width or height above 0";
constexpr const char* SHAPES = "overlapping walls, zero-size elements and markers that are not 50 × 50";
// Shared by every round-rule warning from ROUND_OUT_OF_RANGE through EMPTY_ROUNDS; UNKNOWN_RULES
// has its own text.
constexpr const char* RULES = "round rules the game skips, and gaps between rounds";

// Row k must describe the enumerator whose value is k, because of looks rows up by position and
// never compares the check field. For example, Check::MALFORMED_XML has value 1 and is found at
// CHECKS[1]. A new enumerator therefore needs its row inserted at the same place. A row put
// elsewhere makes of return another check's entry for every enumerator after it, and a row missing
// at the end makes at throw.
const std::vector<CheckInfo> CHECKS = {
    {Check::UNREADABLE_FILE, "UNREADABLE_FILE", Severity::ERROR, FILE_PROBLEM},
    {Check::MALFORMED_XML, "MALFORMED_XML", Severity::ERROR, FILE_PROBLEM},
    {Check::LOAD_STOP, "LOAD_STOP", Severity::ERROR, LOAD_STOPS},
    {Check::ROOT_SIZE_IN_UNITS, "ROOT_SIZE_IN_UNITS", Severity::ERROR,
     "a root width and height in millimetres or other units that leave the drawing outside the level "
     "(said first, with the size to set in px; what follows from it is held back)"},
    {Check::NO_PLAYER, "NO_PLAYER", Severity::ERROR, PLAYERS},
    {Check::SEVERAL_PLAYERS, "SEVERAL_PLAYERS", Severity::ERROR, PLAYERS},
    {Check::UNDEFINED_KIND, "UNDEFINED_KIND", Severity::ERROR, "undefined zombie kinds"},
    {Check::NO_ZOMBIE_SPAWN, "NO_ZOMBIE_SPAWN", Severity::ERROR, NOTHING_COMES},
    {Check::NO_ROUND_RULES, "NO_ROUND_RULES", Severity::ERROR, NOTHING_COMES},
    {Check::LAST_ROUND_EMPTY, "LAST_ROUND_EMPTY", Severity::ERROR,
     "a last defined round that spawns no zombies"},
    {Check::SPAWN_UNREACHABLE, "SPAWN_UNREACHABLE", Severity::ERROR,
     "a zombie spawn that cannot reach the player's start even with every door bought"},
    {Check::WINDOW_UNREACHED, "WINDOW_UNREACHED", Severity::ERROR, "a window no zombie can reach"},
    {Check::DOOR_SEPARATES_NOTHING, "DOOR_SEPARATES_NOTHING", Severity::ERROR,
     "a door that separates nothing"},
    {Check::WEAPON_UNREACHABLE, "WEAPON_UNREACHABLE", Severity::ERROR,
     "a wall weapon the player cannot reach, even with every door bought"},
    {Check::DOOR_UNREACHABLE, "DOOR_UNREACHABLE", Severity::ERROR,
     "a door the player cannot reach, even with every other door bought"},
    {Check::PLAYER_OUTSIDE, "PLAYER_OUTSIDE", Severity::ERROR,
     "a player start outside the building, on the ground the zombies walk in from"},

    {Check::UNKNOWN_TYPE_WORD, "UNKNOWN_TYPE_WORD", Severity::WARNING,
     "unknown type words, with a \"did you mean\""},
    {Check::NO_DESCRIPTION, "NO_DESCRIPTION", Severity::WARNING, "rectangles without a Description"},
    {Check::PARAMETER_WITHOUT_EQUALS, "PARAMETER_WITHOUT_EQUALS", Severity::WARNING, PARAMETERS},
    {Check::UNKNOWN_PARAMETER, "UNKNOWN_PARAMETER", Severity::WARNING, PARAMETERS},
    {Check::PARAMETERS_NOT_TAKEN, "PARAMETERS_NOT_TAKEN", Severity::WARNING, PARAMETERS},
    {Check::REPEATED_PARAMETER, "REPEATED_PARAMETER", Severity::WARNING, "parameters given twice"},
    {Check::NOT_WHOLE_NUMBER, "NOT_WHOLE_NUMBER", Severity::WARNING, NUMBERS},
    {Check::NEGATIVE_COST, "NEGATIVE_COST", Severity::WARNING, NUMBERS},
    {Check::NOT_SVG_ROOT, "NOT_SVG_ROOT", Severity::WARNING, IGNORED},
    {Check::UNLABELLED_GROUP, "UNLABELLED_GROUP", Severity::WARNING, IGNORED},
    {Check::IGNORED_LAYER, "IGNORED_LAYER", Severity::WARNING, IGNORED},
    {Check::OUTSIDE_LAYER, "OUTSIDE_LAYER", Severity::WARNING, IGNORED},
    {Check::WRONG_KIND, "WRONG_KIND", Severity::WARNING, IGNORED},
    {Check::IGNORED_GROUP, "IGNORED_GROUP", Severity::WARNING, IGNORED},
    {Check::SUBLAYER, "SUBLAYER", Severity::WARNING, IGNORED},
    {Check::LAYER_TRANSFORM, "LAYER_TRANSFORM", Severity::WARNING, TRANSFORMS},
    {Check::ELEMENT_TRANSFORM, "ELEMENT_TRANSFORM", Severity::WARNING, TRANSFORMS},
    {Check::ROOT_UNITS, "ROOT_UNITS", Severity::WARNING, "units on the root"},
    {Check::ROOT_SIZE_MISSING, "ROOT_SIZE_MISSING", Severity::WARNING, NO_SIZE},
    {Check::ROOT_SIZE_NOT_POSITIVE, "ROOT_SIZE_NOT_POSITIVE", Severity::WARNING, NO_SIZE},
    {Check::VIEWBOX_MISMATCH, "VIEWBOX_MISMATCH", Severity::WARNING,
     "a viewBox that does not match the width and height"},
    {Check::OUTSIDE_LEVEL, "OUTSIDE_LEVEL", Severity::WARNING, "elements outside the level"},
    {Check::PLAYER_LEAVES_GRID, "PLAYER_LEAVES_GRID", Severity::WARNING,
     "a player who can walk out of the level's rectangle, where the zombies' navigation ends"},
    {Check::OVERLAP, "OVERLAP", Severity::WARNING, SHAPES},
    {Check::NO_AREA, "NO_AREA", Severity::WARNING, SHAPES},
    {Check::MARKER_SIZE, "MARKER_SIZE", Severity::WARNING, SHAPES},
    {Check::OFF_GRID, "OFF_GRID", Severity::WARNING, "pieces off the 25-px grid"},
    {Check::INSIDE_BLOCKED, "INSIDE_BLOCKED", Severity::WARNING,
     "a player start or zombie spawn inside a wall or closed door"},
    {Check::ROUND_OUT_OF_RANGE, "ROUND_OUT_OF_RANGE", Severity::WARNING, RULES},
    {Check::NOT_A_ROUND_RULE, "NOT_A_ROUND_RULE", Severity::WARNING, RULES},
    {Check::ROUND_DEFINED_TWICE, "ROUND_DEFINED_TWICE", Severity::WARNING, RULES},
    {Check::PIECE_NOT_COUNT_KIND, "PIECE_NOT_COUNT_KIND", Severity::WARNING, RULES},
    {Check::PIECE_EXTRA_WORDS, "PIECE_EXTRA_WORDS", Severity::WARNING, RULES},
    {Check::PIECE_COUNT_NOT_POSITIVE, "PIECE_COUNT_NOT_POSITIVE", Severity::WARNING, RULES},
    {Check::MISSING_ROUNDS, "MISSING_ROUNDS", Severity::WARNING, RULES},
    {Check::EMPTY_ROUNDS, "EMPTY_ROUNDS", Severity::WARNING, RULES},
    {Check::WINDOW_NOT_IN_WALL, "WINDOW_NOT_IN_WALL", Severity::WARNING, "a window that is not in a wall"},
    {Check::WINDOW_ON_EDGE, "WINDOW_ON_EDGE", Severity::WARNING,
     "a window on the level's edge, which no zombie can come through"},
    {Check::FLOOR_SEAM, "FLOOR_SEAM", Severity::WARNING,
     "floors of one texture that meet where their tiling does not line up"},
    {Check::UNKNOWN_RULES, "UNKNOWN_RULES", Severity::WARNING,
     "a `rules` word other than `classic` or `full`"},

    {Check::WINDOW_BEHIND_DOOR, "WINDOW_BEHIND_DOOR", Severity::NOTE,
     "a window zombies reach only once a door is bought"},
    {Check::SPAWN_BEHIND_DOOR, "SPAWN_BEHIND_DOOR", Severity::NOTE,
     "a zombie spawn whose zombies reach the player's start only once a door is bought"},
};
} // namespace

// Returns the namespace-scope table itself by reference, so callers walk the rows in enumeration
// order without copying them.
const std::vector<CheckInfo>& CheckList::all()
{
    return CHECKS;
}

// A Check declared without explicit values counts up from 0 in declaration order, so the cast
// gives the row index. For a value beyond the table, at throws std::out_of_range instead of
// reading past the end.
const CheckInfo& CheckList::of(Check check)
{
    return CHECKS.at(static_cast<std::size_t>(check));
}
