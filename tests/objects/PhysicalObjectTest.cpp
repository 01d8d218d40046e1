/*
 * Tests how PhysicalObject converts between its Box2D body and pixel space, and how removal orders
 * unloading against body destruction. The numbers show 100 pixels per body unit. A centred
 * object's position is its body's position in pixels. A non-centred object's position is the
 * top-left of its drawn sprite, which is half the sprite size up and left of the body. Each test
 * adds a Crate to a WorldScene, and TearDown closes the scene so its world is destroyed through
 * onExit.
 */
#include "objects/PhysicalObject.hpp"
#include "core/Picture.hpp"
#include "objects/PhysicalScene.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// The world exists from construction; close() reaches onExit, which destroys it.
class WorldScene : public PhysicalScene
{
public:
    WorldScene() { createWorld(); }
    void onExit() override { destroyWorld(); }
};

/// A 20 by 20 pixel box; the body type is chosen per test.
class Crate : public PhysicalObject
{
public:
    // The log is optional; without one, unload does nothing, so only the removal test records
    // anything.
    explicit Crate(b2BodyType type, std::vector<std::string>* log = nullptr) : type_(type), log_(log) {}

protected:
    void load() override
    {
        b2BodyDef definition;
        definition.type = type_;
        createBody(definition);
        FixtureDef fixture = FixtureDef::solid(CATEGORY_SOLID, MASK_ALL);
        fixture.density = 1.0f;
        createFixture(boxShape(20.0f, 20.0f), fixture);
    }
    void unload() override
    {
        if (!log_)
            return;
        // The body must still exist while the object undoes what it did.
        log_->push_back(getBody() ? "unload with body" : "unload without body");
        // The cast assumes the crate lives in a PhysicalScene; the body count read here shows
        // whether its body was already taken out of the world.
        const b2World* world = static_cast<PhysicalScene*>(getScene())->getWorld();
        log_->push_back("world bodies " + std::to_string(world->GetBodyCount()));
    }

private:
    b2BodyType type_;
    std::vector<std::string>* log_;
};

// Builds a solid red texture of the given size; a failed create is reported by EXPECT_TRUE but
// does not stop the test.
Picture makePicture(unsigned width, unsigned height)
{
    sf::Image image;
    image.create(width, height, sf::Color::Red);
    auto texture = std::make_unique<sf::Texture>();
    EXPECT_TRUE(texture->create(width, height));
    texture->update(image);
    return Picture(std::move(texture));
}

class PhysicalObjectTest : public ::testing::Test
{
protected:
    void TearDown() override { scene_.close(); }

    Crate* crate(b2BodyType type = b2_dynamicBody) { return scene_.addObject(std::make_unique<Crate>(type)); }

    WorldScene scene_;
    Picture picture_ = makePicture(10, 10);
};
} // namespace

TEST_F(PhysicalObjectTest, CentredObjectIsAtItsBodyInPixels)
{
    Crate* c = crate();
    c->setImage(picture_);
    c->setCentred(true);
    // Body at (1.5, 2.0) gives (150, 200) in pixels at 100 pixels per unit.
    c->getBody()->SetTransform(b2Vec2(1.5f, 2.0f), 0.0f);

    EXPECT_FLOAT_EQ(c->getPosition().x, 150.0f);
    EXPECT_FLOAT_EQ(c->getPosition().y, 200.0f);

    // The inverse: 40 pixels becomes 0.4 body units.
    c->setPosition(40.0f, -250.0f);
    EXPECT_FLOAT_EQ(c->getBody()->GetPosition().x, 0.4f);
    EXPECT_FLOAT_EQ(c->getBody()->GetPosition().y, -2.5f);
}

