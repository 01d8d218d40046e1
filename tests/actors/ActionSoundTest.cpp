/*
 * Checks which sound cues game actions raise. Each case gets a fresh sandbox building and a
 * recorder on its scene, then runs one action through the harness. The distinct cues heard, groans
 * left out, are then compared by name with the case's list. Further tests check a shot's sound,
 * place and frame, each zombie kind's groan sound and spacing, and the default sounds chosen when
 * weapon and zombie data name none.
 */
#include "actors/Bullet.hpp"
#include "actors/Door.hpp"
#include "actors/Player.hpp"
#include "actors/WeaponPickup.hpp"
#include "actors/Window.hpp"
#include "actors/Zombie.hpp"
#include "game/data/WeaponRegistry.hpp"
#include "game/data/ZombieRegistry.hpp"
#include "support/BuildingSandbox.hpp"
#include "support/ScopedSoundRecorder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
const sf::Vector2f PLAYER_AT{300.0f, 300.0f};
// Pieces are 100 by 100 with their reach 25 further out; the player's circle (radius 25) overlaps it here.
constexpr float PIECE_X = 350.0f;
// A piece at (350, 250) of size 100 spans x 350 to 450 and its reach starts at x 325; a player at
// x 310 with radius 25 reaches x 335, inside it.
constexpr float PIECE_Y = 250.0f;
constexpr float PIECE_SIZE = 100.0f;
/// Heading of a bullet flying to the right.
constexpr float RIGHTWARDS = -90.0f;

// Joins the names with ", " so a failed EXPECT_EQ prints readable lists; no cues read "nothing",
// so a case expecting silence shows that against what was heard.
std::string cueNames(const std::vector<SoundCue>& cues)
{
    std::string names;
    for (const SoundCue cue : cues)
        names += std::string(names.empty() ? "" : ", ") + soundCueInfo(cue).name;
    return names.empty() ? "nothing" : names;
}

/// The cues heard, each once, in the order of the enumeration; groans come on their own clock and are left
/// out.
std::vector<SoundCue> heard(const SoundRecorder& recorder)
{
    // The set drops repeats, so a cue raised several times counts once, and expected lists must be
    // written in the set's order to match.
    std::set<SoundCue> cues;
    for (const SoundRecorder::Entry& entry : recorder.entries())
        if (entry.event.cue != SoundCue::GROAN)
            cues.insert(entry.event.cue);
    return {cues.begin(), cues.end()};
}

Bullet* launchBullet(BuildingSandbox& building, sf::Vector2f from, float heading, float damage)
{
    auto bullet = std::make_unique<Bullet>();
    bullet->damage = damage;
    bullet->speed = 10.0f;
    bullet->lifeTime = 1.0f;
    bullet->setHeading(heading);
    bullet->setSpawnPosition(from.x, from.y);
    // The scene now owns the bullet; the pointer it hands back is returned.
    return building.scene->addObject(std::move(bullet));
}

void click(GameHarness& harness)
{
    // Down in one frame and up in the next, so the click counts once and the next action starts
    // with the button released.
    harness.pressButton(sf::Mouse::Left);
    harness.frame();
    harness.releaseButton(sf::Mouse::Left);
    harness.frame();
}

void pressF(GameHarness& harness)
{
    // Same two-frame press and release as click, so F is taken as one interaction.
    harness.press(sf::Keyboard::F);
    harness.frame();
    harness.release(sf::Keyboard::F);
    harness.frame();
}

/// A zombie leaning on a pinned player; the first blow lands after a second.
void zombieAgainstPlayer(BuildingSandbox& building, float playerHealth)
{
    // Centres 48 apart, and the static body keeps the zombie from pushing the player out of reach.
    Player* player = building.player(500.0f, 300.0f);
    player->setHealth(playerHealth);
    player->getBody()->SetType(b2_staticBody);
    building.zombie("walker", 452.0f, 300.0f);
    // 70 frames is about 1.17 s at the 60 frames a second the groan test counts with, just past
    // the first blow.
    building.harness.frame(70);
}

/// A zombie beating on the boards of a window in a wall across the level, long enough for its first blows
/// and too short for it to reach the player.
void zombieAtWindow(BuildingSandbox& building, float windowHealth)
{
    // Walls from y 0 to 200 and 300 to 800 at x 400 to 450 leave the window between them as the
    // only gap.
    building.wall(400.0f, 0.0f, 50.0f, 200.0f);
    Window* window = building.window(400.0f, 200.0f, 50.0f, 100.0f);
    // Damaging by max minus windowHealth leaves windowHealth; e.g. 10 leaves little enough for the
    // first blows to break the boards.
    window->damage(window->getMaxHealth() - windowHealth);
    building.wall(400.0f, 300.0f, 50.0f, 500.0f);
    building.player(800.0f, 250.0f);
    // The zombie stands before the window's middle, y 250, with the player far across the wall at
    // x 800.
    building.zombie("walker", 340.0f, 250.0f);
    building.harness.frame(100);
}
} // namespace

