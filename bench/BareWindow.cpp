// The reference the game's CPU use is measured against: a window of the game's own settings at the game's
// 60 fps cap that clears and draws N full-screen textured layers each frame (0: clears only), and nothing
// else. One byte goes to standard output per presented frame, so that whoever runs it can count frames.
// It runs until it is killed or its window is closed.
//
//   BareWindow [--layers=N]
//
// The layer is the game's grass texture, from the build folder's data/, repeated over the window.

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Event.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace
{
constexpr unsigned WIDTH = 800;
constexpr unsigned HEIGHT = 600;
constexpr unsigned FRAMES_PER_SECOND = 60;
constexpr const char* LAYER_PICTURE = "data/images/textures/grass.png";
constexpr const char* LAYERS_OPTION = "--layers=";

/// The picture repeated over a whole window, in one texture: a layer is then one quad sampled one to one.
bool windowSizedTexture(sf::Texture& texture)
{
    sf::Image tile;
    if (!tile.loadFromFile(LAYER_PICTURE))
        return false;
    sf::Image whole;
    whole.create(WIDTH, HEIGHT);
    for (unsigned y = 0; y < HEIGHT; y += tile.getSize().y)
        for (unsigned x = 0; x < WIDTH; x += tile.getSize().x)
            whole.copy(tile, x, y);
    return texture.loadFromImage(whole);
}
} // namespace

int main(int argc, char** argv)
{
    // Its picture is read from the build folder's data/ beside it, as the measured game reads its own.
    std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    int layers = 1;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strncmp(argv[i], LAYERS_OPTION, std::strlen(LAYERS_OPTION)) != 0)
        {
            std::fprintf(stderr, "usage: BareWindow [--layers=N]\n");
            return 2;
        }
        layers = std::atoi(argv[i] + std::strlen(LAYERS_OPTION));
    }
    sf::RenderWindow window(sf::VideoMode(WIDTH, HEIGHT, 32), "Rotmarch", sf::Style::Resize | sf::Style::Close,
                            sf::ContextSettings(24, 8, 0));
    window.setFramerateLimit(FRAMES_PER_SECOND);
    sf::Texture texture;
    if (layers > 0 && !windowSizedTexture(texture))
    {
        std::fprintf(stderr, "Error: Could not load %s\n", LAYER_PICTURE);
        return 1;
    }
    const sf::Sprite layer(texture);
    const char presented = '.';
    while (window.isOpen())
    {
        sf::Event event;
        while (window.pollEvent(event))
            if (event.type == sf::Event::Closed)
                window.close();
        window.clear();
        for (int i = 0; i < layers; ++i)
            window.draw(layer);
        window.display();
        if (write(STDOUT_FILENO, &presented, 1) != 1)
            return 0;
    }
    return 0;
}
