/*
 * Tests PauseMenu on its own, with counters for the Restart and Quit actions. It covers pausing
 * and resuming, moving and choosing rows with keyboard, gamepad and mouse, ignoring input held
 * when the menu opens, pausing on focus loss, and how the Settings page changes SettingsStore and
 * the settings file. Each frame resets Input's edges, feeds events through EventHandler, then
 * calls update, whose result tells whether the game world ran that frame. SetUp destroys the input
 * and settings singletons and builds a new menu, so table-driven tests call it again for each
 * case.
 */
#include "menus/PauseMenu.hpp"

#include "core/Camera.hpp"
#include "core/EventHandler.hpp"
#include "core/Input.hpp"
#include "menus/DirectionRepeat.hpp"
#include "menus/SettingsScreen.hpp"
#include "prefs/SettingsStore.hpp"
#include "prefs/SettingsToml.hpp"
#include "prefs/XdgPaths.hpp"
#include "support/MenuEvents.hpp"
#include "support/ScopedPlayerFolders.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace MenuEvents;

namespace
{
/// Middle of a row of the first page, as the cursor reaches it (headless, the window is 800 by 600).
sf::Event onPauseRow(int row)
{
    // Row 1 (Restart) is reached at (400, 160 + 48 + 22) = (400, 230).
    return cursor(400.0f, 160.0f + 48.0f * static_cast<float>(row) + 22.0f);
}

/// The pause menu on its own, with input from events as the game gets it, and Restart and Quit counted.
class PauseMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Input::destroyInstance();
        EventHandler::destroyInstance();
        // Destroyed so each test starts from default settings; the Settings page test expects
        // defaults once its changes are undone.
        SettingsStore::destroyInstance();
        Camera::instance()->fitToWindow();
        restarts_ = 0;
        quits_ = 0;
        // The first two callbacks count Restart and Quit. The level callback and the last action
        // are left empty.
        menu_ = std::make_unique<PauseMenu>(
            PauseMenu::Actions{[this] { ++restarts_; }, [this] { ++quits_; }, {}, {}});
    }
    void TearDown() override
    {
        Input::destroyInstance();
        EventHandler::destroyInstance();
        SettingsStore::destroyInstance();
    }

    void frame(const std::vector<sf::Event>& events = {})
    {
        Input::instance()->resetEdges();
        for (const sf::Event& event : events)
            EventHandler::instance()->handleEvent(event);
        // The value from update tells whether the game world ran in this frame.
        worldRan_ = menu_->update();
    }

    void run(const std::vector<Step>& steps)
    {
        for (const Step& step : steps)
            for (int i = 0; i < step.frames; ++i)
                frame(i == 0 ? step.events : std::vector<sf::Event>{});
    }

    void pauseWithEsc() { run(tap(sf::Keyboard::Escape)); }

    /// The page's title, or "" while playing.
    std::string page() const { return menu_->getScreen() ? menu_->getScreen()->getTitle() : ""; }
    // Needs a page shown; it dereferences the screen without checking.
    std::size_t selected() const { return menu_->getScreen()->getList().getSelected(); }
    const Settings& settings() const { return SettingsStore::instance()->settings(); }

    std::unique_ptr<PauseMenu> menu_;
    int restarts_ = 0;
    int quits_ = 0;
    // Starts true, matching a frame in which the game is running.
    bool worldRan_ = true;
};
} // namespace

TEST_F(PauseMenuTest, EscOrStartPausesAndTheFramesOfPausingAndResumingKeepTheWorldStill)
{
    for (const bool gamepad : {false, true})
    {
        SCOPED_TRACE(gamepad ? "Start" : "Esc");
        // A new menu and new input for each device.
        SetUp();
        frame();
        EXPECT_TRUE(worldRan_);
        frame({gamepad ? pad(Gamepad::BUTTON_START) : key(sf::Keyboard::Escape)});
        EXPECT_FALSE(worldRan_) << "the world stops in the frame of the press";
        EXPECT_EQ(page(), "Paused");
        EXPECT_EQ(selected(), PauseScreen::RESUME);
        // Held with the system's key repeat, the press neither resumes nor works the menu.
        frame({gamepad ? pad(Gamepad::BUTTON_START) : key(sf::Keyboard::Escape)});
        frame();
        EXPECT_EQ(page(), "Paused");
        // Only a release followed by a new press resumes.
        frame({gamepad ? pad(Gamepad::BUTTON_START, false) : key(sf::Keyboard::Escape, false)});
        frame({gamepad ? pad(Gamepad::BUTTON_START) : key(sf::Keyboard::Escape)});
        EXPECT_EQ(page(), "");
        EXPECT_FALSE(worldRan_) << "nor does the world run in the frame that resumes";
        frame();
        EXPECT_TRUE(worldRan_);
    }
}