TEST(ActionSoundTest, EachActionRaisesItsCues)
{
    using Action = std::function<void(BuildingSandbox&)>;
    // action names the case in failure output; cues is the expected set in cue order.
    struct Case
    {
        const char* action;
        Action act;
        std::vector<SoundCue> cues;
    };
    const Case cases[] = {
        {"a click with rounds in the clip",
         [](BuildingSandbox& b)
         {
             b.player(PLAYER_AT.x, PLAYER_AT.y);
             click(b.harness);
         },
         {SoundCue::SHOT}},
        {"a click on an empty clip with nothing in reserve",
         [](BuildingSandbox& b)
         {
             Player* player = b.player(PLAYER_AT.x, PLAYER_AT.y);
             // With nothing in the clip or reserve no reload can start, so only the dry fire is
             // heard.
             player->getWeapon().clip = 0;
             player->getWeapon().reserve = 0;
             click(b.harness);
         },
         {SoundCue::DRY_FIRE}},
        {"R with a part-empty clip, then the reload's time",
         [](BuildingSandbox& b)
         {
             // 90 frames after the release, 1.5 s, give the reload time to finish and raise its
             // done cue.
             b.player(PLAYER_AT.x, PLAYER_AT.y)->getWeapon().clip = 3;
             b.harness.press(sf::Keyboard::R);
             b.harness.frame();
             b.harness.release(sf::Keyboard::R);
             b.harness.frame(90);
         },
         {SoundCue::RELOAD_START, SoundCue::RELOAD_DONE}},
        {"a bullet that wounds a zombie",
         [](BuildingSandbox& b)
         {
             b.zombie("walker", 500.0f, 300.0f);
             // Launched from the zombie's own centre so the bullet hits in the first steps; 10
             // damage wounds the walker.
             launchBullet(b, {500.0f, 300.0f}, RIGHTWARDS, 10.0f);
             b.harness.frame(2);
         },
         {SoundCue::HIT_ZOMBIE}},
        {"a bullet that kills a zombie",
         [](BuildingSandbox& b)
         {
             b.zombie("walker", 500.0f, 300.0f);
             // 1000 damage kills at once, and a killing hit is expected to raise only the death
             // cue, not the hit cue too.
             launchBullet(b, {500.0f, 300.0f}, RIGHTWARDS, 1000.0f);
             b.harness.frame(2);
         },
         {SoundCue::ZOMBIE_DEATH}},
        {"a bullet into a wall",
         [](BuildingSandbox& b)
         {
             // The wall spans x 300 to 350 across the bullet's line at y 300, 100 units ahead of
             // its start; 30 frames let it get there.
             b.wall(300.0f, 250.0f, 50.0f, 100.0f);
             launchBullet(b, {200.0f, 300.0f}, RIGHTWARDS, 10.0f);
             b.harness.frame(30);
         },
         {SoundCue::HIT_WALL}},
        {"a bullet into a door",
         [](BuildingSandbox& b)
         {
             // A door in the same place is expected to sound like a wall.
             b.door(300.0f, 250.0f, 50.0f, 100.0f);
             launchBullet(b, {200.0f, 300.0f}, RIGHTWARDS, 10.0f);
             b.harness.frame(30);
         },
         {SoundCue::HIT_WALL}},
        {"a zombie's blow on the player",
         [](BuildingSandbox& b) { zombieAgainstPlayer(b, 100.0f); },
         {SoundCue::ZOMBIE_STRIKE, SoundCue::PLAYER_HURT}},
        {"a zombie's last blow on the player",
         [](BuildingSandbox& b) { zombieAgainstPlayer(b, 10.0f); },
         {SoundCue::ZOMBIE_STRIKE, SoundCue::PLAYER_DEATH}},
        {"blows on whole boards",
         [](BuildingSandbox& b) { zombieAtWindow(b, 100.0f); },
         {SoundCue::BOARD_HIT}},
        {"the blow that breaks the boards",
         [](BuildingSandbox& b) { zombieAtWindow(b, 10.0f); },
         {SoundCue::BOARD_HIT, SoundCue::BOARD_BREAK}},
        {"F at damaged boards",
         [](BuildingSandbox& b)
         {
             // 30 damage leaves the boards short of full, so F has something to repair.
             b.window(PIECE_X, PIECE_Y, PIECE_SIZE, PIECE_SIZE)->damage(30.0f);
             b.player(310.0f, 300.0f);
             pressF(b.harness);
         },
         {SoundCue::WINDOW_REPAIR}},
        {"F at whole boards",
         [](BuildingSandbox& b)
         {
             // Boards at full health give F nothing to do, so silence is expected.
             b.window(PIECE_X, PIECE_Y, PIECE_SIZE, PIECE_SIZE);
             b.player(310.0f, 300.0f);
             pressF(b.harness);
         },
         {}},
        {"F at a door with the points",
         [](BuildingSandbox& b)
         {
             b.door(PIECE_X, PIECE_Y, PIECE_SIZE, PIECE_SIZE);
             // 1000 opens the door and 999 is refused, so the pair pins the price check at 1000
             // points.
             b.player(310.0f, 300.0f)->setPoints(1000);
             pressF(b.harness);
         },
         {SoundCue::DOOR_OPEN}},
        {"F at a door without the points",
         [](BuildingSandbox& b)
         {
             b.door(PIECE_X, PIECE_Y, PIECE_SIZE, PIECE_SIZE);
             b.player(310.0f, 300.0f)->setPoints(999);
             pressF(b.harness);
         },
         {SoundCue::REFUSED}},
        {"F at another weapon with the points",
         [](BuildingSandbox& b)
         {
             // The smg lies 20 units from the player, within reach; 1000 and 999 points again sit
             // either side of its price.
             b.pickup("smg", 330.0f, 300.0f);
             b.player(310.0f, 300.0f)->setPoints(1000);
             pressF(b.harness);
         },
         {SoundCue::WEAPON_BOUGHT}},
        {"F at another weapon without the points",
         [](BuildingSandbox& b)
         {
             b.pickup("smg", 330.0f, 300.0f);
             b.player(310.0f, 300.0f)->setPoints(999);
             pressF(b.harness);
         },
         {SoundCue::REFUSED}},
        {"F at the carried weapon with the points",
         [](BuildingSandbox& b)
         {
             // An m9 pickup with the m9 carried means buying ammo; a reserve of 30 leaves room for
             // it.
             b.pickup("m9", 330.0f, 300.0f);
             Player* player = b.player(310.0f, 300.0f);
             player->setPoints(250);
             player->getWeapon().reserve = 30;
             pressF(b.harness);
         },
         {SoundCue::AMMO_BOUGHT}},
        {"F at the carried weapon with a full reserve",
         [](BuildingSandbox& b)
         {
             // Without lowering the reserve it stays full, so F buys nothing and is expected to be
             // silent.
             b.pickup("m9", 330.0f, 300.0f);
             b.player(310.0f, 300.0f)->setPoints(250);
             pressF(b.harness);
         },
         {}},
    };
    for (const Case& c : cases)
    {
        // A new sandbox and recorder for each case, so cues from one case are never counted in
        // another.
        BuildingSandbox building;
        ScopedSoundRecorder recorder(*building.scene);
        c.act(building);
        EXPECT_EQ(cueNames(heard(recorder)), cueNames(c.cues)) << c.action;
    }
}

