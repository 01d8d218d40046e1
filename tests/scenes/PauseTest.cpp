/*
 * Checks the pause menu of a headless game: pausing freezes every kind of thing in the world, and
 * a resumed game matches an unpaused run frame for frame. Input held across the pause is ignored
 * until pressed again, and restarting, choosing a level and quitting from the menu or by F5 act as
 * the game's own controls. The yard level, a YardGame set up the same way for each run, and
 * scripted input feed world frames through a GameHarness. fingerprint and probe turn the scene
 * into exact text, so two runs are compared by string equality.
 */
#include "actors/Bullet.hpp"
#include "actors/Door.hpp"
#include "actors/Player.hpp"
#include "actors/Window.hpp"
#include "actors/Zombie.hpp"
#include "core/Camera.hpp"
#include "core/EventHandler.hpp"
#include "core/SceneManager.hpp"
#include "game/level/CurrentLevel.hpp"
#include "game/rounds/RoundCounter.hpp"
#include "game/rounds/ZombieSpawnController.hpp"
#include "hud/GameOverNotice.hpp"
#include "hud/Message.hpp"
#include "prefs/RecordsStore.hpp"
#include "prefs/SettingsStore.hpp"
#include "scenes/TestScene.hpp"
#include "support/GameHarness.hpp"
#include "support/ScopedSettings.hpp"
#include "support/SvgLevel.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using Scenes::Test::TestScene;

