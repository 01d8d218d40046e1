/*
 * Tests the HUD's prompt Message. Its alpha holds at 233 while a prompt is posted every frame,
 * then falls over 11 updates and reaches 0 on the 12th. A scene has exactly one Message, which
 * takes every prompt and leaves with its scene. Shown text is centred on 400,450 with a
 * whole-pixel origin.
 */
#include "hud/Message.hpp"

#include "actors/Player.hpp"
#include "support/BuildingSandbox.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
// Alpha of the current message's text; Message::current must be set.
int alpha()
{
    return Message::current->getText().getFillColor().a;
}

// Number of objects in the scene that are Messages.
int messagesIn(const Scene* scene)
{
    int count = 0;
    for (std::size_t i = 0; i < scene->getObjectCount(); ++i)
        count += dynamic_cast<const Message*>(scene->getObject(i)) != nullptr;
    return count;
}
} // namespace

TEST(MessageTest, PromptPostedEveryFrameStaysAt233AndIsGoneTwelveUpdatesAfterTheLast)
{
    BuildingSandbox building;
    building.door(350.0f, 250.0f, 100.0f, 100.0f);
    Player* player = building.player(310.0f, 300.0f);
    building.harness.frame();
    ASSERT_NE(Message::current, nullptr);

    // Standing by the door posts the prompt every frame, so the alpha stays at 233.
    for (int frame = 0; frame < 20; ++frame)
    {
        building.harness.frame();
        EXPECT_EQ(alpha(), 233) << "frame " << frame;
    }

    // Moving the player to x 100 ends the prompt; each of the next 11 updates keeps the alpha
    // above 0 and no higher than before.
    player->setPosition(100.0f, 300.0f);
    int previous = alpha();
    for (int update = 1; update <= 11; ++update)
    {
        building.harness.frame();
        EXPECT_GT(alpha(), 0) << "update " << update;
        EXPECT_LE(alpha(), previous) << "update " << update;
        previous = alpha();
    }
    building.harness.frame();
    EXPECT_EQ(alpha(), 0);
}

TEST(MessageTest, EveryPromptOfAGameGoesToItsOneMessage)
{
    {
        BuildingSandbox building;
        // Two reaches at once post two prompts a frame.
        building.door(350.0f, 250.0f, 100.0f, 100.0f);
        building.pickup("smg", 290.0f, 300.0f);
        building.player(310.0f, 300.0f);

        building.harness.frame(30);

        // Two prompts a frame still make only one Message.
        EXPECT_EQ(messagesIn(building.scene), 1);
        ASSERT_NE(Message::current, nullptr);
        EXPECT_EQ(Message::current->getScene(), building.scene);
    }
    // Once the sandbox is gone, Message::current is null again.
    EXPECT_EQ(Message::current, nullptr) << "the message leaves with its scene";

    // A new sandbox gets its own Message.
    BuildingSandbox next;
    next.door(350.0f, 250.0f, 100.0f, 100.0f);
    next.player(310.0f, 300.0f);
    next.harness.frame(3);
    EXPECT_EQ(messagesIn(next.scene), 1);
    ASSERT_NE(Message::current, nullptr);
    EXPECT_EQ(Message::current->getScene(), next.scene);
}

TEST(MessageTest, TextIsCentredOnItsPointByWholePixelsWhateverItsWidth)
{
    BuildingSandbox building;
    Message* message = building.scene->addObject(std::make_unique<Message>());

    const std::string texts[] = {"Press F to repair window", "Press F to open door [Cost: 1000]",
                                 "Press F to buy smg [Cost: 1000]", "i", "Wide"};
    bool sawOddWidth = false;
    for (const std::string& text : texts)
    {
        message->show(text);
        const sf::FloatRect bounds = message->getText().getLocalBounds();
        const sf::Vector2f origin = message->getText().getOrigin();
        // Widths and heights are truncated to whole pixels before halving.
        const int width = static_cast<int>(bounds.width);
        const int height = static_cast<int>(bounds.height);
        sawOddWidth = sawOddWidth || width % 2 == 1;

        // Whole pixels: an odd width loses its half pixel rather than blurring the glyphs.
        EXPECT_EQ(origin.x, std::floor(origin.x)) << text;
        EXPECT_EQ(origin.y, std::floor(origin.y)) << text;
        // A width of 37 puts the origin 18 pixels right of the bounds' left edge, dropping the
        // half pixel.
        EXPECT_EQ(origin.x, static_cast<int>(bounds.left) + (width - width % 2) / 2) << text;
        EXPECT_EQ(origin.y, static_cast<int>(bounds.top) + (height - height % 2) / 2) << text;
        EXPECT_EQ(message->getText().getPosition(), sf::Vector2f(400.0f, 450.0f)) << text;
    }
    // Needs at least one text of odd width, or the halving goes unchecked.
    EXPECT_TRUE(sawOddWidth) << "no text above has an odd width; the fixture no longer shows the halving";

    // The first text again is centred as the first time, not left at the last one's origin.
    message->show(texts[1]);
    const sf::Vector2f again = message->getText().getOrigin();
    message->show(texts[0]);
    message->show(texts[1]);
    // Showing a text again gives the same origin it had the first time.
    EXPECT_EQ(message->getText().getOrigin(), again);
}