TEST_F(PauseMenuTest, EachDeviceMovesChoosesAndGoesBack)
{
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
        std::string page;
        std::size_t selected;
        int restarts;
        int quits;
    };
    const Step padDown{{axis(sf::Joystick::PovY, 100.0f)}};
    const Step padCentre{{axis(sf::Joystick::PovY, 0.0f)}};
    // Rows from the top: Resume 0, Restart 1, New game 2, Level 3, Settings 4. Up wraps from
    // Resume to Quit. Five D-pad steps down reach Controls, the same row three Ups reach by
    // wrapping, so Records lies between Controls and Quit.
    const Case cases[] = {
        // keyboard
        {"Down twice", concat({tap(sf::Keyboard::Down), tap(sf::Keyboard::Down)}), "Paused", 2, 0, 0},
        {"Up from the first row wraps to Quit", tap(sf::Keyboard::Up), "Paused", PauseScreen::QUIT, 0, 0},
        {"Down, Enter restarts", concat({tap(sf::Keyboard::Down), tap(sf::Keyboard::Enter)}), "Paused", 1, 1,
         0},
        {"Up, Enter quits", concat({tap(sf::Keyboard::Up), tap(sf::Keyboard::Enter)}), "Paused",
         PauseScreen::QUIT, 0, 1},
        {"Enter on Resume", tap(sf::Keyboard::Enter), "", 0, 0, 0},
        {"Esc resumes", tap(sf::Keyboard::Escape), "", 0, 0, 0},
        {"Enter on Settings opens it",
         concat({tap(sf::Keyboard::Down), tap(sf::Keyboard::Down), tap(sf::Keyboard::Down),
                 tap(sf::Keyboard::Down), tap(sf::Keyboard::Enter)}),
         "Settings", 0, 0, 0},
        {"Down three times, Enter opens the Level page",
         concat({tap(sf::Keyboard::Down), tap(sf::Keyboard::Down), tap(sf::Keyboard::Down),
                 tap(sf::Keyboard::Enter)}),
         "Level", 0, 0, 0},
        {"Down twice, Enter opens the New game page",
         concat({tap(sf::Keyboard::Down), tap(sf::Keyboard::Down), tap(sf::Keyboard::Enter)}), "New game",
         1 /* Normal, the difficulty played */, 0, 0},
        {"Esc from Controls goes back to its row",
         concat({tap(sf::Keyboard::Up), tap(sf::Keyboard::Up), tap(sf::Keyboard::Up),
                 tap(sf::Keyboard::Enter), tap(sf::Keyboard::Escape)}),
         "Paused", PauseScreen::CONTROLS, 0, 0},
        {"Enter on Back of Records",
         concat({tap(sf::Keyboard::Up), tap(sf::Keyboard::Up), tap(sf::Keyboard::Enter),
                 tap(sf::Keyboard::Enter)}),
         "Paused", PauseScreen::RECORDS, 0, 0},
        // gamepad: D-pad or left stick, repeating while held
        {"D-pad down once", {padDown, padCentre}, "Paused", 1, 0, 0},
        {"D-pad held: one step, then one after 24 frames and every 8 after",
         {{{axis(sf::Joystick::PovY, 100.0f)}, 1 + REPEAT_DELAY_FRAMES + 2 * REPEAT_INTERVAL_FRAMES},
          padCentre},
         "Paused",
         4,
         0,
         0},
        {"D-pad up", {{{axis(sf::Joystick::PovY, -100.0f)}}, padCentre}, "Paused", PauseScreen::QUIT, 0, 0},
        {"stick down",
         {{{axis(sf::Joystick::Y, 80.0f)}}, {{axis(sf::Joystick::Y, 0.0f)}}},
         "Paused",
         1,
         0,
         0},
        {"stick barely pushed", {{{axis(sf::Joystick::Y, 30.0f)}, 60}}, "Paused", 0, 0, 0},
        {"D-pad down, A restarts", concat({{padDown, padCentre}, tapPad(Gamepad::BUTTON_A)}), "Paused", 1, 1,
         0},
        {"B resumes", tapPad(Gamepad::BUTTON_B), "", 0, 0, 0},
        {"A on Controls, B back",
         concat({{padDown, padCentre, padDown, padCentre, padDown, padCentre, padDown, padCentre, padDown,
                  padCentre},
                 tapPad(Gamepad::BUTTON_A),
                 tapPad(Gamepad::BUTTON_B)}),
         "Paused", PauseScreen::CONTROLS, 0, 0},
        {"D-pad down three times, A opens the Level page",
         concat({{padDown, padCentre, padDown, padCentre, padDown, padCentre}, tapPad(Gamepad::BUTTON_A)}), "Level", 0,
         0, 0},
        {"Start resumes from a page",
         concat({{padDown, padCentre, padDown, padCentre},
                 tapPad(Gamepad::BUTTON_A),
                 tapPad(Gamepad::BUTTON_START)}),
         "", 0, 0, 0},
        // mouse: hovering selects, a click chooses the row under the cursor
        {"hover", {{{onPauseRow(4)}}}, "Paused", 4, 0, 0},
        {"click on Restart", {{{onPauseRow(1), click()}}, {{click(false)}}}, "Paused", 1, 1, 0},
        {"click on Quit",
         {{{onPauseRow(PauseScreen::QUIT), click()}}, {{click(false)}}},
         "Paused",
         PauseScreen::QUIT,
         0,
         1},
        {"click on Level", {{{onPauseRow(PauseScreen::LEVEL), click()}}, {{click(false)}}}, "Level", 0, 0, 0},
        {"click beside the rows", {{{cursor(100.0f, 300.0f), click()}}, {{click(false)}}}, "Paused", 0, 0, 0},
        {"click on Records, then on its Back",
         {{{onPauseRow(PauseScreen::RECORDS), click()}},
          {{click(false)}},
          {{cursor(400.0f, 560.0f), click()}},
          {{click(false)}}},
         "Paused",
         PauseScreen::RECORDS,
         0,
         0},
        {"hovering then keys: the arrows move from the hovered row",
         concat({{{{onPauseRow(3)}}}, tap(sf::Keyboard::Down)}), "Paused", 4, 0, 0},
    };
    // Each case starts from a new menu, paused with Esc.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        pauseWithEsc();
        run(c.steps);
        EXPECT_EQ(page(), c.page);
        // The selection is only checked while a page is shown, because selected() needs a screen.
        if (!c.page.empty())
        {
            EXPECT_EQ(selected(), c.selected);
        }
        EXPECT_EQ(restarts_, c.restarts);
        EXPECT_EQ(quits_, c.quits);
    }
}

