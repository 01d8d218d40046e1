#include "menus/ControlsScreen.hpp"

namespace
{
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

ControlsScreen::ControlsScreen() : MenuScreen("Controls", MenuList({"Back"}, BACK_ROW, 0.0f)) {}

const std::vector<ControlBinding>& ControlsScreen::bindings()
{
    static const std::vector<ControlBinding> table = {
        {"Walk", "W A S D", "left stick"},
        {"Aim", "mouse", "right stick"},
        {"Fire", "left button", "right trigger or RB"},
        {"Look further ahead", "right button (held)", "-"},
        {"Reload", "R", "Y"},
        {"Repair window, buy door", "F (held)", "X (held)"},
        {"Buy weapon or ammunition", "F", "X"},
        {"Switch weapon (full rules)", "Q, mouse wheel", "LB"},
        {"Knife (full rules)", "V", "B"},
        {"Pause and menu", "Esc", "Start"},
        {"Restart", "F5", "-"},
        {"Physics shapes", "F9", "-"},
        {"Fullscreen", "F11 or Alt+Enter", "-"},
        {"Menu: move", "arrows, mouse", "D-pad, left stick"},
        {"Menu: change a value", "Left, Right, click", "D-pad, left stick"},
        {"Menu: choose", "Enter, click", "A"},
        {"Menu: back", "Esc", "B"},
    };
    return table;
}

MenuAction ControlsScreen::choose(std::size_t)
{
    return MenuAction::BACK;
}

void ControlsScreen::drawBody(const MenuPainter& painter) const
{
    painter.text("Action", TABLE_TEXT_SIZE, {ACTION_X, HEADER_Y}, MenuColour::QUIET);
    painter.text("Keyboard and mouse", TABLE_TEXT_SIZE, {KEYBOARD_X, HEADER_Y}, MenuColour::QUIET);
    painter.text("Gamepad", TABLE_TEXT_SIZE, {GAMEPAD_X, HEADER_Y}, MenuColour::QUIET);
    float y = FIRST_LINE_Y;
    for (const ControlBinding& binding : bindings())
    {
        painter.text(binding.action, TABLE_TEXT_SIZE, {ACTION_X, y}, MenuColour::TEXT);
        painter.text(binding.keyboardAndMouse, TABLE_TEXT_SIZE, {KEYBOARD_X, y}, MenuColour::TEXT);
        painter.text(binding.gamepad, TABLE_TEXT_SIZE, {GAMEPAD_X, y}, MenuColour::TEXT);
        y += LINE_SPACING;
    }
}
