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

Log& events()
{
    static Log log;
    return log;
}

bool logged(const std::string& entry)
{
    return std::find(events().begin(), events().end(), entry) != events().end();
}

int& deletedScenes()
{
    static int count = 0;
    return count;
}

/// Draws by logging, so a frame that draws nothing leaves no trace.
class Marker : public Object
{
public:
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
        if (finishOnUpdate_)
            finish();
    }

private:
    std::string name_;
    bool finishOnUpdate_;
};

class SceneManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager->popAll();
        events().clear();
        deletedScenes() = 0;
    }
    void TearDown() override { manager->popAll(); }

    SceneManager* manager = SceneManager::instance();
};
} // namespace

TEST_F(SceneManagerTest, PushOnAnEmptyStackEntersAtOnce)
{
    manager->push(std::make_unique<NamedScene>("first"));

    EXPECT_EQ(events(), (Log{"enter first"}));
    ASSERT_EQ(manager->size(), 1u);
    EXPECT_EQ(manager->top()->getManager(), manager);
}

TEST_F(SceneManagerTest, PushOnTopOfASceneWaitsForTheNextUpdate)
{
    manager->push(std::make_unique<NamedScene>("base"));
    StackedScene* base = manager->top();
    events().clear();

    manager->push(std::make_unique<NamedScene>("menu"));
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(manager->size(), 1u);
    EXPECT_EQ(manager->top(), base);

    manager->update();
    // The new scene runs its first frame in the update that entered it; the one below is idle.
    EXPECT_EQ(events(), (Log{"enter menu", "update menu", "draw menu"}));
    EXPECT_EQ(manager->size(), 2u);
}

TEST_F(SceneManagerTest, PopAndPushInOneFrameReplaceTheTop)
{
    manager->push(std::make_unique<NamedScene>("base"));
    manager->push(std::make_unique<NamedScene>("old"));
    manager->update();
    events().clear();

    manager->requestPop();
    manager->push(std::make_unique<NamedScene>("new"));
    EXPECT_TRUE(events().empty());
    manager->update();

    EXPECT_EQ(events(), (Log{"exit old", "delete old", "enter new", "update new", "draw new"}));
    EXPECT_EQ(manager->size(), 2u);
}

TEST_F(SceneManagerTest, PoppingTheOnlySceneEmptiesTheStackAndDrawsNothing)
{
    manager->push(std::make_unique<NamedScene>("only"));
    events().clear();

    manager->requestPop();
    EXPECT_EQ(manager->size(), 1u);
    manager->update();

    EXPECT_EQ(events(), (Log{"exit only", "delete only"}));
    EXPECT_FALSE(manager->hasScenes());
    EXPECT_EQ(manager->top(), nullptr);

    manager->update();
    EXPECT_EQ(events().size(), 2u);
}

TEST_F(SceneManagerTest, SecondPushBeforeAnUpdateReleasesTheFirstUnentered)
{
    manager->push(std::make_unique<NamedScene>("base"));
    events().clear();

    manager->push(std::make_unique<NamedScene>("dropped"));
    manager->push(std::make_unique<NamedScene>("kept"));
    EXPECT_EQ(deletedScenes(), 1);
    EXPECT_EQ(events(), (Log{"delete dropped"}));

    manager->update();
    EXPECT_EQ(events(), (Log{"delete dropped", "enter kept", "update kept", "draw kept"}));
    EXPECT_EQ(manager->size(), 2u);
    EXPECT_EQ(deletedScenes(), 1);
}

TEST_F(SceneManagerTest, FinishedSceneRestsOneFrameThenIsPopped)
{
    manager->push(std::make_unique<NamedScene>("base"));
    manager->push(std::make_unique<NamedScene>("dialog", true));
    manager->update();
    ASSERT_TRUE(manager->top()->isFinished());
    events().clear();

    // The update that sees the finished scene neither updates nor draws it and only asks for the pop.
    manager->update();
    EXPECT_EQ(manager->size(), 2u);
    EXPECT_FALSE(logged("update dialog"));
    EXPECT_FALSE(logged("exit dialog"));

    manager->update();
    EXPECT_EQ(manager->size(), 1u);
    EXPECT_TRUE(logged("exit dialog"));
    EXPECT_TRUE(logged("update base"));
}

TEST_F(SceneManagerTest, PopAllClosesTopFirstAndDropsPendingWork)
{
    manager->push(std::make_unique<NamedScene>("base"));
    manager->push(std::make_unique<NamedScene>("top"));
    manager->update();
    manager->push(std::make_unique<NamedScene>("pending"));
    manager->requestPop();
    events().clear();

    manager->popAll();

    EXPECT_EQ(events(), (Log{"exit top", "delete top", "exit base", "delete base", "delete pending"}));
    manager->update();
    EXPECT_EQ(events().size(), 5u);
    EXPECT_FALSE(manager->hasScenes());
}
