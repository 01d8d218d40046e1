/*
 * Tests the SceneManager singleton's stack through scenes that log entering, exiting, updating,
 * drawing, covering and deletion into one shared list. A push onto an empty stack enters at once,
 * while pushes and pop requests on a non-empty stack wait for the next update, which pops first,
 * then enters, then runs the frame. Each scene decides through drawsBelow and updatesBelow how far
 * a frame reaches beneath it, and onCovered and onUncovered mark when a scene enters over it and
 * when it is the top again. The fixture empties the stack and the log before each test.
 */
#include "core/SceneManager.hpp"
#include "objects/Object.hpp"
#include "objects/Scene.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Log = std::vector<std::string>;

// A function-local static, so scene destructors can append to it at any time, even while popAll
// runs in SetUp.
Log& events()
{
    static Log log;
    return log;
}

bool logged(const std::string& entry)
{
    return std::find(events().begin(), events().end(), entry) != events().end();
}

// Counts destructor runs, which tells a scene released without entering apart from one that only
// exited.
int& deletedScenes()
{
    static int count = 0;
    return count;
}

/// Draws by logging, so a frame that draws nothing leaves no trace.
class Marker : public Object
{
public:
    // The object takes the scene's name, so its draw entry says which scene drew.
    explicit Marker(const std::string& name) : Object(name) {}

protected:
    void draw() override { events().push_back("draw " + getName()); }
};

class NamedScene : public Scene
{
public:
    explicit NamedScene(std::string name, bool finishOnUpdate = false)
        : name_(std::move(name)), finishOnUpdate_(finishOnUpdate)
    {
        // Each scene holds one Marker, so a scene drawn once logs one draw entry.
        addObject(std::make_unique<Marker>(name_));
    }
    ~NamedScene() override
    {
        events().push_back("delete " + name_);
        ++deletedScenes();
    }

    void onEnter() override { events().push_back("enter " + name_); }
    void onExit() override { events().push_back("exit " + name_); }
    void onUpdate() override
    {
        events().push_back("update " + name_);
        // finish() only marks the scene; the manager acts on the mark in a later update.
        if (finishOnUpdate_)
            finish();
    }

private:
    std::string name_;
    bool finishOnUpdate_;
};

/// A scene over another that lets it draw, update, or both, and logs when it is covered and uncovered.
class OverlayScene : public NamedScene
{
public:
    OverlayScene(std::string name, bool drawsBelow, bool updatesBelow)
        : NamedScene(std::move(name)), drawsBelow_(drawsBelow), updatesBelow_(updatesBelow)
    {
    }
    bool drawsBelow() const override { return drawsBelow_; }
    bool updatesBelow() const override { return updatesBelow_; }

private:
    bool drawsBelow_;
    bool updatesBelow_;
};

/// Logs when a scene is pushed over it and when it is the top again.
class CoveredScene : public NamedScene
{
public:
    using NamedScene::NamedScene;
    void onCovered() override { events().push_back("covered " + getMarkerName()); }
    void onUncovered() override { events().push_back("uncovered " + getMarkerName()); }

private:
    // The name is read through the scene's first object, the Marker added in the NamedScene
    // constructor, because name_ is private to NamedScene.
    std::string getMarkerName() const { return getObject(0)->getName(); }
};

class SceneManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // popAll runs before the log is cleared, so exit and delete entries of scenes left by an
        // earlier test never show.
        manager_->popAll();
        events().clear();
        deletedScenes() = 0;
    }
    void TearDown() override { manager_->popAll(); }

    SceneManager* manager_ = SceneManager::instance();
};
} // namespace

TEST_F(SceneManagerTest, PushOnAnEmptyStackEntersAtOnce)
{
    manager_->push(std::make_unique<NamedScene>("first"));

    EXPECT_EQ(events(), (Log{"enter first"}));
    ASSERT_EQ(manager_->size(), 1u);
    // A pushed scene is given the manager that holds it.
    EXPECT_EQ(manager_->top()->getManager(), manager_);
}

