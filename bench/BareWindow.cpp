// The reference the game's CPU use is measured against: a window of the game's own settings at the game's
// 60 fps cap that clears and draws N full-screen textured layers each frame (0: clears only) and, given a
// sprites file, the sprites it lists over them in one draw call, and nothing else. One byte goes to standard
// output per presented frame, so that whoever runs it can count frames. It runs until it is killed or its
// window is closed.
//
//   BareWindow [--layers=N] [--sprites=FILE]
//
// A sprites file, as GameBench's CPU load writes it: a line with a texture's picture file and 1 when it is
// smoothed (0 when not), then one line per sprite: its four corners on screen, each as x y u v (texture
// coordinates in texels), and its colour as r g b a.
//
// The layer is the game's grass texture, from the build folder's data/, repeated over the window.

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <SFML/Window/Event.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
constexpr unsigned WIDTH = 800;
constexpr unsigned HEIGHT = 600;
constexpr unsigned FRAMES_PER_SECOND = 60;
constexpr const char* LAYER_PICTURE = "data/images/textures/grass.png";
constexpr const char* LAYERS_OPTION = "--layers=";
constexpr const char* SPRITES_OPTION = "--sprites=";
constexpr int QUAD_CORNERS = 4;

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

/// The sprites of the file as quads over their texture; false when the file cannot be read whole.
bool readSprites(const std::string& path, sf::Texture& texture, sf::VertexArray& quads)
{
    std::ifstream in(path);
    std::string picture;
    int smooth = 0;
    if (!(in >> picture >> smooth) || !texture.loadFromFile(picture))
        return false;
    texture.setSmooth(smooth != 0);
    quads.setPrimitiveType(sf::Quads);
    for (;;)
    {
        sf::Vertex corners[QUAD_CORNERS];
        for (sf::Vertex& corner : corners)
            in >> corner.position.x >> corner.position.y >> corner.texCoords.x >> corner.texCoords.y;
        int r = 0, g = 0, b = 0, a = 0;
        if (!(in >> r >> g >> b >> a))
            return in.eof() && quads.getVertexCount() > 0;
        for (sf::Vertex& corner : corners)
        {
            corner.color = sf::Color(static_cast<sf::Uint8>(r), static_cast<sf::Uint8>(g),
                                     static_cast<sf::Uint8>(b), static_cast<sf::Uint8>(a));
            quads.append(corner);
        }
    }
}
} // namespace

int main(int argc, char** argv)
{
    // Its picture is read from the build folder's data/ beside it, as the measured game reads its own.
    std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    int layers = 1;
    std::string sprites;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strncmp(argv[i], LAYERS_OPTION, std::strlen(LAYERS_OPTION)) == 0)
            layers = std::atoi(argv[i] + std::strlen(LAYERS_OPTION));
        else if (std::strncmp(argv[i], SPRITES_OPTION, std::strlen(SPRITES_OPTION)) == 0)
            sprites = argv[i] + std::strlen(SPRITES_OPTION);
        else
        {
            std::fprintf(stderr, "usage: BareWindow [--layers=N] [--sprites=FILE]\n");
            return 2;
        }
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
    sf::Texture spriteTexture;
    sf::VertexArray quads;
    if (!sprites.empty() && !readSprites(sprites, spriteTexture, quads))
    {
        std::fprintf(stderr, "Error: Could not read the sprites of %s\n", sprites.c_str());
        return 1;
    }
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
        if (quads.getVertexCount() > 0)
            window.draw(quads, &spriteTexture);
        window.display();
        if (write(STDOUT_FILENO, &presented, 1) != 1)
            return 0;
    }
    return 0;
}