TEST(ActionSoundTest, AShotPlaysItsWeaponsSoundWhereThePlayerStands)
{
    BuildingSandbox building;
    ScopedSoundRecorder recorder(*building.scene);
    Player* player = building.player(PLAYER_AT.x, PLAYER_AT.y);
    // One frame first lets the player settle, so the position read is where the shot is expected
    // to sound.
    building.harness.frame();
    const sf::Vector2f at = player->getPosition();
    click(building.harness);

    // ASSERT stops the test before front() could be read from an empty list.
    ASSERT_EQ(recorder.count(SoundCue::SHOT), 1);
    const SoundRecorder::Entry& shot = recorder.entries().front();
    EXPECT_EQ(shot.event.sound, player->getWeapon().fireSound);
    EXPECT_EQ(SoundCatalogue::instance()->pathOf(shot.event.sound), "data/sounds/shot_m9.wav");
    EXPECT_EQ(shot.event.position, at);
    EXPECT_EQ(shot.frame, 1) << "heard in the frame of the click";
    EXPECT_EQ(recorder.lastListener(), player->getPosition()) << "the player listens";
}

TEST(ActionSoundTest, ZombiesGroanWithTheirKindsSoundOnTheSoundsOwnClock)
{
    BuildingSandbox building;
    ScopedSoundRecorder recorder(*building.scene);
    // The player is pinned far from the three zombies at x 100, 300 and 500, so they groan for the
    // whole run.
    building.player(900.0f, 700.0f)->getBody()->SetType(b2_staticBody);
    const char* kinds[] = {"walker", "runner", "brute"};
    std::vector<Zombie*> zombies;
    for (int i = 0; i < 3; ++i)
        zombies.push_back(building.zombie(kinds[i], 100.0f + 200.0f * static_cast<float>(i), 100.0f));
    // Twenty seconds: each groans first within 7 s, then every 2.5 to 7 s.
    building.harness.frame(1200);

    for (const Zombie* zombie : zombies)
    {
        // Groans are told apart by sound, one per kind, which separates the three zombies' frames.
        std::vector<std::int64_t> frames;
        for (const SoundRecorder::Entry& entry : recorder.entries())
            if (entry.event.cue == SoundCue::GROAN && entry.event.sound == zombie->getGroanSound())
                frames.push_back(entry.frame);
        const std::string& expected = "data/sounds/groan_" + zombie->getKindName() + ".wav";
        EXPECT_EQ(SoundCatalogue::instance()->pathOf(zombie->getGroanSound()), expected);
        // At least three groans give two gaps to check.
        ASSERT_GE(frames.size(), 3u) << zombie->getKindName();
        // 7 * 60 + 2 is 422 frames: 7 s at 60 frames a second plus 2 frames of slack.
        EXPECT_LE(frames.front(), 7 * 60 + 2) << zombie->getKindName();
        for (std::size_t i = 1; i < frames.size(); ++i)
        {
            // 150 frames is the 2.5 s shortest gap; 422 frames is the longest.
            EXPECT_GE(frames[i] - frames[i - 1], 150) << zombie->getKindName();
            EXPECT_LE(frames[i] - frames[i - 1], 7 * 60 + 2) << zombie->getKindName();
        }
    }
}

