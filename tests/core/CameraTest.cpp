/*
 * Checks the shared Camera's moveTowards, which moves the centre part of the way to a target, and
 * intersects, which tests a rectangle against the visible area. The fixture saves the singleton's
 * view, then sets an 800 by 600 view centred on (400, 300). It restores the saved view afterwards,
 * so no test sees another test's camera.
 */
#include "core/Camera.hpp"

#include <gtest/gtest.h>

namespace
{
class CameraTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved_ = *camera_;
        camera_->setCenter(400.0f, 300.0f);
        camera_->setSize(800.0f, 600.0f);
    }
    // The cast assigns only the sf::View part of the camera, the same part that SetUp saved.
    void TearDown() override { static_cast<sf::View&>(*camera_) = saved_; }

    Camera* camera_ = Camera::instance();
    sf::View saved_;
};
} // namespace

TEST_F(CameraTest, MoveTowardsCoversTheGivenFractionOfTheDistance)
{
    struct Case
    {
        float factor;
        sf::Vector2f centre;
    };
    // A factor f moves the centre f of the way. At 0.25, x is 400 + 0.25 * 834.5 = 608.625 and y
    // is 300 - 0.25 * 377.25 = 205.6875.
    const Case cases[] = {
        {0.0f, {400.0f, 300.0f}},
        {1.0f, {1234.5f, -77.25f}},
        {0.25f, {608.625f, 205.6875f}},
    };
    for (const Case& c : cases)
    {
        camera_->setCenter(400.0f, 300.0f);
        camera_->moveTowards(1234.5f, -77.25f, c.factor);
        EXPECT_FLOAT_EQ(camera_->getCenter().x, c.centre.x) << c.factor;
        EXPECT_FLOAT_EQ(camera_->getCenter().y, c.centre.y) << c.factor;
        EXPECT_EQ(camera_->getSize(), sf::Vector2f(800.0f, 600.0f));
    }
}

TEST_F(CameraTest, IntersectsOnlyWhatOverlapsTheVisibleArea)
{
    // Visible: left 0, top 0, right 800, bottom 600.
    struct Case
    {
        const char* what;
        float left, top, right, bottom;
        bool expected;
    };
    // A rectangle that only shares an edge or corner does not count, while any overlap, even half
    // a unit, does.
    const Case cases[] = {
        {"touching the left edge", -100, 100, 0, 200, false},
        {"touching the right edge", 800, 100, 900, 200, false},
        {"touching the top edge", 100, -50, 200, 0, false},
        {"touching the bottom edge", 100, 600, 200, 700, false},
        {"touching a corner", 800, 600, 900, 700, false},
        {"overlapping by a little", -100, 100, 0.5f, 200, true},
        {"overlapping the bottom by a little", 100, 599.5f, 200, 700, true},
        {"inside", 100, 100, 200, 200, true},
        {"exactly the visible area", 0, 0, 800, 600, true},
        {"containing the visible area", -1000, -1000, 5000, 5000, true},
        {"beside, overlapping only in x", 100, 700, 200, 800, false},
        {"far away", 2000, 2000, 2100, 2100, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(camera_->intersects(c.left, c.top, c.right, c.bottom), c.expected) << c.what;
}

TEST_F(CameraTest, IntersectsFollowsTheMovedCamera)
{
    // Factor 1 puts the centre at (1400, 300), so x runs from 1000 to 1800. The old area is then
    // out of view, and a rectangle ending at 1000 only touches the new one.
    camera_->moveTowards(1400.0f, 300.0f, 1.0f);

    EXPECT_FALSE(camera_->intersects(100.0f, 100.0f, 200.0f, 200.0f));
    EXPECT_FALSE(camera_->intersects(900.0f, 100.0f, 1000.0f, 200.0f));
    EXPECT_TRUE(camera_->intersects(900.0f, 100.0f, 1000.5f, 200.0f));
}
