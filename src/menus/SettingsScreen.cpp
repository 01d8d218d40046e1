/*
 * Presents each setting as a menu row driven by the ROWS table, with Back after the last one. A
 * row's kind is given by which member pointer it sets: volume, flag or difficulty, or none for the
 * language. Every change copies the store's current Settings, alters the copy and hands it back.
 * Keyboard and Enter changes go through update; mouse changes to a volume go through updateUnsaved
 * and are written by saveChanges on release or when the page is destroyed. Drawing reads the
 * store's settings each frame, so a change shows at once. A language change also rebuilds the list
 * so its labels are retranslated.
 */
#include "menus/SettingsScreen.hpp"

#include "core/Gettext.hpp"
#include "core/Translation.hpp"
#include "prefs/SettingsStore.hpp"

#include <algorithm>
#include <cmath>

namespace
{
// Twelve settings and Back between the title and the panel's foot at 800x600.
const sf::FloatRect FIRST_ROW(140.0f, 118.0f, 520.0f, 32.0f);
// Rows are 32 high and 35 apart, leaving a 3-pixel gap. The thirteenth row (Back) starts at 118 +
// 12 * 35 = 538 and ends at 570.
constexpr float ROW_SPACING = 35.0f;
constexpr unsigned ROW_TEXT_SIZE = 20;
constexpr float LABEL_INSET = 16.0f;
constexpr float VALUE_RIGHT_INSET = 16.0f;
constexpr float VOLUME_BAR_HEIGHT = 12.0f;
/// A click this close beside a bar still sets it (to an end).
constexpr float VOLUME_BAR_REACH = 12.0f;

/// One setting: a volume, an on/off switch, the difficulty of new games or, with none, the language.
struct SettingRow
{
    // At most one of the three member pointers is set. A row with none is the language row, which
    // is how isLanguage recognises it.
    const char* label;
    float Settings::*volume;
    bool Settings::*flag;
    Difficulty Settings::*difficulty = nullptr;
};

// Ordered from easiest to hardest; steppedDifficulty moves along this index.
constexpr Difficulty DIFFICULTIES[] = {Difficulty::EASY, Difficulty::NORMAL, Difficulty::HARD};

/// The difficulty step places along Easy, Normal, Hard, stopping at the ends.
Difficulty steppedDifficulty(Difficulty from, int step)
{
    const int count = static_cast<int>(std::size(DIFFICULTIES));
    // A value not found in the list starts from index 0. Normal with step +1 becomes Hard, and
    // Hard with step +1 stays Hard because of the clamp.
    int at = 0;
    for (int i = 0; i < count; ++i)
        if (DIFFICULTIES[i] == from)
            at = i;
    return DIFFICULTIES[std::clamp(at + step, 0, count - 1)];
}

// A row's index on screen is its index here; Back is index std::size(ROWS), which is 12.
const SettingRow ROWS[] = {
    {N_("Master volume"), &Settings::masterVolume, nullptr},
    {N_("Effects volume"), &Settings::effectsVolume, nullptr},
    {N_("Ambient volume"), &Settings::ambientVolume, nullptr},
    {N_("Fullscreen"), nullptr, &Settings::fullscreen},
    {N_("Vertical sync"), nullptr, &Settings::verticalSync},
    {N_("Pause on focus loss"), nullptr, &Settings::pauseOnFocusLoss},
    {N_("Screen shake"), nullptr, &Settings::screenShake},
    {N_("Effects"), nullptr, &Settings::effects},
    {N_("Show FPS"), nullptr, &Settings::showFps},
    {N_("Difficulty"), nullptr, nullptr, &Settings::difficulty},
    {N_("Hints"), nullptr, &Settings::hints},
    {N_("Language"), nullptr, nullptr},
};

// Labels are translated when this is called, so calling it again after a language change gives the
// new text.
std::vector<std::string> rowLabels()
{
    std::vector<std::string> labels;
    for (const SettingRow& row : ROWS)
        labels.emplace_back(_(row.label));
    labels.emplace_back(_("Back"));
    return labels;
}

/// Whole percents: steps of a tenth add up without drifting.
float roundedVolume(float value)
{
    // Clamping first keeps 1.0 + 0.1 at 1.0. 0.7 + 0.1 lands a little below 0.8, but * 100 rounds
    // to 80, which is stored as 0.8 again.
    return std::round(std::clamp(value, 0.0f, 1.0f) * 100.0f) / 100.0f;
}

bool isLanguage(std::size_t row)
{
    // The bound check keeps the Back row and anything past it from being taken for the language
    // row.
    return row < std::size(ROWS) && !ROWS[row].volume && !ROWS[row].flag && !ROWS[row].difficulty;
}

/// The language step places after the chosen one, round the list.
std::string nextLanguage(const std::string& chosen, int step)
{
    const auto& offered = Translation::languages();
    const auto count = static_cast<int>(offered.size());
    int at = 0;
    // When the chosen code is not offered, the loop ends with at == count, and the first language
    // is picked.
    while (at < count && chosen != offered[static_cast<std::size_t>(at)].code)
        ++at;
    // The double modulo wraps negative steps. At 0 with step -1 and 4 languages, (-1 % 4 + 4) % 4
    // = 3, which is the last language.
    at = at == count ? 0 : ((at + step) % count + count) % count;
    return offered[static_cast<std::size_t>(at)].code;
}

template <class Change> void changeSettings(Change change)
{
    // Copy, change, write back: the lambda sees the full current Settings, and the store gets the
    // whole struct at once.
    Settings settings = SettingsStore::instance()->settings();
    change(settings);
    SettingsStore::instance()->update(settings);
}

/// Applied now; the file waits for the mouse button to be let go.
template <class Change> void changeSettingsUnsaved(Change change)
{
    Settings settings = SettingsStore::instance()->settings();
    change(settings);
    SettingsStore::instance()->updateUnsaved(settings);
}
} // namespace

