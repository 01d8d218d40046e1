/*
 * Zombie kinds are written as XML through GameHarness, loaded into a fresh ZombieRegistry
 * singleton, and turned into actors by passing getDefinition's result to Zombie::fromDefinition.
 * SetUp and TearDown follow the same reset-and-restore pattern as the weapon tests and reload
 * ZOMBIES_FILE afterwards. Numbers are read as the C number functions read them, but non-finite
 * values refuse the file. Unlike weapon images, a zombie image that cannot be loaded only fails
 * when the zombie is made, not when the file loads.
 */
#include "game/data/ZombieRegistry.hpp"
#include "actors/Zombie.hpp"
#include "core/ImageManager.hpp"
#include "support/GameHarness.hpp"
#include "support/ThrownMessage.hpp"

#include <gtest/gtest.h>

#include <string>

namespace
{
// An image that loads. ZombieRegistryTest also compares a built zombie's texture with the texture
// ImageManager holds for this path.
constexpr const char* WALKER_IMAGE = "data/images/zombies/walker.png";

std::string zombie(const std::string& name, const std::string& fields)
{
    // Adds no image by itself, so each test that builds a zombie puts an image element into the
    // fields.
    return "<zombie><name>" + name + "</name>" + fields + "</zombie>";
}

std::string zombiesFile(const std::string& zombies)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zombies>" + zombies + "</zombies>\n";
}

/// Starts from an empty registry; later tests get the shipped kinds back.
class ZombieRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Destroying first gives each test an empty registry, which keeps kinds from ZOMBIES_FILE
        // out of the counts and lookups.
        ZombieRegistry::destroyInstance();
        registry_ = ZombieRegistry::instance();
    }
    void TearDown() override
    {
        ZombieRegistry::destroyInstance();
        // Restores the shipped kinds for any test that runs later.
        ZombieRegistry::instance()->loadFile(ZOMBIES_FILE);
    }

    void load(const std::string& contents)
    {
        registry_->loadFile(GameHarness::writeFile("zombies.xml", contents));
    }

    ZombieRegistry* registry_ = nullptr;
};
} // namespace

// Worked values: "  150.5 hp" gives 150.5, "60.9" for the integer points gives 60, and " +10 each"
// gives 10. A newly made zombie starts at full health, so getHealth equals getMaxHealth.
TEST_F(ZombieRegistryTest, ZombieIsBuiltFromFieldsReadLikeTheCNumberFunctions)
{
    load(zombiesFile(zombie("walker", "<health>  150.5 hp</health>"
                                      "<pointsForKill>60.9</pointsForKill>"
                                      "<pointsForHit> +10 each</pointsForHit>"
                                      "<image>" +
                                          std::string(WALKER_IMAGE) + "</image>")));

    const std::unique_ptr<Zombie> walker = Zombie::fromDefinition(registry_->getDefinition("walker"));

    EXPECT_EQ(walker->getKindName(), "walker");
    EXPECT_FLOAT_EQ(walker->getHealth(), 150.5f);
    EXPECT_FLOAT_EQ(walker->getMaxHealth(), 150.5f);
    // A missing speed reads as 0: the zombie stands still rather than the file being refused.
    EXPECT_FLOAT_EQ(walker->getSpeed(), 0.0f);
    EXPECT_EQ(walker->getPointsForKill(), 60);
    EXPECT_EQ(walker->getPointsForHit(), 10);
    ASSERT_NE(walker->getSprite(), nullptr);
    // The sprite uses the same texture ImageManager holds for the path, so the image is fetched
    // through that manager.
    EXPECT_EQ(walker->getSprite()->getTexture(), ImageManager::instance()->get(WALKER_IMAGE)->getTexture());
}

TEST_F(ZombieRegistryTest, LaterDefinitionOfAKindReplacesTheEarlierOne)
{
    const std::string image = "<image>" + std::string(WALKER_IMAGE) + "</image>";
    // The second "walker" replaces the first, leaving a single kind with health 50.
    load(zombiesFile(zombie("walker", "<health>100</health>" + image) +
                     zombie("walker", "<health>50</health>" + image)));

    EXPECT_FLOAT_EQ(Zombie::fromDefinition(registry_->getDefinition("walker"))->getHealth(), 50.0f);
    EXPECT_EQ(registry_->getZombies().size(), 1u);
}

