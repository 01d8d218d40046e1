/*
 * Tests Scene's object lifecycle as a log of hook calls. addObject loads the object at once.
 * update first removes every dead object in one pass, unloading and then deleting each in list
 * order, then ticks the live objects in list order, including any added during the pass, and ends
 * with onUpdate. draw stably sorts the list by ascending depth, draws every visible object,
 * including ones killed this frame, and leaves that sorted order as the next update order. Pausing
 * limits ticking to objects marked for it. close unloads and deletes everything, then runs onExit.
 */
#include "objects/Scene.hpp"
#include "objects/Object.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Log = std::vector<std::string>;

/// Writes every hook it passes through as "hook name"; tick may run an action on the scene.
class Recorder : public Object
{
public:
    // The log is held by reference and must outlive the recorder, since the destructor writes
    // "delete" into it when the scene frees the object.
    Recorder(const std::string& name, Log& log, int type = OBJECT_TYPE_NONE)
        : Object(name), log_(log), type_(type)
    {
    }
    ~Recorder() override { log_.push_back("delete " + getName()); }

    // The stored type is what countObjectsOfType matches against.
    int getType() const override { return type_; }
    std::function<void()> onTick;

protected:
    void load() override { log_.push_back("load " + getName()); }
    void tick() override
    {
        log_.push_back("tick " + getName());
        if (onTick)
            onTick();
    }
    void draw() override { log_.push_back("draw " + getName()); }
    void unload() override { log_.push_back("unload " + getName()); }

private:
    Log& log_;
    int type_;
};

/// Names of the objects that passed through one hook ("tick", "draw"...), in order.
Log namesLoggedBy(const Log& log, const std::string& hook)
{
    Log names;
    for (const std::string& entry : log)
        if (entry.rfind(hook + " ", 0) == 0)
            names.push_back(entry.substr(hook.size() + 1));
    return names;
}

// Logs its own hooks into the same log as the objects, so scene and object calls can be ordered
// against each other.
class RecordingScene : public Scene
{
public:
    explicit RecordingScene(Log& log) : log_(log) {}
    void onUpdate() override { log_.push_back("onUpdate"); }
    void onExit() override { log_.push_back("onExit"); }

private:
    Log& log_;
};

class SceneTest : public ::testing::Test
{
protected:
    Recorder* add(const std::string& name, int depth = 0)
    {
        auto* object = scene_.addObject(std::make_unique<Recorder>(name, log_));
        object->setDepth(depth);
        return object;
    }

    Log take(const std::string& hook) const { return namesLoggedBy(log_, hook); }

    std::vector<std::string> listedNames() const
    {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < scene_.getObjectCount(); ++i)
            names.push_back(scene_.getObject(i)->getName());
        return names;
    }

    Log log_;
    // Declared after log_, so the log is built first and destroyed last; objects freed by the
    // scene's destruction can still write into it.
    RecordingScene scene_{log_};
};
} // namespace

TEST_F(SceneTest, DeadObjectsAreRemovedTogetherInOnePassWhereverTheyStand)
{
    struct Case
    {
        std::vector<bool> dead;
        Log survivors;
        Log unloaded;
    };
    // Dead objects sit in the middle, at the start, at the end, alternating, or everywhere;
    // survivors keep their order, and the dead are unloaded and deleted in list order.
    const Case cases[] = {
        {{false, true, true, false, false}, {"o0", "o3", "o4"}, {"o1", "o2"}},
        {{true, true, false, false, false}, {"o2", "o3", "o4"}, {"o0", "o1"}},
        {{false, false, false, true, true}, {"o0", "o1", "o2"}, {"o3", "o4"}},
        {{true, false, true, false, true}, {"o1", "o3"}, {"o0", "o2", "o4"}},
        {{true, true, true, true, true}, {}, {"o0", "o1", "o2", "o3", "o4"}},
    };
    for (const Case& c : cases)
    {
        Log log;
        RecordingScene scene(log);
        std::vector<Recorder*> objects;
        for (std::size_t i = 0; i < c.dead.size(); ++i)
            objects.push_back(scene.addObject(std::make_unique<Recorder>("o" + std::to_string(i), log)));
        for (std::size_t i = 0; i < c.dead.size(); ++i)
            objects[i]->setDead(c.dead[i]);
        // Drops the load entries from adding, so only this update's hooks are compared.
        log.clear();

        scene.update();

        Log listed;
        for (std::size_t i = 0; i < scene.getObjectCount(); ++i)
            listed.push_back(scene.getObject(i)->getName());
        EXPECT_EQ(listed, c.survivors);
        EXPECT_EQ(namesLoggedBy(log, "unload"), c.unloaded);
        EXPECT_EQ(namesLoggedBy(log, "delete"), c.unloaded);
        EXPECT_EQ(namesLoggedBy(log, "tick"), c.survivors);
    }
}

