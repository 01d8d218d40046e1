#include "game/data/DifficultyScale.hpp"

#include "actors/Zombie.hpp"
#include "game/data/ZombieRegistry.hpp"
#include "game/rounds/ZombieSpawnController.hpp"
#include "scenes/TestScene.hpp"
#include "support/GameHarness.hpp"
#include "support/SvgLevel.hpp"

#include <gtest/gtest.h>

#include <string>

namespace
{
/// Sets the difficulty for one case and puts Normal back after it, whatever happens.
class DifficultyFor
{
public:
    explicit DifficultyFor(Difficulty difficulty) { DifficultyScale::setCurrent(difficulty); }
    ~DifficultyFor() { DifficultyScale::setCurrent(Difficulty::NORMAL); }
    DifficultyFor(const DifficultyFor&) = delete;
    DifficultyFor& operator=(const DifficultyFor&) = delete;
};

Zombie* firstZombie(const Scene* scene)
{
    for (std::size_t i = 0; i < scene->getObjectCount(); ++i)
        if (auto* zombie = dynamic_cast<Zombie*>(scene->getObject(i)))
            return zombie;
    return nullptr;
}

ZombieSpawnController* directorOf(const Scene* scene)
{
    for (std::size_t i = 0; i < scene->getObjectCount(); ++i)
        if (auto* director = dynamic_cast<ZombieSpawnController*>(scene->getObject(i)))
            return director;
    return nullptr;
}
} // namespace

// What each difficulty does to the data, seen in a real game: the first zombie as it spawns, its blow and the
// time to the next spawn. Normal must be exactly the data, so the classic data plays as it always did.
TEST(DifficultyScaleTest, EachDifficultyScalesTheZombiesAndTheSpawnsByItsOwnFactors)
{
    SvgLevel svg(1000, 1000);
    svg.layer("Main").rect(100.0f, 100.0f, 50.0f, 50.0f, "zombie_spawn");
    svg.layer("Control").text("zombie_spawn_rules: round 1 = 3 brute");
    const std::string level = svg.write("difficulty.svg");

    struct Case
    {
        Difficulty difficulty;
        float health;   // of the brute's 200 in the data
        float speed;    // of its 2
        float damage;   // of a blow's 30
        float interval; // of round 1's 2 seconds
    };
    const Case cases[] = {
        {Difficulty::EASY, 160.0f, 1.7f, 21.0f, 2.7f},
        {Difficulty::NORMAL, 200.0f, 2.0f, 30.0f, 2.0f},
        {Difficulty::HARD, 250.0f, 2.2f, 40.5f, 1.6f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(difficultyWord(c.difficulty));
        const DifficultyFor playing(c.difficulty);
        GameHarness harness;
        Scene* scene = harness.startGame(level, false);
        harness.frame();
        const Zombie* zombie = firstZombie(scene);
        ASSERT_NE(zombie, nullptr);
        EXPECT_FLOAT_EQ(zombie->getHealth(), c.health);
        EXPECT_FLOAT_EQ(zombie->getMaxHealth(), c.health);
        EXPECT_FLOAT_EQ(zombie->getSpeed(), c.speed);
        EXPECT_FLOAT_EQ(zombie->getPlayerDamage(), c.damage);
        EXPECT_FLOAT_EQ(directorOf(scene)->getSpawnTimer().getDuration(), c.interval);
    }
}

TEST(DifficultyScaleTest, NormalIsExactlyOneAndTheOthersLeaveNormalOnEitherSide)
{
    const DifficultyScale normal = DifficultyScale::of(Difficulty::NORMAL);
    EXPECT_EQ(normal.zombieHealth, 1.0f);
    EXPECT_EQ(normal.zombieSpeed, 1.0f);
    EXPECT_EQ(normal.zombieDamage, 1.0f);
    EXPECT_EQ(normal.spawnInterval, 1.0f);
    EXPECT_EQ(normal.dropChance, 1.0f);
    const DifficultyScale easy = DifficultyScale::of(Difficulty::EASY);
    const DifficultyScale hard = DifficultyScale::of(Difficulty::HARD);
    // Easier means weaker, slower, gentler zombies let in more slowly, and more drops.
    EXPECT_LT(easy.zombieHealth, 1.0f);
    EXPECT_LT(easy.zombieSpeed, 1.0f);
    EXPECT_LT(easy.zombieDamage, 1.0f);
    EXPECT_GT(easy.spawnInterval, 1.0f);
    EXPECT_GT(easy.dropChance, 1.0f);
    EXPECT_GT(hard.zombieHealth, 1.0f);
    EXPECT_GT(hard.zombieSpeed, 1.0f);
    EXPECT_GT(hard.zombieDamage, 1.0f);
    EXPECT_LT(hard.spawnInterval, 1.0f);
    EXPECT_LT(hard.dropChance, 1.0f);
}

TEST(DifficultyScaleTest, WordsNameTheDifficultiesAndNothingElse)
{
    for (Difficulty difficulty : {Difficulty::EASY, Difficulty::NORMAL, Difficulty::HARD})
        EXPECT_EQ(difficultyFromWord(difficultyWord(difficulty)), difficulty);
    for (const char* word : {"", "Easy", "NORMAL", "hard ", "medium"})
        EXPECT_EQ(difficultyFromWord(word), std::nullopt) << "'" << word << "'";
}