namespace
{
/// A wall with a boarded window, zombies coming from outside it, and a door beside the player, who stands
/// inside reach of both.
std::string yardLevel()
{
    // Rectangles are given by top-left corner and size. The wall along y=300 has a 100-wide window
    // gap at x 450..550, and the door hangs below the wall at x 600 with more wall under it.
    // Zombies spawn above the wall, and the player spawns just under the window, left of the door.
    return SvgLevel(1000, 800)
        .layer("Main")
        .rect(0, 300, 450, 25, "wall:")
        .rect(450, 300, 100, 25, "window")
        .rect(550, 300, 450, 25, "wall:")
        .rect(600, 325, 25, 100, "door: cost=100")
        .rect(600, 425, 25, 375, "wall:")
        .rect(475, 120, 50, 50, "zombie_spawn")
        .rect(530, 335, 50, 50, "player_spawn")
        .layer("Control")
        .text("zombie_spawn_rules: round 1 = 20 walker")
        .write("yard.svg");
}

// Collects the live objects of type T in the scene's own order, so two scenes built the same way
// list them alike. Dead objects are skipped because they still sit in the scene until its next
// update.
template <class T> std::vector<const T*> objectsOf(const Scene& scene)
{
    std::vector<const T*> found;
    for (std::size_t i = 0; i < scene.getObjectCount(); ++i)
        if (const auto* object = dynamic_cast<const T*>(scene.getObject(i)); object && !object->isDead())
            found.push_back(object);
    return found;
}

// Writes a vector as x,y so fingerprints and probes print positions compactly; under std::hexfloat
// each part is exact.
std::ostream& operator<<(std::ostream& out, sf::Vector2f v)
{
    return out << v.x << ',' << v.y;
}

/// What a player would see of each kind of thing in the world, exactly (hexadecimal floats).
struct Probe
{
    // Name of the probe; it is the key in the map that probe returns and in failure messages.
    const char* kind;
    // Writes the observed state of this kind to the stream; an empty write is a valid value, and
    // values are compared as text.
    std::function<void(const Scene&, std::ostream&)> read;
};

// Each probe must change between the pause and the end of the first test, or that test fails: a
// probe that never moves would prove nothing about freezing.
const Probe PROBES[] = {
    {"zombies",
     [](const Scene& s, std::ostream& out)
     {
         // Position, turn and health of each live zombie, separated by semicolons.
         for (const Zombie* z : objectsOf<Zombie>(s))
             out << z->getPosition() << ' ' << z->getRotation() << ' ' << z->getHealth() << ';';
     }},
    {"bullets",
     [](const Scene& s, std::ostream& out)
     {
         // A bullet's remaining frames show whether its lifetime counted down while paused.
         for (const Bullet* b : objectsOf<Bullet>(s))
             out << b->getPosition() << ' ' << b->getFramesLeft() << ';';
     }},
    {"doors", [](const Scene& s, std::ostream& out) { out << objectsOf<Door>(s).size(); }},
    {"window repair and boards",
     [](const Scene& s, std::ostream& out)
     {
         // Window health and the boards' sprite alpha: repair with F held raises both, and attacks
         // lower them.
         for (const Window* w : objectsOf<Window>(s))
             out << w->getHealth() << ' ' << int(w->getSprite()->getColor().a) << ';';
     }},
    {"spawns",
     [](const Scene& s, std::ostream& out)
     {
         // The zombie count plus each controller's remaining spawn time, so a spawn timer running
         // during the pause shows even before a zombie appears.
         out << objectsOf<Zombie>(s).size() << ' ';
         for (const ZombieSpawnController* c : objectsOf<ZombieSpawnController>(s))
             out << c->getSpawnTimer().getRemaining();
     }},
    {"regeneration", [](const Scene&, std::ostream& out)
     { out << (Player::currentPlayer ? Player::currentPlayer->getHealth() : -1.0f); }},
    {"messages",
     [](const Scene&, std::ostream& out)
     {
         // Only the current message is read; with none, the value stays empty.
         if (Message::current)
             out << Message::current->getText().getString().toAnsiString() << ' '
                 << int(Message::current->getText().getFillColor().a);
     }},
    {"game-over fade",
     [](const Scene& s, std::ostream& out)
     {
         // Fade stage and the alpha of the title and rounds text for each notice; YardGame adds
         // one so a fade is running at the pause.
         for (const GameOverNotice* n : objectsOf<GameOverNotice>(s))
             out << n->getStage() << ' ' << int(n->getTitle().getFillColor().a) << ' '
                 << int(n->getRoundsText().getFillColor().a) << ';';
     }},
    {"camera", [](const Scene&, std::ostream& out) { out << Camera::instance()->getCenter(); }},
};

// Runs every probe into its own stream. Hexfloat prints floats in exact binary form, so the
// smallest drift shows, and the map sorts by kind, giving fingerprint a fixed order.
std::map<std::string, std::string> probe(const Scene& scene)
{
    std::map<std::string, std::string> values;
    for (const Probe& p : PROBES)
    {
        std::ostringstream out;
        out << std::hexfloat;
        p.read(scene, out);
        values[p.kind] = out.str();
    }
    return values;
}

/// Every live object's kind, place, turn and speed, exactly. The dead are left out: the scene removes them
/// at its next update, paused or not.
std::string fingerprint(const Scene& scene)
{
    // Hexfloat again, because decimal rounding could hide a difference between runs.
    std::ostringstream out;
    out << std::hexfloat;
    for (std::size_t i = 0; i < scene.getObjectCount(); ++i)
    {
        const Object* o = scene.getObject(i);
        if (o->isDead())
            continue;
        // Type, name, position, rotation and velocity per object, in scene order, so an added,
        // removed or reordered object also changes the text.
        out << o->getType() << ' ' << o->getName() << ' ' << o->getPosition() << ' ' << o->getRotation()
            << ' ' << o->getVelocity() << '\n';
    }
    // Probes add what the object lines miss, such as timers, health, alphas and the camera.
    for (const auto& [kind, value] : probe(scene))
        out << kind << ": " << value << '\n';
    return out.str();
}

// Builds a raw SFML key event for the script; the value-initialised event leaves unused fields
// zero.
sf::Event keyEvent(sf::Keyboard::Key key, bool down)
{
    sf::Event event{};
    event.type = down ? sf::Event::KeyPressed : sf::Event::KeyReleased;
    event.key.code = key;
    return event;
}

// A left-button event with no position: aiming comes from the cursor that YardGame moves to AIM.
sf::Event buttonEvent(bool down)
{
    sf::Event event{};
    event.type = down ? sf::Event::MouseButtonPressed : sf::Event::MouseButtonReleased;
    event.mouseButton.button = sf::Mouse::Left;
    return event;
}

/// Input of the game by world frame: a shot through the window just before the pause, F held on the door
/// and window after it, then a few steps back from the wall.
const std::map<int, std::vector<sf::Event>> PLAY_SCRIPT = {
    {148, {buttonEvent(true)}},
    {149, {buttonEvent(false)}},
    {160, {keyEvent(sf::Keyboard::F, true)}},
    {240, {keyEvent(sf::Keyboard::F, false)}},
    {250, {keyEvent(sf::Keyboard::S, true)}},
    {270, {keyEvent(sf::Keyboard::S, false)}},
};
/// Cursor in window pixels, aiming through the window.
const sf::Vector2i AIM(300, 100);
// Two world frames after the shot pressed at 148, so a bullet is in flight when the game pauses.
constexpr int PAUSE_AT = 150;
// The script's last event is at 270, so the end fingerprint covers 30 frames after the last input.
constexpr int WORLD_FRAMES = 300;
// The paused stretch after the Esc frame: 30 + 1 + 30 + (90 - 61 = 29) frames in the first test.
constexpr int PAUSED_FRAMES = 90;

/// The yard, a hurt player with points, damaged boards and a game-over notice fading in.
class YardGame
{
public:
    // The harness must outlive the YardGame, which keeps only a reference to it.
    explicit YardGame(GameHarness& harness) : harness_(harness)
    {
        // The records store starts empty, so both runs of a test build the same game.
        RecordsStore::destroyInstance();
        scene_ = harness.startGame(yardLevel());
        // The cursor event is queued and reaches the game in its first frame, before any script
        // input.
        harness.moveCursor(AIM.x, AIM.y);
        // Health 40 leaves room for regeneration, 1000 points pay for the door costing 100, and
        // windows hurt by 60 can be repaired. Each gives its probe something to change.
        Player::currentPlayer->setHealth(40.0f);
        Player::currentPlayer->setPoints(1000);
        for (std::size_t i = 0; i < scene_->getObjectCount(); ++i)
            if (auto* window = dynamic_cast<Window*>(scene_->getObject(i)))
                window->damage(60.0f);
        // Added by hand so the game-over fade runs without the player dying.
        scene_->addObject(std::make_unique<GameOverNotice>());
    }