TEST_F(SceneManagerTest, PushOnTopOfASceneWaitsForTheNextUpdate)
{
    manager_->push(std::make_unique<NamedScene>("base"));
    StackedScene* base = manager_->top();
    events().clear();

    manager_->push(std::make_unique<NamedScene>("menu"));
    EXPECT_TRUE(events().empty());
    // The push is still pending: size and top stay as they were until update.
    EXPECT_EQ(manager_->size(), 1u);
    EXPECT_EQ(manager_->top(), base);

    manager_->update();
    // The new scene runs its first frame in the update that entered it; the one below is idle.
    EXPECT_EQ(events(), (Log{"enter menu", "update menu", "draw menu"}));
    EXPECT_EQ(manager_->size(), 2u);
}

TEST_F(SceneManagerTest, PopAndPushInOneFrameReplaceTheTop)
{
    manager_->push(std::make_unique<NamedScene>("base"));
    manager_->push(std::make_unique<NamedScene>("old"));
    manager_->update();
    events().clear();

    // requestPop is deferred as well; the update then pops before it enters, so the old scene
    // exits and is deleted before the new one enters.
    manager_->requestPop();
    manager_->push(std::make_unique<NamedScene>("new"));
    EXPECT_TRUE(events().empty());
    manager_->update();

    EXPECT_EQ(events(), (Log{"exit old", "delete old", "enter new", "update new", "draw new"}));
    EXPECT_EQ(manager_->size(), 2u);
}

TEST_F(SceneManagerTest, PoppingTheOnlySceneEmptiesTheStackAndDrawsNothing)
{
    manager_->push(std::make_unique<NamedScene>("only"));
    events().clear();

    manager_->requestPop();
    EXPECT_EQ(manager_->size(), 1u);
    manager_->update();

    EXPECT_EQ(events(), (Log{"exit only", "delete only"}));
    EXPECT_FALSE(manager_->hasScenes());
    EXPECT_EQ(manager_->top(), nullptr);

    // A further update on an empty stack adds nothing to the log.
    manager_->update();
    EXPECT_EQ(events().size(), 2u);
}

TEST_F(SceneManagerTest, SecondPushBeforeAnUpdateReleasesTheFirstUnentered)
{
    manager_->push(std::make_unique<NamedScene>("base"));
    events().clear();

    manager_->push(std::make_unique<NamedScene>("dropped"));
    manager_->push(std::make_unique<NamedScene>("kept"));
    // The pending scene replaced by the second push is deleted at once, with no enter or exit,
    // since it never entered.
    EXPECT_EQ(deletedScenes(), 1);
    EXPECT_EQ(events(), (Log{"delete dropped"}));

    manager_->update();
    EXPECT_EQ(events(), (Log{"delete dropped", "enter kept", "update kept", "draw kept"}));
    EXPECT_EQ(manager_->size(), 2u);
    EXPECT_EQ(deletedScenes(), 1);
}

TEST_F(SceneManagerTest, FinishedSceneRestsOneFrameThenIsPopped)
{
    manager_->push(std::make_unique<NamedScene>("base"));
    manager_->push(std::make_unique<NamedScene>("dialog", true));
    manager_->update();
    // finish() ran during the first update, so the flag is set already.
    ASSERT_TRUE(manager_->top()->isFinished());
    events().clear();

    // The update that sees the finished scene neither updates nor draws it and only asks for the pop.
    manager_->update();
    EXPECT_EQ(manager_->size(), 2u);
    EXPECT_FALSE(logged("update dialog"));
    EXPECT_FALSE(logged("exit dialog"));

    // This update performs the pop and then updates the base, now on top.
    manager_->update();
    EXPECT_EQ(manager_->size(), 1u);
    EXPECT_TRUE(logged("exit dialog"));
    EXPECT_TRUE(logged("update base"));
}

TEST_F(SceneManagerTest, PopAllClosesTopFirstAndDropsPendingWork)
{
    manager_->push(std::make_unique<NamedScene>("base"));
    manager_->push(std::make_unique<NamedScene>("top"));
    manager_->update();
    manager_->push(std::make_unique<NamedScene>("pending"));
    // Both a pending push and a pending pop exist when popAll runs.
    manager_->requestPop();
    events().clear();

    manager_->popAll();

    // Entered scenes exit and are deleted top first; the pending scene is only deleted, having
    // never entered.
    EXPECT_EQ(events(), (Log{"exit top", "delete top", "exit base", "delete base", "delete pending"}));
    manager_->update();
    // The update after popAll logs nothing, so the pending pop and push were both dropped.
    EXPECT_EQ(events().size(), 5u);
    EXPECT_FALSE(manager_->hasScenes());
}