SettingsScreen::SettingsScreen() : MenuScreen(_("Settings"), MenuList(rowLabels(), FIRST_ROW, ROW_SPACING)) {}

// Saves any volume that was set by dragging but not yet written.
SettingsScreen::~SettingsScreen() { SettingsStore::instance()->saveChanges(); }

std::size_t SettingsScreen::settingCount()
{
    return std::size(ROWS);
}

std::string SettingsScreen::valueText(const Settings& settings, std::size_t row)
{
    // Back and any index past it have no value.
    if (row >= std::size(ROWS))
        return "";
    if (ROWS[row].volume)
        return std::to_string(static_cast<int>(std::lround(settings.*ROWS[row].volume * 100.0f))) + "%";
    if (ROWS[row].difficulty)
        return _(difficultyLabel(settings.*ROWS[row].difficulty));
    if (isLanguage(row))
    {
        for (const Translation::Language& language : Translation::languages())
            if (settings.language == language.code)
                return settings.language == Translation::SYSTEM ? _(language.name) : language.name;
        return settings.language;
    }
    // Whatever remains at this point is a switch row.
    return settings.*ROWS[row].flag ? _("On") : _("Off");
}

MenuAction SettingsScreen::choose(std::size_t row)
{
    if (isBack(row))
        return MenuAction::BACK;
    // Enter on a switch flips it and saves.
    if (row < settingCount() && ROWS[row].flag)
        changeSettings([row](Settings& s) { s.*ROWS[row].flag = !(s.*ROWS[row].flag); });
    // Enter on the language row moves one language forward.
    if (isLanguage(row))
        changeLanguage(1);
    // Enter goes round the three, Hard back to Easy.
    if (row < settingCount() && ROWS[row].difficulty)
        changeSettings(
            [row](Settings& s)
            {
                Difficulty& value = s.*ROWS[row].difficulty;
                // Unlike left/right in adjust, which stop at the ends, Enter wraps from Hard to
                // Easy.
                value = value == Difficulty::HARD ? Difficulty::EASY : steppedDifficulty(value, 1);
            });
    return MenuAction::NONE;
}

void SettingsScreen::adjust(std::size_t row, int step)
{
    // Left/right on Back do nothing.
    if (row >= settingCount())
        return;
    if (ROWS[row].flag)
    {
        // Either direction toggles a switch, through the same path as Enter.
        choose(row);
        return;
    }
    if (isLanguage(row))
    {
        changeLanguage(step);
        return;
    }
    if (ROWS[row].difficulty)
    {
        changeSettings([row, step](Settings& s)
                       { s.*ROWS[row].difficulty = steppedDifficulty(s.*ROWS[row].difficulty, step); });
        return;
    }
    changeSettings(
        [row, step](Settings& s) {
            // step scales the increment, so a volume of 0.5 with step -1 becomes 0.4.
            s.*ROWS[row].volume = roundedVolume(s.*ROWS[row].volume + VOLUME_STEP * static_cast<float>(step));
        });
}