    /// Plays world frames [from, to) with the script's input.
    void play(int from, int to)
    {
        // Frame numbers count world frames only, and paused frames are played outside this method.
        // A resumed run therefore gets the same input at the same world frame as a run without a
        // pause.
        for (int frame = from; frame < to; ++frame)
        {
            const auto events = PLAY_SCRIPT.find(frame);
            // A frame's events are queued just before it, so the harness delivers them in that
            // frame.
            if (events != PLAY_SCRIPT.end())
                harness_.send(events->second);
            harness_.frame();
        }
    }

    // Borrowed pointer; the harness's application owns the scene.
    TestScene* scene() const { return scene_; }

private:
    GameHarness& harness_;
    // Set in the constructor from startGame.
    TestScene* scene_ = nullptr;
};
} // namespace

// The reference run plays 300 world frames straight. Its own scope destroys its harness, and with
// it its scenes, before the paused run starts.
TEST(PauseTest, PauseFreezesEveryKindOfObjectAndResumeGoesOnExactlyAsIfNoPauseHadBeen)
{
    std::string referenceAtPause;
    std::string referenceAtEnd;
    {
        GameHarness harness;
        YardGame game(harness);
        game.play(0, PAUSE_AT);
        referenceAtPause = fingerprint(*game.scene());
        game.play(PAUSE_AT, WORLD_FRAMES);
        referenceAtEnd = fingerprint(*game.scene());
    }

    GameHarness harness;
    YardGame game(harness);
    game.play(0, PAUSE_AT);
    // The Esc frame must not step the world: the fingerprint right after it has to equal the
    // reference at frame 150.
    harness.press(sf::Keyboard::Escape);
    harness.frame();
    ASSERT_TRUE(game.scene()->isMenuOpen());
    // Probe values at the pause, each compared with the same probe after the pause and at the end.
    const std::map<std::string, std::string> atPause = probe(*game.scene());
    EXPECT_EQ(fingerprint(*game.scene()), referenceAtPause) << "pausing loses nothing of the frame before";

    // While paused the player holds F at the door and window, walks, clicks beside the menu, hovers it and
    // pushes the stick; all is let go before the game resumes.
    harness.release(sf::Keyboard::Escape);
    // Queued events go only to the first of the next 30 frames; the keys then stay held for all of
    // them.
    harness.press(sf::Keyboard::F);
    harness.press(sf::Keyboard::W);
    harness.frame(30);
    // A click away from the menu's entries, which must neither act on the menu nor fire.
    harness.moveCursor(100, 300);
    harness.pressButton(sf::Mouse::Left);
    harness.frame();
    harness.releaseButton(sf::Mouse::Left);
    harness.moveCursor(400, 180);
    // Stick fully right, which would walk the player if the game ran.
    harness.movePadAxis(sf::Joystick::X, 100.0f);
    harness.frame(30);
    harness.release(sf::Keyboard::F);
    harness.release(sf::Keyboard::W);
    harness.movePadAxis(sf::Joystick::X, 0.0f);
    // Everything is let go and the cursor is back on AIM before resuming, so the resumed game sees
    // the same input state as the reference run.
    harness.moveCursor(AIM.x, AIM.y);
    harness.frame(PAUSED_FRAMES - 61);
    const std::map<std::string, std::string> afterPause = probe(*game.scene());
    // Each kind is checked on its own, so a failure names what moved.
    for (const Probe& p : PROBES)
        EXPECT_EQ(afterPause.at(p.kind), atPause.at(p.kind)) << p.kind << " moved during the pause";
    // The whole scene, not only the probes, still matches frame 150 after the paused frames.
    EXPECT_EQ(fingerprint(*game.scene()), referenceAtPause);

    harness.press(sf::Keyboard::Escape);
    // The resume frame also leaves the world still. The Esc release is delivered in world frame
    // 150 by play.
    harness.frame();
    ASSERT_FALSE(game.scene()->isMenuOpen());
    harness.release(sf::Keyboard::Escape);
    game.play(PAUSE_AT, WORLD_FRAMES);
    EXPECT_EQ(fingerprint(*game.scene()), referenceAtEnd) << "the game goes on exactly where it stopped";

    // Each kind was live: what stood still during the pause has changed since.
    const std::map<std::string, std::string> atEnd = probe(*game.scene());
    for (const Probe& p : PROBES)
        EXPECT_NE(atEnd.at(p.kind), atPause.at(p.kind))
            << p.kind << " never changed: the check proves nothing";
}

