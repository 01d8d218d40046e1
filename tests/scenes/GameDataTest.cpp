/*
 * Checks that GameData::locate points DataFolder at the folder named by the environment variable.
 * It then checks that the zombie registry, the image and font managers and the weapon registry
 * read from that folder, including in their error messages. It also checks that a folder lacking
 * any required file is passed over for ./data. The fixture copies ./data to a temporary folder per
 * process and alters the copy. It clears the folder choice and the image, font and zombie caches
 * at both ends, so nothing loaded from one folder is reused for another.
 */
#include "scenes/GameData.hpp"
#include "core/DataFolder.hpp"
#include "core/FontManager.hpp"
#include "core/ImageManager.hpp"
#include "game/data/WeaponRegistry.hpp"
#include "game/data/ZombieRegistry.hpp"
#include "hud/HudFont.hpp"
#include "support/ThrownMessage.hpp"

#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
/// A copy of the shipped data elsewhere, told apart by a zombie kind and a player picture of its own;
/// $ROTMARCH_DATA names it. Everything is put back afterwards, so later tests read ./data again.
class GameDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id in the name keeps parallel test processes apart, and any copy left over
        // from an earlier run is removed first.
        copy_ = fs::temp_directory_path() / ("rotmarch-gamedata-" + std::to_string(::getpid()));
        fs::remove_all(copy_);
        fs::copy("data", copy_, fs::copy_options::recursive);
        std::ofstream(copy_ / "xml" / "zombies.xml")
            << "<zombies><zombie><name>elsewhere</name><health>1</health><speed>1</speed>"
               "<pointsForKill>1</pointsForKill><image>data/images/zombies/walker.png</image></zombie></zombies>";
        sf::Image marker;
        marker.create(3, 2, sf::Color::Magenta);
        ASSERT_TRUE(marker.saveToFile((copy_ / "images" / "player" / "player.png").string()));
        // Both the value and whether the variable was set at all are kept, so TearDown can tell an
        // unset variable from an empty one.
        saved_ = std::getenv(DataFolder::ENVIRONMENT) ? std::getenv(DataFolder::ENVIRONMENT) : "";
        hadSaved_ = std::getenv(DataFolder::ENVIRONMENT) != nullptr;
        ::setenv(DataFolder::ENVIRONMENT, copy_.c_str(), 1);
        // The folder choice and loaded images are cached, so both are dropped before the test
        // runs.
        DataFolder::instance()->forget();
        ImageManager::instance()->clear();
    }
    void TearDown() override
    {
        if (hadSaved_)
            ::setenv(DataFolder::ENVIRONMENT, saved_.c_str(), 1);
        else
            ::unsetenv(DataFolder::ENVIRONMENT);
        DataFolder::instance()->forget();
        ImageManager::instance()->clear();
        FontManager::instance()->clear();
        ZombieRegistry::destroyInstance();
        // The zombie registry is reloaded for later tests, after the folder choice was forgotten
        // above.
        ZombieRegistry::instance()->loadFile(ZOMBIES_FILE);
        fs::remove_all(copy_);
    }

    fs::path copy_;
    std::string saved_;
    bool hadSaved_ = false;
};
} // namespace

TEST_F(GameDataTest, EverythingTheGameReadsComesFromTheFolderFound)
{
    GameData::locate();
    ASSERT_EQ(DataFolder::instance()->folder(), copy_);

    ZombieRegistry::destroyInstance();
    ZombieRegistry::instance()->loadFile(ZOMBIES_FILE);
    EXPECT_TRUE(ZombieRegistry::instance()->hasZombie("elsewhere"));
    EXPECT_FALSE(ZombieRegistry::instance()->hasZombie("walker"));

    // The path is still written under data/, yet it resolves to the copy's 3x2 marker picture
    // rather than the shipped player image.
    EXPECT_EQ(ImageManager::instance()->get("data/images/player/player.png")->getSize(), sf::Vector2u(3, 2));
    EXPECT_FALSE(FontManager::instance()->get(HUD_FONT_FILE)->getInfo().family.empty());

    // Errors name the file actually read.
    const std::string missing = "data/images/zombies/none.png";
    EXPECT_EQ(thrownMessage([&] { ImageManager::instance()->get(missing); }),
              "Could not load resource: " + (copy_ / "images/zombies/none.png").string());
    // Removing weapons.xml from the copy makes the registry's load fail, and the message must name
    // the copy's path.
    fs::remove(copy_ / "xml" / "weapons.xml");
    EXPECT_EQ(thrownMessage([] { WeaponRegistry::instance()->loadFile(WEAPONS_FILE); }),
              "Could not load weapon data: " + (copy_ / "xml/weapons.xml").string());
}

TEST_F(GameDataTest, AFolderLackingTheLevelDefinitionsOrFontIsPassedOver)
{
    for (const std::string& name : GameData::requiredFiles())
    {
        // Each required name starts with DataFolder::PREFIX, which is cut off to get the file's
        // path inside the copy.
        const fs::path file = copy_ / name.substr(std::string(DataFolder::PREFIX).size());
        const fs::path aside = file.string() + ".aside";
        fs::rename(file, aside);
        DataFolder::instance()->forget();
        GameData::locate();
        // The tests run in the build folder, whose ./data comes next.
        EXPECT_EQ(DataFolder::instance()->folder(), "data") << name;
        // The file is put back before the next name, so only one file is missing at a time.
        fs::rename(aside, file);
    }
}