TEST_F(PauseMenuTest, WhatIsHeldWhenTheMenuOpensDoesNotWorkIt)
{
    // A stick pushed while playing, and Enter held down when Esc is pressed.
    frame({axis(sf::Joystick::Y, 100.0f), key(sf::Keyboard::Enter)});
    frame({key(sf::Keyboard::Escape)});
    // Forty frames that each carry an Enter press event, as the system's key repeat sends them.
    run({{{key(sf::Keyboard::Enter)}, 40}});
    EXPECT_EQ(page(), "Paused") << "Enter's repeats do not choose Resume";
    EXPECT_EQ(selected(), 0u) << "the stick held into the menu does not move it";

    // Release the stick and Enter, then push the stick again from centre; now it counts as a new
    // push.
    frame({axis(sf::Joystick::Y, 0.0f), key(sf::Keyboard::Enter, false)});
    frame({axis(sf::Joystick::Y, 100.0f)});
    EXPECT_EQ(selected(), 1u) << "pushed again, it does";
}

TEST_F(PauseMenuTest, LosingTheFocusPausesOnlyWhenTheSettingIsOnAndRegainingItDoesNotResume)
{
    for (const bool setting : {true, false})
    {
        SCOPED_TRACE(setting);
        SetUp();
        Settings chosen;
        chosen.pauseOnFocusLoss = setting;
        // The setting is applied through the store the menu reads.
        SettingsStore::instance()->update(chosen);
        sf::Event lost{};
        lost.type = sf::Event::LostFocus;
        sf::Event gained{};
        gained.type = sf::Event::GainedFocus;
        // Focus is lost, regained, then one more frame. Regaining focus must not undo a pause.
        frame({lost});
        frame({gained});
        frame();
        EXPECT_EQ(menu_->isPaused(), setting);
        // The world runs in the last frame only when the menu did not pause.
        EXPECT_EQ(worldRan_, !setting);
    }
}

