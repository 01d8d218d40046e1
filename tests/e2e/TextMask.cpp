// Draws one line of white text as the HUD draws it, alone on a black 800 by 600 frame, and writes the
// frame as a PNG: the reference the end-to-end checks hold the game's screen against to read exact texts.
//   rotmarch-e2e-textmask OUT.png FONT SIZE X Y TEXT
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 7)
    {
        std::cerr << "usage: rotmarch-e2e-textmask OUT.png FONT SIZE X Y TEXT\n";
        return 2;
    }
    sf::Font font;
    if (!font.loadFromFile(argv[2]))
        return 1;
    sf::Text text(sf::String(argv[6]), font, static_cast<unsigned>(std::atoi(argv[3])));
    text.setPosition(static_cast<float>(std::atof(argv[4])), static_cast<float>(std::atof(argv[5])));
    text.setFillColor(sf::Color::White);
    sf::RenderTexture frame;
    if (!frame.create(800, 600))
        return 1;
    frame.clear(sf::Color::Black);
    frame.draw(text);
    frame.display();
    return frame.getTexture().copyToImage().saveToFile(argv[1]) ? 0 : 1;
}
