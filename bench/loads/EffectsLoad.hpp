#pragma once

#include <SFML/System/Vector2.hpp>

#include <cstdint>
#include <vector>

class EffectsLayer;
class FaultInjection;
class PhysicalScene;
class Player;
class Zombie;

/// The game's effects at their busiest, drawn in a real window beside the same game with them off. 50 zombies
/// stand in view; the player, who cannot die, fires the light machine gun into them (muzzle flashes, tracers,
/// hit flashes, blood); kills, blows on boards, repairs and blows to the player are told to the effects as
/// the actors tell them; the floor holds as many marks as the effects keep. The effects setting flips every
/// block of frames, so both sides see the same machine. Checks what it claims: the floor full, 50 zombies
/// in view and particles in flight in every frame with effects on, shots fired on both sides, the game
/// neither paused nor drawing nothing in any measured frame, at most three more draw calls than with them
/// off, and no heap call in the frame update (the events and the scene's update) with them on. Drawing's heap
/// calls, which the graphics driver makes, are counted beside.
class EffectsLoad
{
public:
    static constexpr int ZOMBIES = 50;

    EffectsLoad(int frames, FaultInjection& faults);
    /// False when a check failed, described on stderr.
    bool run();
    void print() const;

private:
    struct Side
    {
        std::vector<double> drawMs;
        std::vector<double> drawCpuMs;
        std::vector<double> updateMs;
        unsigned drawCalls = 0;
        std::uint64_t updateHeapCalls = 0;
        int framesWithUpdateHeapCalls = 0;
        std::uint64_t drawHeapCalls = 0;
        double particles = 0.0;
        std::int64_t shots = 0;
        int framesPaused = 0;
        int framesUndrawn = 0;
    };

    void setUp();
    void placeZombies();
    /// One frame of the game: the events of the schedule, the update and the drawing; measured into side
    /// when given.
    void frame(int index, Side* side);
    void raiseEvents(int index);
    void tally(Side& side, double updateMs, double drawMs, double drawCpuMs, unsigned calls,
               std::uint64_t updateHeapCalls, std::uint64_t drawHeapCalls, std::int32_t shots);
    bool verdict() const;

    int frames_;
    FaultInjection& faults_;
    PhysicalScene* scene_ = nullptr;
    Player* player_ = nullptr;
    const EffectsLayer* effects_ = nullptr;
    std::vector<Zombie*> zombies_;
    sf::Vector2f view_;
    Side on_;
    Side off_;
    int framesNotFull_ = 0;
    int framesNotInView_ = 0;
    int framesWithoutParticles_ = 0;
};
