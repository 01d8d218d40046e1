/*
 * Drives the pause menu: update() watches for what opens it or, while paused, reads a MenuFrame
 * and turns the shown page's action into a change of page, a resume or a call to the scene's
 * Actions. The first page lives in first_ and at most one further page in page_; current() shows
 * page_ whenever it is set. Each pause, resume, change of page and game-starting action calls
 * holdOver, so input held across the change does not act twice.
 */
#include "menus/PauseMenu.hpp"

#include "core/Input.hpp"
#include "menus/ControlsScreen.hpp"
#include "menus/LevelCatalogue.hpp"
#include "menus/LevelScreen.hpp"
#include "menus/NewGameScreen.hpp"
#include "menus/RecordsScreen.hpp"
#include "menus/SettingsScreen.hpp"
#include "prefs/SettingsStore.hpp"

#include <algorithm>
#include <cassert>

PauseMenu::PauseMenu(Actions actions, LevelFiles levels)
    : actions_(std::move(actions)), levels_(std::move(levels)), first_(std::make_unique<PauseScreen>())
{
}

PauseMenu::~PauseMenu() = default;

bool PauseMenu::update()
{
    if (!paused_)
    {
        // The world runs only while the menu is not wanted; the frame that pauses already returns
        // false.
        if (!isWanted())
            return true;
        pause();
        return false;
    }
    const MenuFrame frame = input_.read();
    // Start resumes from any page before the page sees the frame, whatever else the frame holds.
    const bool start =
        std::find(frame.commands.begin(), frame.commands.end(), MenuCommand::RESUME) != frame.commands.end();
    apply(start ? MenuAction::RESUME : current().handle(frame));
    return false;
}

bool PauseMenu::isWanted()
{
    const Input* input = Input::instance();
    return input->wasKeyPressed(sf::Keyboard::Escape) || input->wasJoystickButtonPressed(PAD_BUTTON_START) ||
           (input->wasFocusLost() && SettingsStore::instance()->settings().pauseOnFocusLoss);
}

void PauseMenu::pause()
{
    paused_ = true;
    // A fresh first page each pause, so its selection starts on Resume.
    first_ = std::make_unique<PauseScreen>();
    page_.reset();
    // Keys held into the pause (Esc itself, with the system's key repeat) must not work the menu.
    Input::instance()->holdOver();
    input_.holdOver();
}

void PauseMenu::resume()
{
    paused_ = false;
    page_.reset();
    // Nor may what is held when the menu closes act in the game: a click on Resume fires no shot.
    Input::instance()->holdOver();
}

void PauseMenu::apply(MenuAction action)
{
    switch (action)
    {
    case MenuAction::NONE:
        break;
    case MenuAction::RESUME:
        resume();
        break;
    case MenuAction::RESTART:
        Input::instance()->holdOver();
        actions_.restart();
        break;
    case MenuAction::QUIT:
        actions_.quit();
        break;
    case MenuAction::OPEN_SETTINGS:
        open(std::make_unique<SettingsScreen>());
        break;
    case MenuAction::OPEN_CONTROLS:
        open(std::make_unique<ControlsScreen>());
        break;
    case MenuAction::OPEN_RECORDS:
        open(std::make_unique<RecordsScreen>());
        break;
    case MenuAction::OPEN_LEVELS:
        // Listed afresh each time: a level added to the data folder shows without a restart.
        open(std::make_unique<LevelScreen>(LevelCatalogue::find(levels_.defaultLevel), levels_.playing));
        break;
    case MenuAction::OPEN_NEW_GAME:
        open(std::make_unique<NewGameScreen>());
        break;
    case MenuAction::NEW_GAME:
        Input::instance()->holdOver();
        // Without a newGame action, New game falls back to Restart.
        if (actions_.newGame)
            actions_.newGame();
        else
            actions_.restart();
        break;
    case MenuAction::PLAY_LEVEL:
        playChosenLevel();
        break;
    case MenuAction::BACK:
        // BACK from a page returns to the first page; from the first page it resumes.
        if (page_)
            open(nullptr);
        else
            resume();
        break;
    }
}

void PauseMenu::playChosenLevel()
{
    // The level is read from the open page, so PLAY_LEVEL must come while a LevelScreen is shown.
    const auto* levels = dynamic_cast<const LevelScreen*>(page_.get());
    assert(levels && "only the Level page chooses a level");
    const std::string chosen = levels->getChosen();
    Input::instance()->holdOver();
    // Without a play action nothing starts and the menu stays on the Level page.
    if (actions_.play)
        actions_.play(chosen);
}

void PauseMenu::open(std::unique_ptr<MenuScreen> page)
{
    // open(nullptr) returns to the first page.
    page_ = std::move(page);
    // Enter held on "Settings" must not also choose the new page's first row.
    Input::instance()->holdOver();
    input_.holdOver();
}

MenuScreen& PauseMenu::current() const
{
    return page_ ? *page_ : *first_;
}

const MenuScreen* PauseMenu::getScreen() const
{
    return paused_ ? &current() : nullptr;
}

void PauseMenu::draw() const
{
    if (!paused_)
        return;
    painter_.dimScreen();
    current().draw(painter_);
}