TEST_F(PauseMenuTest, SettingsPageChangesEverySettingAtOnce)
{
    pauseWithEsc();
    run(concat({tap(sf::Keyboard::Down), tap(sf::Keyboard::Down), tap(sf::Keyboard::Down), tap(sf::Keyboard::Down),
                tap(sf::Keyboard::Enter)}));
    ASSERT_EQ(page(), "Settings");
    // One row for each setting, plus Back.
    ASSERT_EQ(menu_->getScreen()->getList().size(), SettingsScreen::settingCount() + 1);

    // Left on each row changes the settings, and a different field each time.
    const Settings defaults;
    std::vector<Settings> after;
    for (std::size_t row = 0; row < SettingsScreen::settingCount(); ++row)
    {
        SCOPED_TRACE(row);
        // On each row Left must change something, Right must put it back, and Down moves on to the
        // next row.
        const Settings before = settings();
        run(tap(sf::Keyboard::Left));
        EXPECT_NE(settings(), before);
        after.push_back(settings());
        // Undone, so that each row's change is seen alone.
        run(tap(sf::Keyboard::Right));
        EXPECT_EQ(settings(), before);
        run(tap(sf::Keyboard::Down));
    }
    // Every pair of rows gives a different result, so no two rows change the same setting in the
    // same way.
    for (std::size_t a = 0; a < after.size(); ++a)
        for (std::size_t b = a + 1; b < after.size(); ++b)
            EXPECT_NE(after[a], after[b]) << "rows " << a << " and " << b << " change the same setting";
    // After every change is undone, the settings are the defaults again.
    EXPECT_EQ(settings(), defaults);
    EXPECT_EQ(selected(), SettingsScreen::settingCount()) << "Back is last";
    run(tap(sf::Keyboard::Enter));
    EXPECT_EQ(page(), "Paused");
}

