#pragma once

#include "FrameSamples.hpp"

#include "game/data/LevelRules.hpp"

class FaultInjection;

/// The real game scene with a fixed number of zombies chasing a player who stands still and cannot die:
/// the scene update beside the physics step of the same frames, and heap calls. Up to the game's cap of
/// zombies alive there must be no heap call after warm-up; beyond it Box2D's island solver outgrows its
/// fixed stack arena in the pile round the player and takes memory from the heap every frame.
class StressLoad
{
public:
    /// Full rules play the same scene with the player's full-rules work in every frame.
    StressLoad(int zombies, int frames, FaultInjection& faults, RuleSet rules = RuleSet::CLASSIC);

    /// False when a check failed, described on stderr.
    bool run();
    const FrameSamples& samples() const { return samples_; }

private:
    bool claimsNoHeapCalls() const;

    int zombies_;
    int frames_;
    FaultInjection& faults_;
    RuleSet rules_;
    FrameSamples samples_;
};
