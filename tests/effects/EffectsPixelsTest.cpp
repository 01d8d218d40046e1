/*
 * Runs the real game in a real window and compares frames pixel by pixel, and by draw calls, with
 * effects on, off and shaking. SetUp starts a game, collects the four EffectsLayer objects in the
 * scene and stages every kind of effect. It raises kill, hit and window events straight on the
 * scene's events and fires a rifle. capture draws one frame the way the game does and copies the
 * window before it is shown. showOnly hides objects by a predicate, so a frame can be drawn with
 * only a chosen part of the scene.
 */
#include "effects/Effects.hpp"

#include "actors/Player.hpp"
#include "actors/Zombie.hpp"
#include "core/Camera.hpp"
#include "core/Input.hpp"
#include "core/RenderWindowUser.hpp"
#include "effects/EffectsLayer.hpp"
#include "game/data/WeaponRegistry.hpp"
#include "game/data/ZombieRegistry.hpp"
#include "objects/DrawDepth.hpp"
#include "scenes/TestScene.hpp"
#include "support/GameHarness.hpp"
#include "support/ScopedSettings.hpp"
#include "support/ScopedTestWindow.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
// One captured frame: its pixels and the draw calls made for it.
struct Frame
{
    sf::Image image;
    unsigned calls = 0;
};

/// Pixels that differ between two pictures of one size.
unsigned differing(const sf::Image& a, const sf::Image& b)
{
    // Walks the size of a only; b must be the same size.
    unsigned count = 0;
    for (unsigned y = 0; y < a.getSize().y; ++y)
        for (unsigned x = 0; x < a.getSize().x; ++x)
            count += a.getPixel(x, y) != b.getPixel(x, y);
    return count;
}

// Pixels that are not pure black, used to show that something was drawn at all.
unsigned lit(const sf::Image& image)
{
    unsigned count = 0;
    for (unsigned y = 0; y < image.getSize().y; ++y)
        for (unsigned x = 0; x < image.getSize().x; ++x)
            count += image.getPixel(x, y) != sf::Color::Black;
    return count;
}

/// The real game in a real window, with effects of every kind in view.
class EffectsPixelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings_.setEffects(true, true);
        settings_.playOnUnfocused();
        scene_ = game_.startGame();
        // Thirty frames let the game come up before the current player is read.
        game_.frame(30);
        player_ = Player::currentPlayer;
        ASSERT_NE(player_, nullptr);
        for (std::size_t i = 0; i < scene_->getObjectCount(); ++i)
            if (auto* layer = dynamic_cast<EffectsLayer*>(scene_->getObject(i)))
                layers_.push_back(layer);
        // Exactly four layers must be found; all counts are read through the first one.
        ASSERT_EQ(layers_.size(), 4u);
        stage();
    }

    // Reads the stores through the first layer found, as every assert in stage does.
    const Effects& effects() const { return layers_.front()->getEffects(); }

    /// Zombies hit and killed near the player, drops landed and in flight, boards splintering, a rifle
    /// shot and a blow to the player.
    void stage()
    {
        const sf::Vector2f at = player_->getPosition();
        for (int i = 0; i < 3; ++i)
        {
            Zombie* zombie = scene_->addObject(
                Zombie::fromDefinition(ZombieRegistry::instance()->getDefinition("walker")));
            // Three walkers 150 apart, 140 above the player, made static so they stay where they
            // were put.
            zombie->setPosition(at.x - 150.0f + 150.0f * static_cast<float>(i), at.y - 140.0f);
            zombie->getBody()->SetType(b2_staticBody);
            zombies_.push_back(zombie);
        }
        GameEvents& events = scene_->events();
        events.raise(ZombieKilled{0, zombies_[0], zombies_[0]->getPosition(), {0.0f, -900.0f}});
        events.raise(WindowHit{{at.x + 120.0f, at.y - 40.0f, 60.0f, 20.0f}, {}, false, true});
        // Twenty-five frames between the kill and the later hits, so the asserts find both landed
        // marks and drops still in flight.
        game_.frame(25);
        for (Zombie* zombie : zombies_)
            events.raise(ZombieHit{0, zombie, zombie->getPosition(), {400.0f, -800.0f}, false});
        player_->getWeapon() = WeaponRegistry::instance()->getWeapon("rifle");
        game_.pressButton(sf::Mouse::Left);
        game_.frame();
        game_.releaseButton(sf::Mouse::Left);
        player_->damage(ZOMBIE_PLAYER_DAMAGE);
        game_.frame();
        ASSERT_GT(effects().marks().count(), 2u);
        ASSERT_GT(effects().particles().count(), 0u);
        ASSERT_GT(effects().flashes().count(), 0u);
        ASSERT_EQ(effects().tracers().count(), 1u);
        // Relies on this seed shaking on exactly this frame.
        ASSERT_NE(effects().shake().offset(), sf::Vector2f()) << "the effects' seed shakes this frame";
    }

    /// One frame drawn as the game draws it, read back before it is shown.
    Frame capture()
    {
        RenderWindowUser* user = RenderWindowUser::instance();
        sf::RenderWindow* shown = RenderWindowUser::getWindow();
        // Same steps in order as a game frame: clear, apply the camera, draw the scene, flush the
        // batched sprites.
        user->clear();
        user->applyCamera();
        scene_->draw();
        user->flushSprites();
        Frame frame;
        // Read after the flush, so it counts every draw call of this frame.
        frame.calls = RenderWindowUser::getDrawCalls();
        sf::Texture texture;
        EXPECT_TRUE(texture.create(shown->getSize().x, shown->getSize().y));
        // Copied before display(), since once shown the window's contents are no longer the frame
        // just drawn.
        texture.update(*shown);
        user->display();
        frame.image = texture.copyToImage();
        return frame;
    }

    /// Hidden objects are not drawn at all, exactly as before there were effects.
    void showOnly(const std::function<bool(const Object&)>& shown)
    {
        // Sets visibility on every object in the scene, not only on the effects layers.
        for (std::size_t i = 0; i < scene_->getObjectCount(); ++i)
            scene_->getObject(i)->setVisible(shown(*scene_->getObject(i)));
    }

    ScopedSettings settings_;
    ScopedTestWindow window_;
    GameHarness game_;
    Scene* scene_ = nullptr;
    Player* player_ = nullptr;
    std::vector<Zombie*> zombies_;
    std::vector<EffectsLayer*> layers_;
};

