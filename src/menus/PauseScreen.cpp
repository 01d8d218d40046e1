/*
 * The first page's labels and ROW_ACTIONS share one order, so row n's label gives ROW_ACTIONS[n];
 * the header's Row enum follows the same order.
 */
#include "menus/PauseScreen.hpp"

#include "core/Gettext.hpp"

namespace
{
const sf::FloatRect FIRST_ROW(250.0f, 160.0f, 300.0f, 44.0f);
constexpr float ROW_SPACING = 48.0f;
const sf::FloatRect PANEL(210.0f, 20.0f, 380.0f, 530.0f);

/// In the order of the rows.
constexpr MenuAction ROW_ACTIONS[] = {
    MenuAction::RESUME,        MenuAction::RESTART,       MenuAction::OPEN_NEW_GAME, MenuAction::OPEN_LEVELS,
    MenuAction::OPEN_SETTINGS, MenuAction::OPEN_CONTROLS, MenuAction::OPEN_RECORDS,  MenuAction::QUIT};
} // namespace

PauseScreen::PauseScreen()
    : MenuScreen(_("Paused"),
                 MenuList({_("Resume"), _("Restart"), _("New game"), _("Level"), _("Settings"), _("Controls"), _("Records"),
                           _("Quit")},
                          FIRST_ROW, ROW_SPACING),
                 PANEL)
{
}

MenuAction PauseScreen::choose(std::size_t row)
{
    // A row past the table gives NONE, so an extra label does nothing.
    return row < std::size(ROW_ACTIONS) ? ROW_ACTIONS[row] : MenuAction::NONE;
}