TEST_F(SceneTest, RemovedObjectIsUnloadedBeforeDeletionWhileStillInItsScene)
{
    Recorder* doomed = add("doomed");
    add("other");
    Scene* sceneSeenInUnload = nullptr;
    Object* foundInUnload = nullptr;
    // A probe object whose unload reads the scene, as real objects do when they leave.
    class Probe : public Object
    {
    public:
        Probe(Scene*& seen, Object*& found, Log& log) : Object("probe"), seen_(seen), found_(found), log_(log)
        {
        }

    protected:
        void unload() override
        {
            seen_ = getScene();
            found_ = getScene()->findObject("other");
            log_.push_back("unload probe");
        }

    private:
        Scene*& seen_;
        Object*& found_;
        Log& log_;
    };
    auto* probe = scene_.addObject(std::make_unique<Probe>(sceneSeenInUnload, foundInUnload, log_));
    doomed->setDead(true);
    probe->setDead(true);
    log_.clear();

    scene_.update();

    // doomed is fully unloaded and deleted before probe unloads, and "other" is still findable
    // then; probe logs no delete because Probe has no such destructor. Removal comes before any
    // tick, and onUpdate comes last.
    EXPECT_EQ(log_, (Log{"unload doomed", "delete doomed", "unload probe", "tick other", "onUpdate"}));
    EXPECT_EQ(sceneSeenInUnload, &scene_);
    ASSERT_NE(foundInUnload, nullptr);
    EXPECT_EQ(foundInUnload->getName(), "other");
}

TEST_F(SceneTest, ObjectAddedDuringUpdateIsLoadedAtOnceAndUpdatedInTheSamePass)
{
    Recorder* spawner = add("spawner");
    add("last");
    Recorder* child = nullptr;
    // Guarded so the child is added only once; it is loaded inside spawner's tick, appended after
    // "last" and ticked in the same pass.
    spawner->onTick = [&]
    {
        if (!child)
            child = scene_.addObject(std::make_unique<Recorder>("child", log_));
    };
    log_.clear();

    scene_.update();

    EXPECT_EQ(log_, (Log{"tick spawner", "load child", "tick last", "tick child", "onUpdate"}));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->getScene(), &scene_);
    EXPECT_EQ(listedNames(), (Log{"spawner", "last", "child"}));
}

TEST_F(SceneTest, ObjectAddedByTheLastObjectIsStillUpdatedInThatPass)
{
    Recorder* last = add("last");
    bool spawned = false;
    last->onTick = [&]
    {
        if (!spawned)
        {
            spawned = true;
            // late adds "later" during its own tick, and "later" is still ticked, so the pass
            // keeps going until no new objects are added at the end; "later" has no onTick, which
            // ends the chain.
            scene_.addObject(std::make_unique<Recorder>("late", log_))->onTick = [&]
            { scene_.addObject(std::make_unique<Recorder>("later", log_)); };
        }
    };
    log_.clear();

    scene_.update();

    EXPECT_EQ(take("tick"), (Log{"last", "late", "later"}));
}

