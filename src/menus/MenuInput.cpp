/*
 * Turns one frame of raw input into a MenuFrame, reading the keyboard first, then the gamepad,
 * then the cursor, in the order MenuFrame documents. Each gamepad axis pair is reduced by
 * direction() to -1, 0 or 1 and fed to its own DirectionRepeat, one for vertical and one for
 * horizontal. lastMouse_ is shared by readMouse and holdOver, so after a hold-over the cursor
 * counts as moved only once it leaves where it was.
 */
#include "menus/MenuInput.hpp"

#include "core/Input.hpp"

#include <cmath>

namespace
{
struct KeyCommand
{
    sf::Keyboard::Key key;
    MenuCommand command;
};

// Checked in table order each frame, so keys pressed together give commands in that order: Up with
// Enter gives UP then CHOOSE.
constexpr KeyCommand KEY_COMMANDS[] = {
    {sf::Keyboard::Up, MenuCommand::UP},        {sf::Keyboard::Down, MenuCommand::DOWN},
    {sf::Keyboard::Left, MenuCommand::LEFT},    {sf::Keyboard::Right, MenuCommand::RIGHT},
    {sf::Keyboard::Enter, MenuCommand::CHOOSE}, {sf::Keyboard::Escape, MenuCommand::BACK},
};

// Dead zone: anything under MENU_AXIS_THRESHOLD either way counts as centred, so -30 gives 0 and
// -70 gives -1.
int sign(float value)
{
    if (std::fabs(value) < MENU_AXIS_THRESHOLD)
        return 0;
    return value < 0.0f ? -1 : 1;
}
} // namespace

MenuFrame MenuInput::read()
{
    MenuFrame frame;
    readKeyboard(frame);
    readGamepad(frame);
    readMouse(frame);
    return frame;
}

void MenuInput::readKeyboard(MenuFrame& frame)
{
    const Input* input = Input::instance();
    for (const KeyCommand& binding : KEY_COMMANDS)
        if (input->wasKeyPressed(binding.key))
            frame.commands.push_back(binding.command);
}

void MenuInput::readGamepad(MenuFrame& frame)
{
    const Input* input = Input::instance();
    // Up is negative on both the D-pad and the stick.
    if (const int step = vertical_.update(direction(sf::Joystick::PovY, sf::Joystick::Y)))
        frame.commands.push_back(step < 0 ? MenuCommand::UP : MenuCommand::DOWN);
    if (const int step = horizontal_.update(direction(sf::Joystick::PovX, sf::Joystick::X)))
        frame.commands.push_back(step < 0 ? MenuCommand::LEFT : MenuCommand::RIGHT);
    // Start is reported as RESUME here; PauseMenu looks for it in the frame before the page
    // handles anything.
    if (input->wasJoystickButtonPressed(Gamepad::BUTTON_A))
        frame.commands.push_back(MenuCommand::CHOOSE);
    if (input->wasJoystickButtonPressed(Gamepad::BUTTON_B))
        frame.commands.push_back(MenuCommand::BACK);
    if (input->wasJoystickButtonPressed(Gamepad::BUTTON_START))
        frame.commands.push_back(MenuCommand::RESUME);
}

void MenuInput::readMouse(MenuFrame& frame)
{
    const Input* input = Input::instance();
    frame.mouse = input->getMouseScreenPosition();
    // Compared with the cursor of the previous read or hold-over, so a cursor left in place
    // reports unmoved.
    frame.mouseMoved = frame.mouse != lastMouse_;
    lastMouse_ = frame.mouse;
    frame.clicked = input->wasMouseButtonPressed(sf::Mouse::Left);
    frame.mouseHeld = input->isMouseButtonDown(sf::Mouse::Left);
}

// The D-pad wins when pushed past the threshold; the stick is read only while the pad is centred,
// so pad up with stick down gives -1.
int MenuInput::direction(sf::Joystick::Axis pad, sf::Joystick::Axis stick)
{
    const Input* input = Input::instance();
    const int onPad = sign(input->getJoystickAxis(pad));
    return onPad != 0 ? onPad : sign(input->getJoystickAxis(stick));
}

// Feeds the repeats the same directions read() would see now, so a direction already held is the
// one they hold over.
void MenuInput::holdOver()
{
    vertical_.holdOver(direction(sf::Joystick::PovY, sf::Joystick::Y));
    horizontal_.holdOver(direction(sf::Joystick::PovX, sf::Joystick::X));
    lastMouse_ = Input::instance()->getMouseScreenPosition();
}