MenuAction SettingsScreen::click(std::size_t row, sf::Vector2f point)
{
    // A click on a volume row sets the level only within the bar's reach; elsewhere on the row
    // nothing happens.
    if (row < settingCount() && ROWS[row].volume)
    {
        if (point.x >= VOLUME_BAR_LEFT - VOLUME_BAR_REACH &&
            point.x <= VOLUME_BAR_LEFT + VOLUME_BAR_WIDTH + VOLUME_BAR_REACH)
            setVolumeAt(row, point.x);
        return MenuAction::NONE;
    }
    return choose(row);
}

void SettingsScreen::drag(std::size_t row, sf::Vector2f point)
{
    // A drag follows x even outside the reach; roundedVolume clamps it to 0 or 1. For example, x =
    // 380 gives (380 - 410) / 150 = -0.2, which becomes 0.
    if (row < settingCount() && ROWS[row].volume)
        setVolumeAt(row, point.x);
}

// Called whatever row the press was on, so a drag that left its row is still written.
void SettingsScreen::release(std::size_t /*row*/) { SettingsStore::instance()->saveChanges(); }

void SettingsScreen::changeLanguage(int step)
{
    changeSettings([step](Settings& s) { s.language = nextLanguage(s.language, step); });
    // The language is read back from the store, so the translation chosen matches the code that
    // was saved.
    Translation::choose(SettingsStore::instance()->settings().language);
    // The page speaks the new language at once.
    const std::size_t selected = getList().getSelected();
    setTitle(_("Settings"));
    list() = MenuList(rowLabels(), FIRST_ROW, ROW_SPACING);
    list().select(selected);
}

void SettingsScreen::setVolumeAt(std::size_t row, float x)
{
    changeSettingsUnsaved([row, x](Settings& s)
                          { s.*ROWS[row].volume = roundedVolume((x - VOLUME_BAR_LEFT) / VOLUME_BAR_WIDTH); });
}

void SettingsScreen::drawRows(const MenuPainter& painter) const
{
    const MenuList& rows = getList();
    // The highlight is drawn before the texts so they appear on top of it.
    painter.box(rows.rowArea(rows.getSelected()), MenuColour::HIGHLIGHT);
    for (std::size_t row = 0; row < rows.size(); ++row)
    {
        const sf::FloatRect area = rows.rowArea(row);
        const float middle = area.top + area.height / 2.0f;
        if (isBack(row))
        {
            // Back is centred and has no value column.
            painter.text(rows.getLabel(row), ROW_TEXT_SIZE, {area.left + area.width / 2.0f, middle},
                         rows.colourOf(row), TextAlign::CENTRE);
            continue;
        }
        painter.text(rows.getLabel(row), ROW_TEXT_SIZE, {area.left + LABEL_INSET, middle},
                     rows.colourOf(row));
        drawValue(painter, row);
    }
}

void SettingsScreen::drawValue(const MenuPainter& painter, std::size_t row) const
{
    // Live settings are read here, not a copy kept by the screen.
    const Settings& settings = SettingsStore::instance()->settings();
    const MenuList& rows = getList();
    const sf::FloatRect area = rows.rowArea(row);
    const float middle = area.top + area.height / 2.0f;
    if (ROWS[row].volume)
    {
        const float top = middle - VOLUME_BAR_HEIGHT / 2.0f;
        // The full-width track is drawn first; the fill over it is as wide as the fraction, so 0.8
        // covers 120 of the 150 pixels.
        painter.box({VOLUME_BAR_LEFT, top, VOLUME_BAR_WIDTH, VOLUME_BAR_HEIGHT}, sf::Color(40, 40, 40, 220),
                    MenuColour::QUIET);
        painter.box({VOLUME_BAR_LEFT, top, VOLUME_BAR_WIDTH * settings.*ROWS[row].volume, VOLUME_BAR_HEIGHT},
                    rows.colourOf(row));
    }
    painter.text(valueText(settings, row), ROW_TEXT_SIZE,
                 {area.left + area.width - VALUE_RIGHT_INSET, middle}, rows.colourOf(row), TextAlign::RIGHT);
}