TEST_F(PauseMenuTest, VolumesStepByTenthsWithinTheirRangeAndFollowTheMouse)
{
    pauseWithEsc();
    run(concat({tap(sf::Keyboard::Down), tap(sf::Keyboard::Down), tap(sf::Keyboard::Down), tap(sf::Keyboard::Down),
                tap(sf::Keyboard::Enter)}));
    // Master volume starts at 0.8. Two Rights reach 1.0 and the other three stay there; two Lefts
    // then come back to exactly 0.8.
    ASSERT_FLOAT_EQ(settings().masterVolume, 0.8f);
    for (int i = 0; i < 5; ++i)
        run(tap(sf::Keyboard::Right));
    EXPECT_FLOAT_EQ(settings().masterVolume, 1.0f);
    run(tap(sf::Keyboard::Left));
    run(tap(sf::Keyboard::Left));
    EXPECT_FLOAT_EQ(settings().masterVolume, 0.8f) << "no drift from repeated tenths";
    // Row 0 shows master volume as a percentage.
    EXPECT_EQ(SettingsScreen::valueText(settings(), 0), "80%");

    // The effects volume's bar: a click sets it where the cursor is, dragging follows the cursor.
    const float row = 118.0f + 35.0f + 16.0f;
    struct Case
    {
        float x;
        bool drag;
        float volume;
    };
    // Click cases: the bar's left edge gives 0, its middle 0.5, and 5 pixels past its right end
    // clamps to 1. Drag cases: a drag to a quarter gives 0.25, and a drag 100 pixels left of the
    // bar clamps to 0.
    const Case cases[] = {
        {VOLUME_BAR_LEFT, false, 0.0f},
        {VOLUME_BAR_LEFT + VOLUME_BAR_WIDTH / 2.0f, false, 0.5f},
        {VOLUME_BAR_LEFT + VOLUME_BAR_WIDTH + 5.0f, false, 1.0f},
        {VOLUME_BAR_LEFT + VOLUME_BAR_WIDTH * 0.25f, true, 0.25f},
        {VOLUME_BAR_LEFT - 100.0f, true, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.x);
        if (c.drag)
        {
            // A drag presses near the bar's left end, moves to the case's x, then releases.
            frame({cursor(VOLUME_BAR_LEFT + 10.0f, row), click()});
            frame({cursor(c.x, row)});
            frame({click(false)});
        }
        else
        {
            frame({cursor(c.x, row), click()});
            frame({click(false)});
        }
        EXPECT_NEAR(settings().effectsVolume, c.volume, 0.005f);
    }
    // A click on a row's label changes no volume; on a switch's row it flips the switch.
    frame({cursor(200.0f, row), click()});
    frame({click(false)});
    EXPECT_NEAR(settings().effectsVolume, 0.0f, 0.005f);
    const float showFpsRow = 118.0f + 35.0f * 8.0f + 16.0f;
    frame({cursor(200.0f, showFpsRow), click()});
    frame({click(false)});
    EXPECT_TRUE(settings().showFps);
    // A with the gamepad flips it back.
    run(tapPad(Gamepad::BUTTON_A));
    EXPECT_FALSE(settings().showFps);
}

TEST_F(PauseMenuTest, ADraggedVolumeAppliesAtOnceAndIsWrittenWhenLetGoOrWhenThePageCloses)
{
    ScopedPlayerFolders folders;
    // The settings file inside the scoped player folders; it does not exist until the store first
    // writes.
    const std::string file = XdgPaths().settingsFile();
    SettingsStore::instance()->setPath(file);
    SettingsStore::instance()->load();
    // The effects volume as the file holds it; nothing before the first write.
    auto saved = [&]() -> std::optional<float>
    {
        std::ifstream in(file);
        if (!in)
            return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return SettingsToml::read(text.str()).value.effectsVolume;
    };
    const float row = 118.0f + 35.0f + 16.0f;
    // The x on the bar for a share of its width, from 0 at the left end to 1 at the right.
    auto at = [](float share) { return VOLUME_BAR_LEFT + VOLUME_BAR_WIDTH * share; };
    pauseWithEsc();
    run(concat({tap(sf::Keyboard::Down), tap(sf::Keyboard::Down), tap(sf::Keyboard::Down), tap(sf::Keyboard::Down),
                tap(sf::Keyboard::Enter)}));
    ASSERT_EQ(page(), "Settings");

    // The press at 0.9 starts a drag that the next frames move.
    frame({cursor(at(0.9f), row), click()});
    for (const float share : {0.7f, 0.5f, 0.3f})
    {
        frame({cursor(at(share), row)});
        EXPECT_NEAR(settings().effectsVolume, share, 0.005f) << "applied while dragging";
        EXPECT_EQ(saved(), std::nullopt) << "written in the middle of the drag";
    }
    // Releasing the button saves the last value, 0.3.
    frame({click(false)});
    ASSERT_TRUE(saved().has_value()) << "not written when let go";
    EXPECT_NEAR(*saved(), 0.3f, 0.005f);

    // Esc closes the page in the middle of a drag: what the bar shows is kept.
    frame({cursor(at(0.6f), row), click()});
    frame({cursor(at(0.2f), row)});
    EXPECT_NEAR(*saved(), 0.3f, 0.005f);
    run(tap(sf::Keyboard::Escape));
    EXPECT_EQ(page(), "Paused");
    EXPECT_NEAR(*saved(), 0.2f, 0.005f) << "the closed page's drag was lost";
    // The release arrives after the page has closed.
    frame({click(false)});
}