TEST_F(SceneManagerTest, EachSceneSaysWhetherTheOneBelowDrawsAndUpdatesUnderIt)
{
    struct Case
    {
        const char* name;
        bool drawsBelow;
        bool updatesBelow;
        Log frame;
    };
    // Updates from the top down, drawing from the bottom up, each stopping where a scene keeps the rest out.
    const Case cases[] = {
        {"opaque", false, false, {"update top", "draw top"}},
        {"drawn over", true, false, {"update top", "draw middle", "draw top"}},
        {"run under", false, true, {"update top", "update middle", "draw top"}},
        {"overlay", true, true, {"update top", "update middle", "draw middle", "draw top"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty stack, since the fixture clears only once per test.
        manager_->popAll();
        manager_->push(std::make_unique<NamedScene>("base"));
        // The middle scene keeps the base out, so only the top's rule shows.
        manager_->push(std::make_unique<OverlayScene>("middle", false, false));
        // A push onto a non-empty stack needs its own update to enter, so middle and top enter one
        // update apart.
        manager_->update();
        manager_->push(std::make_unique<OverlayScene>("top", c.drawsBelow, c.updatesBelow));
        manager_->update();
        events().clear();

        // The third update is the first steady frame, with both scenes entered and nothing
        // pending.
        manager_->update();
        EXPECT_EQ(events(), c.frame);
    }
}

TEST_F(SceneManagerTest, AnOverlayOverAnOverlayLetsTheWholeStackRun)
{
    manager_->push(std::make_unique<NamedScene>("base"));
    manager_->push(std::make_unique<OverlayScene>("middle", true, true));
    manager_->update();
    manager_->push(std::make_unique<OverlayScene>("top", true, false));
    manager_->update();
    events().clear();

    manager_->update();
    // The top lets the scenes below draw but not update, so updating stops at top while drawing
    // reaches through middle, which also draws below, down to base.
    EXPECT_EQ(events(), (Log{"update top", "draw base", "draw middle", "draw top"}));
}

TEST_F(SceneManagerTest, PoppingASceneTakesTheScenesOverItAndUncoversTheOneBelow)
{
    manager_->push(std::make_unique<CoveredScene>("base"));
    StackedScene* base = manager_->top();
    manager_->push(std::make_unique<CoveredScene>("game"));
    manager_->update();
    StackedScene* game = manager_->top();
    manager_->push(std::make_unique<OverlayScene>("menu", true, true));
    EXPECT_FALSE(logged("covered game")) << "covered only when the scene over it enters";
    manager_->update();
    // covered is logged in the update where menu enters, not at the push.
    EXPECT_TRUE(logged("covered game"));
    events().clear();

    // The menu asks for its own pop and the game, in the same frame, for its own: both go, top first.
    manager_->requestPop(manager_->top());
    manager_->requestPop(game);
    manager_->update();
    // The base gets onUncovered in the same update that removed both scenes above it, before its
    // own update.
    EXPECT_EQ(events(), (Log{"exit menu", "delete menu", "exit game", "delete game", "uncovered base",
                             "update base", "draw base"}));
    EXPECT_EQ(manager_->top(), base);

    // A scene that is not on the stack asks nothing.
    manager_->requestPop(game);
    manager_->update();
    // The stack keeps its single scene: a request naming a scene no longer on the stack changes
    // nothing.
    EXPECT_EQ(manager_->size(), 1u);
}

TEST_F(SceneManagerTest, TopmostFindsTheHighestSceneOfAKindUnderAnOverlay)
{
    // On an empty stack topmost returns null.
    EXPECT_EQ(manager_->topmost<NamedScene>(), nullptr);
    manager_->push(std::make_unique<CoveredScene>("game"));
    StackedScene* game = manager_->top();
    manager_->push(std::make_unique<OverlayScene>("menu", true, true));
    manager_->update();

    EXPECT_EQ(manager_->topmost<CoveredScene>(), game);
    // topmost<CoveredScene> passes over menu, a NamedScene but not a CoveredScene, and finds game;
    // topmost<NamedScene> stops at menu, the top, since OverlayScene derives from NamedScene.
    EXPECT_EQ(manager_->topmost<NamedScene>(), manager_->top());
}