TEST_F(SceneTest, ObjectKilledBeforeItsTurnIsSkippedButDrawnOnceMore)
{
    Recorder* killer = add("killer");
    Recorder* victim = add("victim");
    Recorder* afterwards = add("afterwards");
    bool killed = false;
    // victim is marked dead before its turn, so it is skipped in the tick but still drawn this
    // frame; both are removed at the start of the next update.
    killer->onTick = [&] { victim->setDead(true); };
    // Killed after its own turn: updated this frame, drawn, then gone.
    afterwards->onTick = [&]
    {
        if (!killed)
            killer->setDead(true);
        // The flag keeps afterwards from killing again on the second update, when killer is
        // already gone.
        killed = true;
    };
    log_.clear();

    scene_.update();
    scene_.draw();

    EXPECT_EQ(take("tick"), (Log{"killer", "afterwards"}));
    EXPECT_EQ(take("draw"), (Log{"killer", "victim", "afterwards"}));

    log_.clear();
    scene_.update();
    scene_.draw();

    EXPECT_EQ(take("unload"), (Log{"killer", "victim"}));
    EXPECT_EQ(take("draw"), (Log{"afterwards"}));
}

TEST_F(SceneTest, PausedSceneUpdatesOnlyObjectsMarkedForItButDrawsAllVisible)
{
    add("frozen");
    add("menu")->setUpdateWhenPaused(true);
    add("hidden")->setVisible(false);
    Recorder* hiddenMenu = add("hiddenMenu");
    hiddenMenu->setVisible(false);
    hiddenMenu->setUpdateWhenPaused(true);
    Recorder* dying = add("dying");
    // The object is killed after pausing, yet the update below still removes it.
    scene_.setPaused(true);
    dying->setDead(true);
    log_.clear();

    scene_.update();
    // Removal does not wait for the pause to end; the scene hook still runs.
    EXPECT_EQ(take("unload"), (Log{"dying"}));
    // Only objects marked with setUpdateWhenPaused tick while paused, even hidden ones; draw then
    // skips the invisible ones whether they ticked or not.
    EXPECT_EQ(take("tick"), (Log{"menu", "hiddenMenu"}));
    EXPECT_EQ(log_.back(), "onUpdate");
    scene_.draw();
    EXPECT_EQ(take("draw"), (Log{"frozen", "menu"}));

    scene_.setPaused(false);
    log_.clear();
    scene_.update();
    EXPECT_EQ(take("tick"), (Log{"frozen", "menu", "hidden", "hiddenMenu"}));
}

TEST_F(SceneTest, CloseUnloadsAndDeletesEveryObjectBeforeOnExit)
{
    add("a");
    // Being dead makes no difference to close: b is unloaded and deleted in list order with the
    // others.
    add("b")->setDead(true);
    add("c");
    log_.clear();

    scene_.close();

    EXPECT_EQ(take("unload"), (Log{"a", "b", "c"}));
    EXPECT_EQ(take("delete"), (Log{"a", "b", "c"}));
    for (const char* name : {"a", "b", "c"})
    {
        // Comparing the two iterators checks that each object's unload comes before its delete in
        // the log.
        const auto unload = std::find(log_.begin(), log_.end(), std::string("unload ") + name);
        const auto del = std::find(log_.begin(), log_.end(), std::string("delete ") + name);
        EXPECT_LT(unload, del) << name;
    }
    EXPECT_EQ(log_.back(), "onExit");
    EXPECT_EQ(scene_.getObjectCount(), 0u);
}

TEST_F(SceneTest, CloseOnAnEmptySceneStillRunsOnExit)
{
    scene_.close();
    EXPECT_EQ(log_, (Log{"onExit"}));
}

