/*
 * Runs one page per frame: handle() applies the mouse, then the frame's commands in order until
 * one gives an action other than NONE. apply() maps each command onto the virtual hooks, and the
 * mouse logic keeps pressedRow_ across frames from a press to its release, calling drag and
 * release on that row. draw() paints the panel, the centred title, then the page's body and its
 * rows.
 */
#include "menus/MenuScreen.hpp"

namespace
{
constexpr unsigned TITLE_SIZE = 44;
constexpr float TITLE_Y = 70.0f;
constexpr float SCREEN_MIDDLE = 400.0f;
constexpr unsigned ROW_TEXT_SIZE = 26;
} // namespace

MenuScreen::MenuScreen(std::string title, MenuList list, sf::FloatRect panel)
    : title_(std::move(title)), list_(std::move(list)), panel_(panel)
{
}

MenuScreen::~MenuScreen() = default;

MenuAction MenuScreen::handle(const MenuFrame& frame)
{
    MenuAction action = MenuAction::NONE;
    handleMouse(frame, action);
    for (const MenuCommand command : frame.commands)
    {
        // A click's action also stops the commands, so a click and Enter in one frame act once.
        if (action != MenuAction::NONE)
            break;
        action = apply(command);
    }
    return action;
}

void MenuScreen::handleMouse(const MenuFrame& frame, MenuAction& action)
{
    const std::optional<std::size_t> hovered = list_.rowAt(frame.mouse);
    // Hovering selects only when the cursor moved, so a still cursor over a row leaves a keyboard
    // selection alone.
    if (frame.mouseMoved && hovered)
        list_.select(*hovered);
    if (frame.clicked)
    {
        // A press outside the rows clears pressedRow_, so no drag or release follows it.
        pressedRow_ = hovered;
        if (hovered)
        {
            list_.select(*hovered);
            action = click(*hovered, frame.mouse);
        }
        return;
    }
    // On letting go, the page hears of the row pressed even if the cursor has since left it.
    if (!frame.mouseHeld)
    {
        if (pressedRow_)
            release(*pressedRow_);
        pressedRow_.reset();
    }
    else if (pressedRow_ && frame.mouseMoved)
        drag(*pressedRow_, frame.mouse);
}

MenuAction MenuScreen::apply(MenuCommand command)
{
    switch (command)
    {
    case MenuCommand::UP:
        scroll(-1);
        break;
    case MenuCommand::DOWN:
        scroll(1);
        break;
    case MenuCommand::LEFT:
        adjust(list_.getSelected(), -1);
        break;
    case MenuCommand::RIGHT:
        adjust(list_.getSelected(), 1);
        break;
    case MenuCommand::CHOOSE:
        return choose(list_.getSelected());
    case MenuCommand::BACK:
        return back();
    case MenuCommand::RESUME:
        return MenuAction::RESUME;
    }
    return MenuAction::NONE;
}

void MenuScreen::draw(const MenuPainter& painter) const
{
    painter.box(panel_, MenuColour::PANEL, MenuColour::PANEL_EDGE);
    painter.text(title_, TITLE_SIZE, {SCREEN_MIDDLE, TITLE_Y}, MenuColour::TEXT, TextAlign::CENTRE);
    drawBody(painter);
    drawRows(painter);
}

void MenuScreen::drawRows(const MenuPainter& painter) const
{
    list_.draw(painter, ROW_TEXT_SIZE, TextAlign::CENTRE);
}