TEST_F(ZombieRegistryTest, ReloadReadsTheFileInPlaceOfWhatWasKnown)
{
    const std::string image = "<image>" + std::string(WALKER_IMAGE) + "</image>";
    load(zombiesFile(zombie("walker", "<health>100</health>" + image) + zombie("ghoul", image)));

    // After the reload only the kinds in the new file remain, so "ghoul" is gone and "walker" has
    // health 40.
    registry_->reloadFile(
        GameHarness::writeFile("zombies.xml", zombiesFile(zombie("walker", "<health>40</health>" + image))));
    EXPECT_FLOAT_EQ(Zombie::fromDefinition(registry_->getDefinition("walker"))->getHealth(), 40.0f);
    EXPECT_FALSE(registry_->hasZombie("ghoul"));

    // A file that cannot be read changes nothing.
    const std::string missing = "no/such/zombies.xml";
    // A failed reload must leave the earlier definitions in place; the next line checks that
    // health is still 40.
    EXPECT_EQ(thrownMessage([&] { registry_->reloadFile(missing); }), "Could not load zombie data: " + missing);
    EXPECT_FLOAT_EQ(Zombie::fromDefinition(registry_->getDefinition("walker"))->getHealth(), 40.0f);
}

TEST_F(ZombieRegistryTest, OnlyTheExactNameMakesAZombie)
{
    load(zombiesFile(zombie("walker", "<image>" + std::string(WALKER_IMAGE) + "</image>")));

    // Lookups are neither trimmed nor case-folded. The empty name fails too, and its message ends
    // right after the colon.
    for (const std::string name : {"Walker", " walker", "walker ", "runner", ""})
        EXPECT_EQ(thrownMessage([&] { Zombie::fromDefinition(registry_->getDefinition(name)); }),
                  "Could not load zombie: " + name)
            << "'" << name << "'";
    EXPECT_EQ(thrownMessage([&] { Zombie::fromDefinition(registry_->getDefinition("walker")); }),
              "no exception");
}

TEST_F(ZombieRegistryTest, MissingImageIsReportedWhenAZombieIsMade)
{
    const std::string image = "data/images/zombies/none.png";
    // Loading does not try the image, so an image path that does not exist passes at this point.
    EXPECT_EQ(thrownMessage([&] { load(zombiesFile(zombie("ghost", "<image>" + image + "</image>"))); }),
              "no exception");

    // The missing image surfaces only here, with the resource path in the message.
    EXPECT_EQ(thrownMessage([&] { Zombie::fromDefinition(registry_->getDefinition("ghost")); }),
              "Could not load resource: " + image);
}

TEST_F(ZombieRegistryTest, BadFilesAreRefusedWithAClearMessage)
{
    const std::string image = "<image>" + std::string(WALKER_IMAGE) + "</image>";
    struct Case
    {
        const char* what;
        std::string contents;
    };
    // Non-finite numbers, whether written out or reached by overflowing an exponent, refuse the
    // whole file with the same message as a malformed or empty file.
    const Case cases[] = {
        {"malformed", "<zombies><zombie><name>walker</zombie>"},
        {"empty", ""},
        {"nan health", zombiesFile(zombie("w", "<health>nan</health>" + image))},
        {"infinite speed", zombiesFile(zombie("w", "<speed>inf</speed>" + image))},
        {"overflowing health", zombiesFile(zombie("w", "<health>1e999</health>" + image))},
        {"overflowing negative speed", zombiesFile(zombie("w", "<speed>-1e999</speed>" + image))},
    };
    for (const Case& c : cases)
    {
        const std::string path = GameHarness::writeFile("bad-zombies.xml", c.contents);
        EXPECT_EQ(thrownMessage([&] { registry_->loadFile(path); }), "Could not load zombie data: " + path)
            << c.what;
    }

    const std::string missing = "data/xml/no-such-zombies.xml";
    EXPECT_EQ(thrownMessage([&] { registry_->loadFile(missing); }), "Could not load zombie data: " + missing);
}
