/*
 * Tests the game-over notice's staged fade-in and the wording of its text. The title, the rounds
 * line, the hint and an optional record line each fade to alpha 254 over 61 updates, in that
 * order, with pauses between them. A notice is added to a sandbox scene, and the harness is
 * stepped while the stage and the text alphas are read back. stageRuns folds the stage seen after
 * each update into runs, so the stage lengths can be compared as one list.
 */
#include "hud/GameOverNotice.hpp"
#include "support/GameHarness.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
// A stretch of consecutive updates that all left the notice in one stage; firstUpdate is the
// 1-based update at which that stage was first seen.
struct StageRun
{
    std::uint32_t stage;
    int firstUpdate;
    int length;
};

/// Stage after each update, as runs of equal stages; update numbers start at 1.
std::vector<StageRun> stageRuns(GameHarness& harness, const GameOverNotice& notice, int updates)
{
    std::vector<StageRun> runs;
    for (int update = 1; update <= updates; ++update)
    {
        harness.frame();
        // An unchanged stage lengthens the last run, and a new stage starts a run; stages 1,1,2
        // give runs {1,1,2} and {2,3,1}.
        if (!runs.empty() && runs.back().stage == notice.getStage())
            ++runs.back().length;
        else
            runs.push_back({notice.getStage(), update, 1});
    }
    return runs;
}

// The fade works on the alpha of the text's fill colour, so that is what the tests read.
sf::Uint8 alphaOf(const sf::Text& text)
{
    return text.getFillColor().a;
}
} // namespace

TEST(GameOverNoticeFadeTest, LinesFadeInOneAfterAnotherInStagesOfFixedLength)
{
    GameHarness harness;
    SandboxScene* scene = harness.startSandbox();
    const GameOverNotice* notice = scene->addObject(std::make_unique<GameOverNotice>());
    // Before its first update the notice is in stage 0 and its title is invisible.
    EXPECT_EQ(notice->getStage(), 0u);
    EXPECT_EQ(alphaOf(notice->getTitle()), 0);

    // 152 = 61 + 30 + 61, exactly the updates the first three stages take, so the last run must
    // end as stage 3 ends.
    const std::vector<StageRun> runs = stageRuns(harness, *notice, 152);
    // Title in stage 1, a pause, the rounds line in stage 3.
    const std::vector<int> lengths = {61, 30, 61};
    ASSERT_EQ(runs.size(), lengths.size());
    int first = 1;
    // Runs must be stages 1, 2 and 3 in order, starting at updates 1, 62 and 92.
    for (std::size_t i = 0; i < runs.size(); ++i)
    {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(runs[i].stage, i + 1);
        EXPECT_EQ(runs[i].firstUpdate, first);
        EXPECT_EQ(runs[i].length, lengths[i]);
        first += lengths[i];
    }
    // A fully faded line stops at 254, not 255.
    EXPECT_EQ(alphaOf(notice->getTitle()), 254);
    EXPECT_EQ(alphaOf(notice->getRoundsText()), 254);
    EXPECT_EQ(alphaOf(notice->getHint()), 0);

    // A pause of 91 updates, then the hint from the 244th update on for 61.
    harness.frame(91);
    // After 152 + 91 = 243 updates the notice is in stage 4; the 244th update enters stage 5, the
    // hint's fade, with the hint still at 0.
    EXPECT_EQ(notice->getStage(), 4u);
    harness.frame();
    EXPECT_EQ(notice->getStage(), 5u);
    EXPECT_EQ(alphaOf(notice->getHint()), 0);
    // Thirty updates into the 61-update fade the hint is about half in, so only a band is checked.
    harness.frame(30);
    EXPECT_GT(alphaOf(notice->getHint()), 100);
    EXPECT_LT(alphaOf(notice->getHint()), 160);
    harness.frame(30);
    // Stage 5 spans updates 244 to 304; the 305th moves past it with all three lines at 254.
    EXPECT_EQ(notice->getStage(), 5u);
    harness.frame();
    EXPECT_GT(notice->getStage(), 5u);
    EXPECT_EQ(alphaOf(notice->getTitle()), 254);
    EXPECT_EQ(alphaOf(notice->getRoundsText()), 254);
    EXPECT_EQ(alphaOf(notice->getHint()), 254);

    // Later stages have no length: the lines stay as they are.
    harness.frame(120);
    EXPECT_EQ(alphaOf(notice->getHint()), 254);
}

TEST(GameOverNoticeFadeTest, SurvivalTextCountsRoundsInTheSingularOnlyForOne)
{
    // Only exactly 1 takes the singular; 0 takes the plural, and UINT32_MAX must print as an
    // unsigned number.
    EXPECT_EQ(GameOverNotice::survivalText(1), "You Survived 1 Round");
    EXPECT_EQ(GameOverNotice::survivalText(2), "You Survived 2 Rounds");
    EXPECT_EQ(GameOverNotice::survivalText(0), "You Survived 0 Rounds");
    EXPECT_EQ(GameOverNotice::survivalText(21), "You Survived 21 Rounds");
    EXPECT_EQ(GameOverNotice::survivalText(UINT32_MAX), "You Survived 4294967295 Rounds");
}

TEST(GameOverNoticeFadeTest, RecordLineFadesInOnlyAfterTheOtherThree)
{
    GameHarness harness;
    SandboxScene* scene = harness.startSandbox();
    GameOverNotice* notice = scene->addObject(std::make_unique<GameOverNotice>());
    // The record line is set before any update, with the plain best-round wording.
    notice->setRecordLine(GameOverNotice::recordText(7, false));
    EXPECT_EQ(notice->getRecordLine().getString().toAnsiString(), "Best: Round 7");
    // The hint is fully in at the 305th update.
    harness.frame(305);
    EXPECT_EQ(alphaOf(notice->getHint()), 254);
    // The record line has not begun: its fade starts only after the hint's has finished.
    EXPECT_EQ(alphaOf(notice->getRecordLine()), 0);
    // Thirty updates in it is about half in; 61 finish it, and 60 more keep it there.
    harness.frame(30);
    EXPECT_GT(alphaOf(notice->getRecordLine()), 100);
    EXPECT_LT(alphaOf(notice->getRecordLine()), 160);
    harness.frame(31);
    EXPECT_GE(alphaOf(notice->getRecordLine()), 254);
    harness.frame(60);
    EXPECT_GE(alphaOf(notice->getRecordLine()), 254);

    // A line set before the notice is in its scene shows as well; without one there is none.
    GameOverNotice early;
    // recordText with true gives the new-best wording, set here on a notice that is in no scene.
    early.setRecordLine(GameOverNotice::recordText(3, true));
    EXPECT_EQ(early.getRecordLine().getString().toAnsiString(), "New best!");
    const GameOverNotice* plain = scene->addObject(std::make_unique<GameOverNotice>());
    harness.frame(400);
    // A notice never given a record line keeps an empty one, even after every stage has run.
    EXPECT_TRUE(plain->getRecordLine().getString().isEmpty());
}
