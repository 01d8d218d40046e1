#pragma once

#include "objects/Object.hpp"

#include <cstdint>

/// The round being played; advanced by the director, read by the HUD and the game-over notice.
class RoundCounter : public Object
{
public:
    RoundCounter();

    std::uint32_t getRound() const { return round_; }
    void advance() { ++round_; }

    /// The live counter of the running scene, or null.
    static RoundCounter* current;

protected:
    void load() override;
    void unload() override;

private:
    std::uint32_t round_ = 1;
};