TEST_F(SceneTest, CountAndFindSeeDeadObjectsUntilTheyAreRemoved)
{
    scene_.addObject(std::make_unique<Recorder>("z1", log_, OBJECT_TYPE_ZOMBIE));
    Recorder* z2 = scene_.addObject(std::make_unique<Recorder>("z2", log_, OBJECT_TYPE_ZOMBIE));
    scene_.addObject(std::make_unique<Recorder>("door", log_, OBJECT_TYPE_DOOR));
    z2->setDead(true);

    // Dead z2 is still counted and found until an update removes it.
    EXPECT_EQ(scene_.countObjectsOfType(OBJECT_TYPE_ZOMBIE), 2);
    EXPECT_EQ(scene_.countObjectsOfType(OBJECT_TYPE_DOOR), 1);
    EXPECT_EQ(scene_.countObjectsOfType(OBJECT_TYPE_BULLET), 0);
    EXPECT_EQ(scene_.findObject("z2"), z2);

    scene_.update();

    EXPECT_EQ(scene_.countObjectsOfType(OBJECT_TYPE_ZOMBIE), 1);
    EXPECT_EQ(scene_.findObject("z2"), nullptr);
    EXPECT_EQ(scene_.findObject("nobody"), nullptr);
}

TEST_F(SceneTest, DepthOrderIsStableFrameAfterFrame)
{
    // Long enough lists that a non-stable sort would visibly reorder equals.
    struct Case
    {
        const char* what;
        std::function<int(int)> depthOf;
    };
    const Case cases[] = {
        {"all equal", [](int) { return 3; }},
        {"few distinct depths", [](int i) { return (i * 7) % 5 - 2; }},
        {"descending runs", [](int i) { return 10 - i / 4; }},
    };
    for (const Case& c : cases)
    {
        Log log;
        RecordingScene scene(log);
        std::vector<std::pair<int, std::string>> expected;
        for (int i = 0; i < 40; ++i)
        {
            const std::string name = "o" + std::to_string(i);
            scene.addObject(std::make_unique<Recorder>(name, log))->setDepth(c.depthOf(i));
            expected.emplace_back(c.depthOf(i), name);
        }
        // The expectation is a stable sort on depth alone, so equal depths keep their insertion
        // order.
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        Log expectedNames;
        for (const auto& entry : expected)
            expectedNames.push_back(entry.second);

        // Three frames, each an update then a draw, because draw rewrites the list order, and
        // repeated sorting must not drift equal objects.
        for (int frame = 0; frame < 3; ++frame)
        {
            log.clear();
            scene.update();
            scene.draw();
            EXPECT_EQ(namesLoggedBy(log, "draw"), expectedNames) << c.what << ", frame " << frame;
        }
    }
}

TEST_F(SceneTest, MixedDepthsDrawAscendingAndStableAcrossDepthChanges)
{
    add("a", 5);
    add("b", 1);
    add("c", 5);
    add("d", -2);
    add("e", 1);
    scene_.draw();
    // d at -2, then b and e at 1 in insertion order, then a and c at 5.
    EXPECT_EQ(take("draw"), (Log{"d", "b", "e", "a", "c"}));

    // Equal depths keep their current list order, so the object stays behind the earlier equals.
    log_.clear();
    // The list is now d, b, e, a, c; a drops to depth 1 but stays after b and e because it already
    // comes after them.
    scene_.findObject("a")->setDepth(1);
    scene_.draw();
    EXPECT_EQ(take("draw"), (Log{"d", "b", "e", "a", "c"}));

    log_.clear();
    // c moves to -2 and lands after d, the earlier equal.
    scene_.findObject("c")->setDepth(-2);
    scene_.draw();
    EXPECT_EQ(take("draw"), (Log{"d", "c", "b", "e", "a"}));
}

TEST_F(SceneTest, DrawOrderBecomesTheNextUpdateOrder)
{
    add("top", 10);
    add("floor", -10);
    add("middle", 0);
    scene_.update();
    // Before any draw, ticks follow insertion order whatever the depths.
    EXPECT_EQ(take("tick"), (Log{"top", "floor", "middle"}));

    scene_.draw();
    EXPECT_EQ(listedNames(), (Log{"floor", "middle", "top"}));
    log_.clear();
    scene_.update();
    EXPECT_EQ(take("tick"), (Log{"floor", "middle", "top"}));
}
