#pragma once

#include <string>
#include <vector>

enum class Severity
{
    ERROR,
    WARNING,
    /// Not a fault: something about play the author may not expect.
    NOTE,
};

/// Every check the map checker makes. Each finding names one, so the guide's lists can be tested against
/// this one (docs/level-authoring.md, "Checking a level").
enum class Check
{
    UNREADABLE_FILE,
    MALFORMED_XML,
    LOAD_STOP,
    ROOT_SIZE_IN_UNITS,
    NO_PLAYER,
    SEVERAL_PLAYERS,
    UNDEFINED_KIND,
    NO_ZOMBIE_SPAWN,
    NO_ROUND_RULES,
    LAST_ROUND_EMPTY,
    SPAWN_UNREACHABLE,
    WINDOW_UNREACHED,
    DOOR_SEPARATES_NOTHING,
    WEAPON_UNREACHABLE,
    DOOR_UNREACHABLE,
    PLAYER_OUTSIDE,

    UNKNOWN_TYPE_WORD,
    NO_DESCRIPTION,
    PARAMETER_WITHOUT_EQUALS,
    UNKNOWN_PARAMETER,
    PARAMETERS_NOT_TAKEN,
    REPEATED_PARAMETER,
    NOT_WHOLE_NUMBER,
    NEGATIVE_COST,
    NOT_SVG_ROOT,
    UNLABELLED_GROUP,
    IGNORED_LAYER,
    OUTSIDE_LAYER,
    WRONG_KIND,
    IGNORED_GROUP,
    SUBLAYER,
    LAYER_TRANSFORM,
    ELEMENT_TRANSFORM,
    ROOT_UNITS,
    ROOT_SIZE_MISSING,
    ROOT_SIZE_NOT_POSITIVE,
    VIEWBOX_MISMATCH,
    OUTSIDE_LEVEL,
    PLAYER_LEAVES_GRID,
    OVERLAP,
    NO_AREA,
    MARKER_SIZE,
    OFF_GRID,
    INSIDE_BLOCKED,
    ROUND_OUT_OF_RANGE,
    NOT_A_ROUND_RULE,
    ROUND_DEFINED_TWICE,
    PIECE_NOT_COUNT_KIND,
    PIECE_EXTRA_WORDS,
    PIECE_COUNT_NOT_POSITIVE,
    MISSING_ROUNDS,
    EMPTY_ROUNDS,
    WINDOW_NOT_IN_WALL,
    WINDOW_ON_EDGE,
    FLOOR_SEAM,
    UNKNOWN_RULES,

    WINDOW_BEHIND_DOOR,
    SPAWN_BEHIND_DOOR,
};

struct CheckInfo
{
    Check check;
    /// The enumerator's name, as written in the checker's sources.
    const char* name;
    Severity severity;
    /// The item of the guide's list of errors, warnings or notes that covers it; several checks may share
    /// one.
    const char* guide;
};

/// The catalogue of checks, in the order of the enumeration.
class CheckList
{
public:
    static const std::vector<CheckInfo>& all();
    static const CheckInfo& of(Check check);
};
