/*
 * Shows a scrollable table of per-level records, copied once from the records store when the page
 * is built and kept as key/record pairs in the store's iteration order. drawBody writes a header
 * and then at most RECORDS_VISIBLE rows, starting at first_. Only scroll moves first_, one line
 * per call, within the range that keeps the window full. The menu list holds only Back, so any
 * choice leaves the page.
 */
#include "menus/RecordsScreen.hpp"

#include "core/Gettext.hpp"
#include "prefs/RecordKey.hpp"
#include "prefs/RecordsStore.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// Area of the single Back row; the spacing passed with it is 0 because there is no second row.
const sf::FloatRect BACK_ROW(300.0f, 546.0f, 200.0f, 36.0f);
constexpr unsigned TABLE_TEXT_SIZE = 15;
constexpr float HEADER_Y = 122.0f;
constexpr float FIRST_LINE_Y = 152.0f;
constexpr float LINE_SPACING = 25.0f;
constexpr float LEVEL_X = 40.0f;
constexpr float MORE_HINT_Y = 512.0f;
/// Longest level name shown whole.
constexpr std::size_t LEVEL_NAME_CHARACTERS = 22;
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int SECONDS_PER_HOUR = 3600;

/// The number columns, centred on these x.
struct Column
{
    const char* heading;
    float x;
};
// Headings are only marked with N_ here and translated with _ when drawn, so they follow the
// language chosen at that moment.
const Column COLUMNS[] = {{N_("Best round"), 335.0f},
                          {N_("Most kills"), 450.0f},
                          {N_("Most points"), 565.0f},
                          {N_("Games"), 660.0f},
                          {N_("Time"), 735.0f}};

std::string shortened(const std::string& name)
{
    if (name.size() <= LEVEL_NAME_CHARACTERS)
        return name;
    // Keeps 20 characters and adds "..", so a cut name is exactly LEVEL_NAME_CHARACTERS long.
    return name.substr(0, LEVEL_NAME_CHARACTERS - 2) + "..";
}
} // namespace

RecordsScreen::RecordsScreen()
    : MenuScreen(_("Records"), MenuList({_("Back")}, BACK_ROW, 0.0f)),
      records_(RecordsStore::instance()->all().begin(), RecordsStore::instance()->all().end())
{
}

std::string RecordsScreen::playTimeText(double seconds)
{
    // Negative input counts as 0, and the time is rounded to whole seconds. For example, 3729.6
    // rounds to 3730, which gives 1 hour, 130 / 60 = 2 minutes and 10 seconds, shown as "1:02:10".
    // 307 gives "5:07", with the minutes unpadded.
    const long long whole = std::llround(std::max(seconds, 0.0));
    const long long hours = whole / SECONDS_PER_HOUR;
    const long long minutes = whole % SECONDS_PER_HOUR / SECONDS_PER_MINUTE;
    const long long rest = whole % SECONDS_PER_MINUTE;
    // Minutes and seconds are always below 60, so 48 bytes hold the widest hours value plus
    // ":MM:SS".
    char text[48];
    if (hours > 0)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", hours, minutes, rest);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", minutes, rest);
    return text;
}

// The only row is Back, so the index is not needed.
MenuAction RecordsScreen::choose(std::size_t)
{
    return MenuAction::BACK;
}

void RecordsScreen::scroll(int step)
{
    // last is the highest first_ that still fills the window. With 20 records and 14 visible it is
    // 6; with 14 or fewer it is 0, so the list never moves. Only the sign of step counts.
    const std::size_t last = records_.size() > RECORDS_VISIBLE ? records_.size() - RECORDS_VISIBLE : 0;
    if (step < 0)
        first_ = first_ > 0 ? first_ - 1 : 0;
    else if (step > 0)
        first_ = std::min(first_ + 1, last);
}

void RecordsScreen::drawBody(const MenuPainter& painter) const
{
    if (records_.empty())
    {
        painter.text(_("No games played yet."), 20, {400.0f, 300.0f}, MenuColour::QUIET, TextAlign::CENTRE);
        return;
    }
    painter.text(_("Level"), TABLE_TEXT_SIZE, {LEVEL_X, HEADER_Y}, MenuColour::QUIET);
    for (const Column& column : COLUMNS)
        painter.text(_(column.heading), TABLE_TEXT_SIZE, {column.x, HEADER_Y}, MenuColour::QUIET,
                     TextAlign::CENTRE);
    float y = FIRST_LINE_Y;
    // Clamps the window to the list's end. With first_ = 6 and 20 records, rows 6 to 19 are drawn.
    const std::size_t end = std::min(records_.size(), first_ + RECORDS_VISIBLE);
    for (std::size_t i = first_; i < end; ++i)
    {
        const LevelRecord& record = records_[i].second;
        // The order must match COLUMNS, since value c is drawn under column c.
        const std::string values[] = {std::to_string(record.bestRound), std::to_string(record.mostKills),
                                      std::to_string(record.mostPoints), std::to_string(record.gamesPlayed),
                                      playTimeText(record.playSeconds)};
        // A level not shipped with the game is kept under its name and content; the name is what a player knows.
        const RecordKey key = RecordKey::parse(records_[i].first);
        // The suffix is added before shortening, so it counts toward the 22 characters.
        painter.text(shortened(key.content.empty() ? key.level : key.level + " (own)"), TABLE_TEXT_SIZE,
                     {LEVEL_X, y}, MenuColour::TEXT);
        for (std::size_t c = 0; c < std::size(COLUMNS); ++c)
            painter.text(values[c], TABLE_TEXT_SIZE, {COLUMNS[c].x, y}, MenuColour::TEXT, TextAlign::CENTRE);
        y += LINE_SPACING;
    }
    // The hint appears only when some levels lie outside the window.
    if (records_.size() > RECORDS_VISIBLE)
        painter.text(_("Up and down show more levels"), TABLE_TEXT_SIZE, {400.0f, MORE_HINT_Y},
                     MenuColour::QUIET, TextAlign::CENTRE);
}
