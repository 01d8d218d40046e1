#include "game/rounds/PowerUpDrops.hpp"

#include <algorithm>
#include <utility>

namespace
{
/// The drops' stream number: apart from every other stream drawn from the game's seed.
constexpr std::uint32_t DROP_STREAM = 0x70d5u;
} // namespace

PowerUpDrops::PowerUpDrops(const DropRules& rules, std::uint32_t seed)
    : rules_(rules), random_(seed, DROP_STREAM), nextThreshold_(std::max<std::int64_t>(rules.pointsStep, 1))
{
    bag_.reserve(static_cast<std::size_t>(PowerUpKind::COUNT));
}

std::optional<PowerUpKind> PowerUpDrops::onKill(std::int64_t pointsEarned, bool windowsDown)
{
    // The chance is drawn at every kill, capped or not, so that the cap does not shift later draws.
    const bool lucky = random_.unit() < rules_.chancePerKill;
    bool earned = false;
    if (rules_.pointsStep > 0 && pointsEarned >= nextThreshold_)
    {
        earned = true;
        // Points earned in one large step count for one drop.
        while (nextThreshold_ <= pointsEarned)
            nextThreshold_ += rules_.pointsStep;
    }
    if ((!lucky && !earned) || droppedThisRound_ >= rules_.maxPerRound)
        return std::nullopt;
    ++droppedThisRound_;
    return draw(windowsDown);
}

PowerUpKind PowerUpDrops::draw(bool windowsDown)
{
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        for (auto it = bag_.begin(); it != bag_.end(); ++it)
            if (*it != PowerUpKind::CARPENTER || windowsDown)
            {
                const PowerUpKind kind = *it;
                bag_.erase(it);
                return kind;
            }
        refill();
    }
    return PowerUpKind::MAX_AMMO;
}

void PowerUpDrops::refill()
{
    // A carpenter still waiting stays; the others join it, shuffled by Fisher and Yates.
    const bool carpenterWaiting = !bag_.empty();
    bag_.clear();
    for (int kind = 0; kind < static_cast<int>(PowerUpKind::COUNT); ++kind)
        if (static_cast<PowerUpKind>(kind) != PowerUpKind::CARPENTER || !carpenterWaiting)
            bag_.push_back(static_cast<PowerUpKind>(kind));
    if (carpenterWaiting)
        bag_.push_back(PowerUpKind::CARPENTER);
    for (int i = static_cast<int>(bag_.size()) - 1; i > 0; --i)
        std::swap(bag_[static_cast<std::size_t>(i)], bag_[static_cast<std::size_t>(random_.below(i + 1))]);
}