TEST_F(PhysicalObjectTest, NonCentredObjectIsAtTheTopLeftOfItsDrawnSprite)
{
    Crate* c = crate();
    c->setImage(picture_);
    // Scaling the 10 by 10 picture by (10, 5) gives a drawn size of 100 by 50.
    c->getSprite()->setScale(10.0f, 5.0f);
    ASSERT_EQ(c->getSpriteSize(), sf::Vector2f(100.0f, 50.0f));
    c->getBody()->SetTransform(b2Vec2(3.0f, 2.0f), 0.0f);

    // Body at (3, 2) is (300, 200) in pixels; minus half the drawn size (50, 25) this gives (250,
    // 175).
    EXPECT_FLOAT_EQ(c->getPosition().x, 250.0f);
    EXPECT_FLOAT_EQ(c->getPosition().y, 175.0f);

    // A top-left at the origin puts the body at half the size, (50, 25) pixels, which is (0.5,
    // 0.25) units.
    c->setPosition(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(c->getBody()->GetPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(c->getBody()->GetPosition().y, 0.25f);

    c->setPosition(250.0f, 175.0f);
    EXPECT_FLOAT_EQ(c->getBody()->GetPosition().x, 3.0f);
    EXPECT_FLOAT_EQ(c->getBody()->GetPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(c->getPosition().x, 250.0f);
    EXPECT_FLOAT_EQ(c->getPosition().y, 175.0f);
}

TEST_F(PhysicalObjectTest, SpriteFollowsTheBodyAfterUpdate)
{
    Crate* c = crate();
    c->setImage(picture_);
    c->getBody()->SetTransform(b2Vec2(1.0f, 1.0f), 0.0f);
    // The scene's update is what copies the body's place onto the sprite.
    scene_.update();

    // Not centred: the 10 by 10 sprite's corner sits half its size up and left of the body.
    EXPECT_EQ(c->getSprite()->getPosition(), sf::Vector2f(95.0f, 95.0f));
}

TEST_F(PhysicalObjectTest, SetPositionMovesTheBodyAtOnceAndTheSpriteAtTheNextUpdate)
{
    Crate* c = crate();
    c->setImage(picture_);
    c->setCentred(true);

    // The body moves at once, so getPosition, which reads the body, already reports the new place
    // before any update.
    c->setPosition(300.0f, 120.0f);

    EXPECT_FLOAT_EQ(c->getPosition().x, 300.0f);
    EXPECT_FLOAT_EQ(c->getPosition().y, 120.0f);
    // The sprite is placed where the object stands at the end of its own update.
    c->update();
    EXPECT_FLOAT_EQ(c->getSprite()->getPosition().x, 300.0f);
    EXPECT_FLOAT_EQ(c->getSprite()->getPosition().y, 120.0f);
}

TEST_F(PhysicalObjectTest, RotationIsStoredInDegreesAsTheBodyAngle)
{
    Crate* c = crate();
    c->setImage(picture_);

    c->setRotation(90.0f);

    EXPECT_FLOAT_EQ(c->getRotation(), 90.0f);
    // The body angle holds the value in degrees as given, not converted to radians; the sprite
    // shows 360 - 90 = 270.
    EXPECT_FLOAT_EQ(c->getBody()->GetAngle(), 90.0f);
    // Game angles turn counter-clockwise on screen.
    EXPECT_FLOAT_EQ(c->getSprite()->getRotation(), 270.0f);
}

TEST_F(PhysicalObjectTest, VelocityIsInPixelsPerSecondAndOnlySetsMovableBodies)
{
    Crate* moving = crate();
    // 250 pixels per second becomes 2.5 body units per second.
    moving->setVelocity(250.0f, -100.0f);
    EXPECT_FLOAT_EQ(moving->getBody()->GetLinearVelocity().x, 2.5f);
    EXPECT_FLOAT_EQ(moving->getBody()->GetLinearVelocity().y, -1.0f);
    EXPECT_EQ(moving->getVelocity(), sf::Vector2f(250.0f, -100.0f));

    // getVelocity reads the body, so a velocity set directly on it is seen converted to pixels:
    // (-0.5, 3) becomes (-50, 300).
    moving->getBody()->SetLinearVelocity(b2Vec2(-0.5f, 3.0f));
    EXPECT_EQ(moving->getVelocity(), sf::Vector2f(-50.0f, 300.0f));

    Crate* wall = crate(b2_staticBody);
    // On a static body the call has no effect, and the getter reports zero.
    wall->setVelocity(100.0f, 100.0f);
    EXPECT_EQ(wall->getBody()->GetLinearVelocity(), b2Vec2(0.0f, 0.0f));
    EXPECT_EQ(wall->getVelocity(), sf::Vector2f(0.0f, 0.0f));
}

TEST_F(PhysicalObjectTest, ZeroVelocityKeepsASleepingBodyAsleepAndAnyOtherWakesIt)
{
    Crate* c = crate();
    c->getBody()->SetAwake(false);

    // A zero velocity leaves the sleeping body asleep; the nonzero one below wakes it and is
    // stored as -10 / 100 = -0.1.
    c->setVelocity(0.0f, 0.0f);
    EXPECT_FALSE(c->getBody()->IsAwake());

    c->setVelocity(0.0f, -10.0f);
    EXPECT_TRUE(c->getBody()->IsAwake());
    EXPECT_FLOAT_EQ(c->getBody()->GetLinearVelocity().y, -0.1f);
}

TEST_F(PhysicalObjectTest, RemovalUnloadsFirstThenDestroysTheBody)
{
    std::vector<std::string> log;
    // The logging crate plus the plain one make two bodies in the world.
    auto* doomed = scene_.addObject(std::make_unique<Crate>(b2_dynamicBody, &log));
    crate();
    ASSERT_EQ(scene_.getWorld()->GetBodyCount(), 2);

    doomed->setDead(true);
    scene_.update();

    // unload saw its own body while both bodies still existed; only afterwards did the count drop
    // to one.
    EXPECT_EQ(log, (std::vector<std::string>{"unload with body", "world bodies 2"}));
    EXPECT_EQ(scene_.getWorld()->GetBodyCount(), 1);
    EXPECT_EQ(scene_.getObjectCount(), 1u);
}