// With a full-auto weapon, a mouse button and S still held from the menu would fire and walk as
// soon as the game resumed; both must wait for a fresh press.
TEST(PauseTest, WhatIsHeldWhenTheGameResumesDoesNotActUntilPressedAgain)
{
    GameHarness harness;
    TestScene* scene = harness.startGame(yardLevel());
    harness.moveCursor(400, 100);
    Player* player = Player::currentPlayer;
    // A weapon that fires while the button is held.
    player->getWeapon().firingMode = FULL_AUTO;
    // A few frames settle the player before its start position is taken.
    harness.frame(5);
    const sf::Vector2f start = player->getPosition();

    harness.press(sf::Keyboard::Escape);
    harness.frame();
    harness.release(sf::Keyboard::Escape);
    // S is pressed while paused, so the game never sees its press edge.
    harness.press(sf::Keyboard::S);
    harness.frame(10);
    // Resumed with a click on Resume; the button and S stay held.
    harness.moveCursor(400, 183);
    harness.pressButton(sf::Mouse::Left);
    harness.frame();
    ASSERT_FALSE(scene->isMenuOpen());
    harness.frame(30);
    // Full-auto would have fired during 30 frames with the button held, so zero bullets and a full
    // clip show the held button is ignored.
    EXPECT_EQ(scene->countObjectsOfType(OBJECT_TYPE_BULLET), 0) << "the click on Resume fired";
    EXPECT_EQ(player->getWeapon().clip, player->getWeapon().clipSize);
    EXPECT_EQ(player->getPosition(), start) << "S held through the pause walked";

    harness.release(sf::Keyboard::S);
    harness.releaseButton(sf::Mouse::Left);
    // A frame with both released, so the next presses are new edges.
    harness.frame();
    harness.press(sf::Keyboard::S);
    harness.pressButton(sf::Mouse::Left);
    harness.frame(10);
    // S walks downwards, so y grows.
    EXPECT_GT(player->getPosition().y, start.y) << "pressed again, S walks";
    EXPECT_LT(player->getWeapon().clip, player->getWeapon().clipSize) << "pressed again, the button fires";
}

