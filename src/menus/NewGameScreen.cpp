/*
 * Lists the three difficulties and then Back, marking the difficulty stored in the settings with
 * "(last)" and selecting its row. Choosing a difficulty writes it into the settings before
 * returning NEW_GAME, so the game started next reads it from there.
 */
#include "menus/NewGameScreen.hpp"

#include "core/Gettext.hpp"
#include "prefs/SettingsStore.hpp"

namespace
{
const sf::FloatRect FIRST_ROW(250.0f, 200.0f, 300.0f, 44.0f);
constexpr float ROW_SPACING = 54.0f;
const sf::FloatRect PANEL(160.0f, 20.0f, 480.0f, 500.0f);
constexpr unsigned NOTE_TEXT_SIZE = 16;
constexpr float NOTE_Y = 140.0f;

std::vector<std::string> rowLabels()
{
    std::vector<std::string> labels;
    const Difficulty chosen = SettingsStore::instance()->settings().difficulty;
    // Labels follow ROWS, so row i chooses ROWS[i] and Back is the row just after the last
    // difficulty.
    for (Difficulty difficulty : NewGameScreen::ROWS)
        labels.push_back(difficulty == chosen ? textf(_("%s  (last)"), _(difficultyLabel(difficulty)))
                                             : std::string(_(difficultyLabel(difficulty))));
    labels.emplace_back(_("Back"));
    return labels;
}
} // namespace

NewGameScreen::NewGameScreen() : MenuScreen(_("New game"), MenuList(rowLabels(), FIRST_ROW, ROW_SPACING), PANEL)
{
    const Difficulty chosen = SettingsStore::instance()->settings().difficulty;
    // If the stored difficulty matches no row, the selection stays on the first row.
    for (std::size_t row = 0; row < std::size(ROWS); ++row)
        if (ROWS[row] == chosen)
            list().select(row);
}

MenuAction NewGameScreen::choose(std::size_t row)
{
    // Back, and any row past ROWS, returns BACK.
    if (row >= std::size(ROWS))
        return MenuAction::BACK;
    // The whole settings are copied, one field changed and written back, leaving the others as
    // they were.
    Settings settings = SettingsStore::instance()->settings();
    settings.difficulty = ROWS[row];
    SettingsStore::instance()->update(settings);
    return MenuAction::NEW_GAME;
}

void NewGameScreen::drawBody(const MenuPainter& painter) const
{
    painter.text(_("A fresh game on this level at:"), NOTE_TEXT_SIZE, {400.0f, NOTE_Y}, MenuColour::TEXT,
                 TextAlign::CENTRE);
}
