#pragma once

#include "core/Timer.hpp"
#include "objects/Object.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>

#include <string>
#include <string_view>

constexpr float MESSAGE_FADE_TIME = 0.2f;

/// The one prompt line of a scene, centred on (400, 450); fades out unless posted again.
class Message : public Object
{
public:
    Message();

    /// New text, re-centred, fade restarted.
    void show(std::string_view text);
    const sf::Text& getText() const { return text_; }

    /// The message of the running scene, or null until the first prompt.
    static Message* current;

protected:
    void load() override;
    void tick() override;
    void draw() override;
    void unload() override;

private:
    Timer fadeTimer_;
    sf::Text text_;
    std::string shownText_;
};