// Each way of restarting must replace the current scene with one new game on CurrentLevel. The
// menu must be closed, and the player must be at full health in round 1.
TEST(PauseTest, RestartInTheMenuAndF5InPlayOrInTheMenuEachStartOneFreshGameOnTheCurrentLevel)
{
    struct Case
    {
        const char* name;
        bool pauseFirst;
        std::function<void(GameHarness&)> restart;
    };
    const Case cases[] = {
        {"F5 in play", false, [](GameHarness& h) { h.press(sf::Keyboard::F5); }},
        {"F5 in the menu", true, [](GameHarness& h) { h.press(sf::Keyboard::F5); }},
        {"Restart with the keys", true,
         [](GameHarness& h)
         {
             h.press(sf::Keyboard::Down);
             h.frame();
             h.release(sf::Keyboard::Down);
             h.frame();
             h.press(sf::Keyboard::Enter);
         }},
        {"Restart with a click", true,
         [](GameHarness& h)
         {
             // Cursor on the menu's Restart entry.
             h.moveCursor(400, 240);
             h.pressButton(sf::Mouse::Left);
         }},
    };
    const std::string level = yardLevel();
    // Resets CurrentLevel when the test leaves, even through a failed ASSERT.
    struct ResetLevel
    {
        ~ResetLevel() { CurrentLevel::reset(); }
    } resetLevel;
    // Restarts read the level from CurrentLevel, which points at the yard here.
    CurrentLevel::set(level);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameHarness harness;
        Scene* old = harness.startGame(level);
        harness.frame(200);
        // Health 10 makes a carried-over player visible, since the fresh one must be at full
        // health.
        Player::currentPlayer->setHealth(10.0f);
        if (c.pauseFirst)
        {
            harness.press(sf::Keyboard::Escape);
            harness.frame();
            harness.release(sf::Keyboard::Escape);
        }
        c.restart(harness);
        // The frame that handles the restart input still ends on the old scene; the new one is on
        // top only after the next frame.
        harness.frame();
        EXPECT_EQ(harness.scene(), old) << "the old game finishes its frame";
        harness.frame();

        auto* fresh = dynamic_cast<TestScene*>(SceneManager::instance()->top());
        ASSERT_NE(fresh, nullptr);
        EXPECT_NE(fresh, old);
        // One scene: the old game and any menu are gone, not kept under the new one.
        EXPECT_EQ(SceneManager::instance()->size(), 1u);
        EXPECT_FALSE(fresh->isMenuOpen());
        ASSERT_NE(Player::currentPlayer, nullptr);
        EXPECT_FLOAT_EQ(Player::currentPlayer->getHealthFraction(), 1.0f);
        EXPECT_EQ(RoundCounter::current->getRound(), 1u);
        EXPECT_EQ(fresh->levelFile(), level);
        // The yard has one door, and the count tells it apart from the shipped level.
        EXPECT_EQ(fresh->countObjectsOfType(OBJECT_TYPE_DOOR), 1) << "the current level, not the shipped one";
    }
}