bool isEffectsLayer(const Object& object)
{
    return dynamic_cast<const EffectsLayer*>(&object) != nullptr;
}
} // namespace

TEST_F(EffectsPixelsTest, OffTheGameDrawsExactlyWhatItDrawsWithoutThem)
{
    // With effects off, hiding the layers must change neither a pixel nor the draw-call count.
    settings_.setEffects(false, true);
    const Frame off = capture();
    showOnly([](const Object& object) { return !isEffectsLayer(object); });
    const Frame without = capture();
    EXPECT_EQ(differing(off.image, without.image), 0u);
    EXPECT_EQ(off.calls, without.calls);

    // The same frame with them on shows them, in at most three more draw calls.
    showOnly([](const Object&) { return true; });
    settings_.setEffects(true, false);
    const Frame on = capture();
    EXPECT_GT(differing(on.image, without.image), 2000u);
    EXPECT_LE(on.calls, without.calls + 3);
}

TEST_F(EffectsPixelsTest, TheShakeMovesTheWorldButNeitherTheAimNorTheHud)
{
    // Camera centre and world aim are read before a shaken capture and must match after it.
    const sf::Vector2f centre = Camera::instance()->getCenter();
    const sf::Vector2f aim = Input::instance()->getMouseWorldPosition();
    const Frame shaken = capture();
    EXPECT_EQ(Camera::instance()->getCenter(), centre) << "the camera is back where it was";
    EXPECT_EQ(Input::instance()->getMouseWorldPosition(), aim);
    // Shake off for a still frame of the same scene; more than 10000 pixels differ from the shaken
    // one.
    settings_.setEffects(true, false);
    const Frame still = capture();
    EXPECT_GT(differing(shaken.image, still.image), 10000u) << "the world moved";

    // What is drawn in screen space stays put.
    showOnly(
        [](const Object& object)
        {
            const auto* layer = dynamic_cast<const EffectsLayer*>(&object);
            // Keeps everything at or above DAMAGE_OVERLAY depth and the SHAKE and SHAKE_END
            // layers, so the HUD is compared with the shake layers still in the frame.
            return object.getDepth() >= DrawDepth::DAMAGE_OVERLAY ||
                   (layer && (layer->getPart() == EffectsLayer::Part::SHAKE ||
                              layer->getPart() == EffectsLayer::Part::SHAKE_END));
        });
    const Frame hudStill = capture();
    settings_.setEffects(true, true);
    const Frame hudShaken = capture();
    EXPECT_GT(lit(hudStill.image), 1000u) << "the HUD is drawn";
    // HUD pixels shaken and still must match exactly.
    EXPECT_EQ(differing(hudShaken.image, hudStill.image), 0u);
}
