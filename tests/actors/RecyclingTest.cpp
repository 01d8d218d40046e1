/*
 * Checks that a freed Zombie or Bullet hands its memory to the next one made. The new one gets the
 * same address, and a new zombie also gets the same path buffer, emptied, with its health reset to
 * 100.
 */
#include "actors/Bullet.hpp"
#include "actors/Zombie.hpp"

#include <gtest/gtest.h>

#include <memory>

// Zombies and bullets come and go all through play; their memory is handed on instead of going back to
// the heap.

TEST(RecyclingTest, ANewZombieOrBulletTakesTheMemoryOfTheLastOneGone)
{
    auto zombie = std::make_unique<Zombie>();
    const void* zombieBlock = zombie.get();
    const sf::Vector2f* pathStorage = zombie->getPath().data();
    ASSERT_NE(pathStorage, nullptr) << "a zombie comes with room for a path";
    zombie.reset();

    auto next = std::make_unique<Zombie>();
    EXPECT_EQ(static_cast<const void*>(next.get()), zombieBlock);
    EXPECT_TRUE(next->getPath().empty());
    EXPECT_EQ(next->getPath().data(), pathStorage) << "the path storage is handed on too";
    EXPECT_FLOAT_EQ(next->getHealth(), 100.0f) << "and is a fresh zombie otherwise";

    auto bullet = std::make_unique<Bullet>();
    const void* bulletBlock = bullet.get();
    bullet.reset();
    EXPECT_EQ(static_cast<const void*>(std::make_unique<Bullet>().get()), bulletBlock);
}

#if defined(__SANITIZE_ADDRESS__)
// Built only under AddressSanitizer. A freed zombie's block stays poisoned while it is held for
// reuse, so a read through a stale pointer still aborts with use-after-poison. The threadsafe
// style runs the death test in a fresh process.
TEST(RecyclingDeathTest, APointerLeftToAGoneZombieIsStillCaught)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            auto zombie = std::make_unique<Zombie>();
            const Zombie* gone = zombie.get();
            zombie.reset();
            volatile float health = gone->getHealth();
            (void)health;
        },
        "use-after-poison");
}
#endif
