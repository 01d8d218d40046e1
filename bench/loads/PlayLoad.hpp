#pragma once

#include "AudioSamples.hpp"
#include "BenchScene.hpp"
#include "FrameSamples.hpp"

#include "game/rounds/SpawnList.hpp"

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>

#include <cstdint>
#include <vector>

class AudioPlayer;
class FaultInjection;
class Player;
class PhysicalScene;

/// The bot that rotmarch-sim --bot runs plays the shipped level at the game's cap of 50 zombies alive. It
/// first plays the game as it comes from round 1, long enough to buy a better gun and open doors; then the
/// round jumps to a late one, whose zombies are stronger, and the level is topped up to the cap before
/// every frame through its spawn points with the round's mix, so that no kill leaves the cap unmet. The
/// player cannot die, so one game runs throughout. Checks that the load is what it claims: the cap met
/// before every measured frame and never exceeded, the bot moving, shooting and killing at the cap, and
/// buying in the game. The game's sound plays throughout, on OpenAL's null device: its work at each frame's
/// end is timed beside the update and must make no heap call.
class PlayLoad
{
public:
    /// The round played: the first past the level's last, whose mix repeats with stronger zombies.
    static constexpr std::uint32_t ROUND = 13;

    PlayLoad(int frames, FaultInjection& faults);

    /// False when a check failed, described on stderr.
    bool run();
    const FrameSamples& samples() const { return samples_; }
    const AudioSamples& audio() const { return audio_; }
    void printActivity() const;

private:
    void jumpToLateRound();
    /// Spawns zombies of the round's mix until target are alive; returns how many the scene holds.
    int topUp(int target);
    /// The planted faults of the game's own state, before and after each frame.
    void plantBefore(int frame);
    void plantAfter(int frame, sf::Vector2f heldAt);
    struct FrameCost
    {
        double updateMs = 0.0;
        std::uint64_t heapCalls = 0;
        double audioMs = 0.0;
        std::uint64_t audioHeapCalls = 0;
        std::uint64_t heapCallsElsewhere = 0;
        std::uint64_t soundsStarted = 0;
    };
    /// One frame of the game fed with the events, with the scene update and the audio layer timed apart.
    FrameCost gameFrame(const std::vector<sf::Event>& events, const AudioPlayer& audio, bool measured);
    /// Counts a measured frame's cap, walking, shots, deaths and purchases.
    void tally(const Player& player, int cap, int aliveBefore, int aliveAfter);
    void remember(const Player& player);
    bool verdict() const;

    int frames_;
    FaultInjection& faults_;
    FrameSamples samples_;
    AudioSamples audio_;
    std::uint64_t audioHeapCallsElsewhere_ = 0;
    PhysicalScene* scene_ = nullptr;
    BenchScene parts_;
    SpawnList mix_;
    float strength_ = 1.0f;
    sf::Vector2f lastPosition_{0.0f, 0.0f};
    std::int32_t lastPoints_ = 0;
    std::int32_t lastClip_ = 0;
    double walked_ = 0.0;
    std::int64_t shots_ = 0;
    std::int64_t removed_ = 0;
    std::int64_t purchases_ = 0;
    std::int64_t leadInPurchases_ = 0;
    std::int64_t pointsSpent_ = 0;
    int framesBelowCap_ = 0;
    int framesAboveCap_ = 0;
};
