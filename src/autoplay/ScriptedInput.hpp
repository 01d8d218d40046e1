#pragma once

#include "autoplay/InputScript.hpp"
#include "autoplay/InputSource.hpp"

#include <cstddef>

/// Plays back the events of a script or a recording at their frames.
class ScriptedInput : public InputSource
{
public:
    explicit ScriptedInput(InputScript script);

    std::vector<sf::Event> eventsFor(std::int64_t frame) override;

private:
    InputScript script_;
    std::size_t next_ = 0;
};