// Choosing a level in the menu starts a fresh game on it, makes it the current level and stores it
// in the settings. F5 afterwards restarts on the same file.
TEST(PauseTest, ALevelChosenInTheMenuStartsAFreshGameOnItWhichRestartsKeep)
{
    ScopedSettings settings;
    struct ResetLevel
    {
        ~ResetLevel() { CurrentLevel::reset(); }
    } resetLevel;
    GameHarness harness;
    Scene* old = harness.startGame();
    harness.frame();
    // Esc, then Level, then the second level listed: the shipped ones, the default first.
    for (const sf::Keyboard::Key key : {sf::Keyboard::Escape, sf::Keyboard::Down, sf::Keyboard::Down,
                                        sf::Keyboard::Down, sf::Keyboard::Enter, sf::Keyboard::Down, sf::Keyboard::Enter})
    {
        // Each key gets a press frame and a release frame, so the menu sees every press as a new
        // edge.
        harness.press(key);
        harness.frame();
        harness.release(key);
        harness.frame();
    }
    auto* fresh = dynamic_cast<TestScene*>(SceneManager::instance()->top());
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    EXPECT_EQ(SceneManager::instance()->size(), 1u);
    // The second entry of the shipped levels' list, the default being first.
    const std::string chosen = "data/maps/farm.svg";
    EXPECT_EQ(fresh->levelFile(), chosen);
    EXPECT_EQ(CurrentLevel::file(), chosen);
    EXPECT_EQ(SettingsStore::instance()->settings().level, chosen);
    EXPECT_FALSE(fresh->isMenuOpen());
    EXPECT_EQ(RoundCounter::current->getRound(), 1u);

    harness.press(sf::Keyboard::F5);
    // Two frames: the restart is handled in the first, and the new scene is on top after the
    // second.
    harness.frame(2);
    auto* restarted = dynamic_cast<TestScene*>(SceneManager::instance()->top());
    ASSERT_NE(restarted, nullptr);
    EXPECT_NE(restarted, fresh);
    EXPECT_EQ(restarted->levelFile(), chosen);
}

// Quit from the pause menu sets the same quit flag that closing the window sets; the loop itself
// is not run.
TEST(PauseTest, QuitInTheMenuEndsTheLoopAsClosingTheWindowDoes)
{
    // A fresh handler, so the quit flag starts false and no earlier test's quit carries in.
    EventHandler::destroyInstance();
    GameHarness harness;
    harness.startGame();
    harness.frame();
    harness.press(sf::Keyboard::Escape);
    harness.frame();
    harness.release(sf::Keyboard::Escape);
    harness.press(sf::Keyboard::Up);
    harness.frame();
    // Moving onto Quit alone must not quit; only Enter on it does.
    EXPECT_FALSE(EventHandler::instance()->shouldQuit());
    harness.release(sf::Keyboard::Up);
    harness.press(sf::Keyboard::Enter);
    harness.frame();
    EXPECT_TRUE(EventHandler::instance()->shouldQuit());
    // Cleared again so the set flag does not reach later tests.
    EventHandler::destroyInstance();
}

// Without the HUD, neither Escape nor a lost focus may pause the game or push a menu scene.
TEST(PauseTest, HeadlessRunsWithoutTheHudNeverPause)
{
    GameHarness harness;
    TestScene* scene = harness.startGame(LEVEL_FILE, false);
    harness.press(sf::Keyboard::Escape);
    harness.loseFocus();
    harness.frame(2);
    EXPECT_FALSE(scene->isPaused());
    EXPECT_FALSE(scene->isMenuOpen());
    EXPECT_EQ(SceneManager::instance()->size(), 1u) << "no menu over the game";
}
