#pragma once

#include "menus/MenuAction.hpp"
#include "menus/MenuFrame.hpp"
#include "menus/MenuList.hpp"
#include "menus/MenuPainter.hpp"

#include <optional>
#include <string>

/// Area of the pages whose tables span the screen.
const sf::FloatRect WIDE_PANEL(20.0f, 20.0f, 760.0f, 572.0f);

/// One page of the pause menu: a title, rows to choose from and whatever the page shows besides. The base
/// moves the selection (arrows, D-pad, hovering) and hands choices, clicks and left/right to the page.
class MenuScreen
{
public:
    /// The panel is darkened behind the page, over the veil, so that the world does not show through the
    /// text.
    MenuScreen(std::string title, MenuList list, sf::FloatRect panel = WIDE_PANEL);
    virtual ~MenuScreen();
    MenuScreen(const MenuScreen&) = delete;
    MenuScreen& operator=(const MenuScreen&) = delete;

    // per frame
    /// The player's input of one frame; what the menu is to do next (the first action ends the frame).
    MenuAction handle(const MenuFrame& frame);
    /// Title, the page's own content, then the rows.
    void draw(const MenuPainter& painter) const;

    const std::string& getTitle() const { return title_; }
    const MenuList& getList() const { return list_; }

protected:
    // hooks
    /// Enter, A or a click chose a row.
    virtual MenuAction choose(std::size_t row) = 0;
    /// Esc or B: back to the page before by default.
    virtual MenuAction back() { return MenuAction::BACK; }
    /// Up or down: moves the selection by default.
    virtual void scroll(int step) { list_.move(step); }
    /// Left or right on the selected row.
    virtual void adjust(std::size_t /*row*/, int /*step*/) {}
    /// The left button went down on a row at a point: chooses it by default.
    virtual MenuAction click(std::size_t row, sf::Vector2f /*point*/) { return choose(row); }
    /// The left button is held and moved after going down on a row.
    virtual void drag(std::size_t /*row*/, sf::Vector2f /*point*/) {}
    /// The left button was let go after going down on a row.
    virtual void release(std::size_t /*row*/) {}
    /// The page's own content, under the rows.
    virtual void drawBody(const MenuPainter& /*painter*/) const {}
    /// The rows; centred labels by default.
    virtual void drawRows(const MenuPainter& painter) const;

    MenuList& list() { return list_; }
    void setTitle(std::string title) { title_ = std::move(title); }

private:
    void handleMouse(const MenuFrame& frame, MenuAction& action);
    MenuAction apply(MenuCommand command);

    std::string title_;
    MenuList list_;
    sf::FloatRect panel_;
    /// The row the left button went down on, while it is held.
    std::optional<std::size_t> pressedRow_;
};
