/*
 * Tests how PhysicalScene reports contacts: after stepPhysics, each pair the world lists is passed
 * to both objects' onContact, each time with the other object, the other's fixture and the
 * contact. Ball records every report, copying whether the contact was touching at that moment. The
 * cases cover solid overlap, sensors, category and mask filtering, and pairs that are listed
 * without touching. Balls are placed in pixels once their bodies exist.
 */
#include "objects/PhysicalScene.hpp"
#include "objects/PhysicalObject.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// The world is created on construction and destroyed when close() reaches onExit.
class WorldScene : public PhysicalScene
{
public:
    WorldScene() { createWorld(); }
    void onExit() override { destroyWorld(); }
};

// The touching flag is copied during the callback because the contact pointer is not kept.
struct ContactSeen
{
    Object* other;
    b2Fixture* otherFixture;
    bool touching;
};

// Position and radius are in pixels; category and mask go straight into the fixture's filter.
struct BallSetup
{
    float x;
    float y;
    float radius;
    bool sensor;
    std::uint16_t category;
    std::uint16_t mask;
};

/// A dynamic circle that remembers every contact reported to it.
class Ball : public PhysicalObject
{
public:
    explicit Ball(const BallSetup& setup) : setup_(setup) {}

    void onContact(Object* other, b2Fixture* otherFixture, b2Contact* contact) override
    {
        contacts.push_back({other, otherFixture, contact->IsTouching()});
    }

    b2Fixture* fixture = nullptr;
    std::vector<ContactSeen> contacts;

protected:
    void load() override
    {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        createBody(definition);
        FixtureDef material = FixtureDef::solid(setup_.category, setup_.mask);
        material.density = 1.0f;
        material.isSensor = setup_.sensor;
        // The fixture is kept so tests can check that the other ball was handed exactly this one.
        fixture = createFixture(circleShape(setup_.radius), material);
        // Placed after createBody, since setPosition moves the body.
        setPosition(setup_.x, setup_.y);
    }

private:
    BallSetup setup_;
};

class PhysicalSceneTest : public ::testing::Test
{
protected:
    void TearDown() override { scene_.close(); }

    Ball* ball(const BallSetup& setup) { return scene_.addObject(std::make_unique<Ball>(setup)); }

    WorldScene scene_;
};
} // namespace

TEST_F(PhysicalSceneTest, OverlappingBodiesEachHearOfTheOtherAndItsFixture)
{
    // Centres 30 px apart with radius 20 overlap by 10 px; far sits several hundred pixels away
    // from both.
    Ball* a = ball({100.0f, 100.0f, 20.0f, false, CATEGORY_ZOMBIE, MASK_ALL});
    Ball* b = ball({130.0f, 100.0f, 20.0f, false, CATEGORY_PLAYER, MASK_ALL});
    Ball* far = ball({600.0f, 600.0f, 20.0f, false, CATEGORY_ZOMBIE, MASK_ALL});

    scene_.stepPhysics();

    ASSERT_EQ(a->contacts.size(), 1u);
    EXPECT_EQ(a->contacts[0].other, b);
    EXPECT_EQ(a->contacts[0].otherFixture, b->fixture);
    EXPECT_TRUE(a->contacts[0].touching);
    ASSERT_EQ(b->contacts.size(), 1u);
    EXPECT_EQ(b->contacts[0].other, a);
    EXPECT_EQ(b->contacts[0].otherFixture, a->fixture);
    EXPECT_TRUE(far->contacts.empty());
}

TEST_F(PhysicalSceneTest, OverlappingSensorsReportATouchingContact)
{
    Ball* a = ball({100.0f, 100.0f, 20.0f, true, CATEGORY_SENSOR, MASK_ALL});
    // Centres 10 px apart, so the two sensor circles overlap deeply.
    Ball* b = ball({110.0f, 100.0f, 20.0f, true, CATEGORY_SENSOR, MASK_ALL});

    scene_.stepPhysics();

    ASSERT_EQ(a->contacts.size(), 1u);
    ASSERT_EQ(b->contacts.size(), 1u);
    EXPECT_EQ(a->contacts[0].other, b);
    EXPECT_EQ(b->contacts[0].other, a);
    EXPECT_TRUE(a->contacts[0].touching);
    EXPECT_TRUE(b->contacts[0].touching);
    // Sensors do not push: both stay where they were put.
    EXPECT_FLOAT_EQ(a->getPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(b->getPosition().x, 110.0f);
}

TEST_F(PhysicalSceneTest, FiltersDecideWhetherAPairIsReportedAtAll)
{
    struct Case
    {
        const char* what;
        std::uint16_t categoryA, maskA, categoryB, maskB;
        bool reported;
    };
    // Each case needs both sides' masks to accept the other: a pair is dropped if either side's
    // mask excludes the other's category, as in the player case, where only the player's own mask
    // refuses the bullet.
    const Case cases[] = {
        {"bullet and bullet", CATEGORY_BULLET, MASK_BULLET, CATEGORY_BULLET, MASK_BULLET, false},
        {"bullet and zombie", CATEGORY_BULLET, MASK_BULLET, CATEGORY_ZOMBIE, MASK_ALL, true},
        {"bullet and player", CATEGORY_BULLET, MASK_BULLET, CATEGORY_PLAYER, MASK_ALL_BUT_BULLETS, false},
        {"player ignores bullets even if they would hit it", CATEGORY_PLAYER, MASK_ALL_BUT_BULLETS,
         CATEGORY_BULLET, MASK_ALL, false},
        {"bullet and wall", CATEGORY_BULLET, MASK_BULLET, CATEGORY_SOLID, MASK_ALL, true},
        {"bullet and sensor", CATEGORY_BULLET, MASK_BULLET, CATEGORY_SENSOR, MASK_ALL, false},
    };
    for (const Case& c : cases)
    {
        // Each case gets its own world, closed at the end of the pass so its world is destroyed
        // before the next case starts.
        WorldScene world;
        Ball* a =
            world.addObject(std::make_unique<Ball>(BallSetup{100, 100, 20, false, c.categoryA, c.maskA}));
        Ball* b =
            world.addObject(std::make_unique<Ball>(BallSetup{120, 100, 20, false, c.categoryB, c.maskB}));

        world.stepPhysics();

        EXPECT_EQ(a->contacts.size(), c.reported ? 1u : 0u) << c.what;
        EXPECT_EQ(b->contacts.size(), c.reported ? 1u : 0u) << c.what;
        world.close();
    }
}

TEST_F(PhysicalSceneTest, ListedButNotTouchingPairsAreReportedOnEveryStep)
{
    // 5 px apart: the fattened bounding boxes overlap, so the world lists the pair without contact.
    Ball* a = ball({100.0f, 100.0f, 20.0f, false, CATEGORY_ZOMBIE, MASK_ALL});
    Ball* b = ball({145.0f, 100.0f, 20.0f, false, CATEGORY_ZOMBIE, MASK_ALL});

    scene_.stepPhysics();
    scene_.stepPhysics();

    // One report per step even though the circles never touch: two steps give two entries on each
    // side.
    ASSERT_EQ(a->contacts.size(), 2u);
    ASSERT_EQ(b->contacts.size(), 2u);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(a->contacts[i].other, b);
        EXPECT_EQ(b->contacts[i].other, a);
        EXPECT_FALSE(a->contacts[i].touching);
        EXPECT_FALSE(b->contacts[i].touching);
    }
}