TEST(ActionSoundTest, DataWithoutSoundFieldsFallsBackToTheDefaults)
{
    // Two weapons without fireSound, one of each firing mode, and one with its own sound, to see
    // which default each gets.
    const std::string weapons = GameHarness::writeFile("plain_weapons.xml", R"(<weapons>
        <weapon><name>auto</name><firingMode>FULL_AUTO</firingMode>
            <bulletImage>data/images/bullets/m9.png</bulletImage><weaponImage>data/images/weapons/m9.png</weaponImage></weapon>
        <weapon><name>semi</name><firingMode>SEMI_AUTO</firingMode>
            <bulletImage>data/images/bullets/m9.png</bulletImage><weaponImage>data/images/weapons/m9.png</weaponImage></weapon>
        <weapon><name>own</name><fireSound>data/sounds/own.wav</fireSound>
            <bulletImage>data/images/bullets/m9.png</bulletImage><weaponImage>data/images/weapons/m9.png</weaponImage></weapon>
    </weapons>)");
    const std::string zombies = GameHarness::writeFile("plain_zombies.xml", R"(<zombies>
        <zombie><name>plain</name><health>1</health><image>data/images/zombies/walker.png</image></zombie>
        <zombie><name>own</name><health>1</health><groanSound>data/sounds/own_groan.wav</groanSound>
            <image>data/images/zombies/walker.png</image></zombie>
    </zombies>)");
    WeaponRegistry* weaponRegistry = WeaponRegistry::instance();
    weaponRegistry->clear();
    weaponRegistry->loadFile(weapons);
    ZombieRegistry* zombieRegistry = ZombieRegistry::instance();
    zombieRegistry->clear();
    zombieRegistry->loadFile(zombies);
    const SoundCatalogue& sounds = *SoundCatalogue::instance();

    // Full auto without a sound gets AUTO_SHOT_SOUND, semi auto gets the shot cue's default, and a
    // named file is kept.
    EXPECT_EQ(sounds.pathOf(weaponRegistry->getWeapon("auto").fireSound), AUTO_SHOT_SOUND);
    EXPECT_EQ(sounds.pathOf(weaponRegistry->getWeapon("semi").fireSound),
              soundCueInfo(SoundCue::SHOT).defaultFile);
    EXPECT_EQ(sounds.pathOf(weaponRegistry->getWeapon("own").fireSound), "data/sounds/own.wav");
    // A zombie without groanSound gets the groan cue's default.
    EXPECT_EQ(sounds.pathOf(zombieRegistry->getZombies().at("plain").groanSound),
              soundCueInfo(SoundCue::GROAN).defaultFile);
    EXPECT_EQ(sounds.pathOf(zombieRegistry->getZombies().at("own").groanSound), "data/sounds/own_groan.wav");

    // Reloads the game's own data so later tests in the same process see the usual registries.
    weaponRegistry->clear();
    weaponRegistry->loadFile(WEAPONS_FILE);
    zombieRegistry->clear();
    zombieRegistry->loadFile(ZOMBIES_FILE);
}
