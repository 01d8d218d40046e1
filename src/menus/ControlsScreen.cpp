/*
 * A read-only screen that shows the bindings table in three columns, Action, Keyboard and mouse,
 * and Gamepad, under a header row. Its only menu row is Back, which choose returns for any row.
 * The table holds strings marked with N_ and left untranslated. drawBody translates each one with
 * _ at draw time, so the shown language is the one in force when the screen is drawn. Literal key
 * names such as "W A S D" and "-" also pass through _.
 */
#include "menus/ControlsScreen.hpp"

#include "core/Gettext.hpp"

namespace
{
// 200 wide from x 300, so Back is centred on the 800-wide screen at 300 + 100 = 400.
const sf::FloatRect BACK_ROW(300.0f, 546.0f, 200.0f, 36.0f);
constexpr unsigned TABLE_TEXT_SIZE = 15;
constexpr float HEADER_Y = 122.0f;
constexpr float FIRST_LINE_Y = 152.0f;
// Seventeen rows fit above Back.
constexpr float LINE_SPACING = 22.0f;
constexpr float ACTION_X = 60.0f;
constexpr float KEYBOARD_X = 330.0f;
constexpr float GAMEPAD_X = 560.0f;
} // namespace

ControlsScreen::ControlsScreen() : MenuScreen(_("Controls"), MenuList({_("Back")}, BACK_ROW, 0.0f)) {}

const std::vector<ControlBinding>& ControlsScreen::bindings()
{
    // A function-local static, built on the first call and shared by every later caller.
    static const std::vector<ControlBinding> table = {
        // Letter keys are named as SFML reads them, by the letter on the key, so they hold on any layout;
        // the named keys are words and translated.
        {N_("Walk"), "W A S D", N_("left stick")},
        {N_("Aim"), N_("mouse"), N_("right stick")},
        {N_("Fire"), N_("left button"), N_("right trigger or RB")},
        {N_("Look further ahead"), N_("right button (held)"), "-"},
        {N_("Reload"), "R", "Y"},
        {N_("Repair window, buy door"), N_("F (held)"), N_("X (held)")},
        {N_("Buy weapon or ammunition"), "F", "X"},
        {N_("Switch weapon"), N_("Q, mouse wheel"), "LB"},
        {N_("Knife"), "V", "B"},
        {N_("Pause and menu"), N_("Esc"), N_("Start")},
        {N_("Restart"), "F5", "-"},
        {N_("Physics shapes"), "F9", "-"},
        {N_("Fullscreen"), N_("F11 or Alt+Enter"), "-"},
        {N_("Menu: move"), N_("arrows, mouse"), N_("D-pad, left stick")},
        {N_("Menu: change a value"), N_("Left, Right, click"), N_("D-pad, left stick")},
        {N_("Menu: choose"), N_("Enter, click"), "A"},
        {N_("Menu: back"), N_("Esc"), "B"},
    };
    return table;
}

// The only row is Back, so the row number is ignored.
MenuAction ControlsScreen::choose(std::size_t)
{
    return MenuAction::BACK;
}

void ControlsScreen::drawBody(const MenuPainter& painter) const
{
    painter.text(_("Action"), TABLE_TEXT_SIZE, {ACTION_X, HEADER_Y}, MenuColour::QUIET);
    painter.text(_("Keyboard and mouse"), TABLE_TEXT_SIZE, {KEYBOARD_X, HEADER_Y}, MenuColour::QUIET);
    painter.text(_("Gamepad"), TABLE_TEXT_SIZE, {GAMEPAD_X, HEADER_Y}, MenuColour::QUIET);
    // Rows fall at 152, 174, and so on; the seventeenth is at 152 + 16 * 22 = 504, above Back at
    // 546.
    float y = FIRST_LINE_Y;
    for (const ControlBinding& binding : bindings())
    {
        painter.text(_(binding.action), TABLE_TEXT_SIZE, {ACTION_X, y}, MenuColour::TEXT);
        painter.text(_(binding.keyboardAndMouse), TABLE_TEXT_SIZE, {KEYBOARD_X, y}, MenuColour::TEXT);
        painter.text(_(binding.gamepad), TABLE_TEXT_SIZE, {GAMEPAD_X, y}, MenuColour::TEXT);
        y += LINE_SPACING;
    }
}
