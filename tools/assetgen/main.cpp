// Rotmarch art generator.
//
// Every sprite and texture the game loads is painted here from code, so the repository carries no binary
// art and a fresh checkout builds the same pictures byte for byte. Shapes are signed distance fields
// (soft 1-px edges), lit as low domes from the upper left; textures are periodic value noise so they tile.
//
// Usage: rotmarch-assetgen <data-dir>          (writes <data-dir>/images/...)
//        rotmarch-assetgen --icons <icon-dir>  (writes the desktop icons in <icon-dir>/<size>/apps/)

#include "art/Bullets.hpp"
#include "art/Door.hpp"
#include "art/Effects.hpp"
#include "art/FarmFloors.hpp"
#include "art/FloorTextures.hpp"
#include "art/Icon.hpp"
#include "art/IndustrialFloors.hpp"
#include "art/Player.hpp"
#include "art/WallTextures.hpp"
#include "art/Weapons.hpp"
#include "art/Zombies.hpp"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace
{

using assetgen::Canvas;

struct Output
{
    const char* path;
    Canvas (*make)();
};

// Weapon and bullet file names follow the weapon names in data/xml/weapons.xml.
const Output OUTPUTS[] = {
    {"player/player.png", assetgen::playerSprite},    {"zombies/walker.png", assetgen::walkerSprite},
    {"zombies/runner.png", assetgen::runnerSprite},   {"zombies/brute.png", assetgen::bruteSprite},
    {"objects/door.png", assetgen::doorSprite},       {"textures/granite.png", assetgen::graniteWall},
    {"textures/bricks.jpg", assetgen::boardedWindow}, {"textures/wood.png", assetgen::woodFloor},
    {"textures/tiles.png", assetgen::tileFloor},      {"textures/concrete.png", assetgen::concreteFloor},
    {"textures/carpet.png", assetgen::carpetFloor},   {"textures/grass.png", assetgen::grassFloor},
    {"weapons/m9.png", assetgen::pistolSprite},       {"weapons/smg.png", assetgen::smgSprite},
    {"weapons/rifle.png", assetgen::rifleSprite},     {"weapons/shotgun.png", assetgen::shotgunSprite},
    {"weapons/lmg.png", assetgen::lmgSprite},         {"bullets/m9.png", assetgen::pistolBullet},
    {"bullets/smg.png", assetgen::smgBullet},         {"bullets/rifle.png", assetgen::rifleBullet},
    {"bullets/shotgun.png", assetgen::shotgunBullet}, {"bullets/lmg.png", assetgen::lmgBullet},
    {"textures/asphalt.png", assetgen::asphaltFloor}, {"textures/steelplate.png", assetgen::steelPlateFloor},
    {"textures/dirt.png", assetgen::dirtFloor},       {"textures/straw.png", assetgen::strawFloor},
    {"textures/flagstone.png", assetgen::flagstoneFloor},
    // Effects; the game's effects layer names the same files.
    {"effects/blood_drop.png", assetgen::bloodDrop},      {"effects/blood_splat_1.png", assetgen::bloodSplat1},
    {"effects/blood_splat_2.png", assetgen::bloodSplat2}, {"effects/blood_splat_3.png", assetgen::bloodSplat3},
    {"effects/blood_pool.png", assetgen::bloodPool},      {"effects/splinter.png", assetgen::splinter},
    {"effects/dust.png", assetgen::dust},                 {"effects/muzzle_flash.png", assetgen::muzzleFlash},
    {"effects/tracer.png", assetgen::tracer},
};

// The sizes of the hicolor theme the desktop picks from.
const int ICON_SIZES[] = {48, 128, 256};
constexpr const char* ICON_NAME = "rotmarch";

void save(const Canvas& canvas, const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());
    if (!canvas.toImage().saveToFile(file.string()))
        throw std::runtime_error("cannot write " + file.string());
}

void writeIcons(const std::filesystem::path& root)
{
    for (int size : ICON_SIZES)
    {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        save(assetgen::iconPicture(size), root / folder / "apps" / (std::string(ICON_NAME) + ".png"));
    }
    const std::filesystem::path svg = root / "scalable" / "apps" / (std::string(ICON_NAME) + ".svg");
    std::filesystem::create_directories(svg.parent_path());
    std::ofstream out(svg, std::ios::binary);
    out << assetgen::iconSvg();
    if (!out.flush())
        throw std::runtime_error("cannot write " + svg.string());
}

} // namespace

int main(int argc, char** argv)
{
    const bool icons = argc == 3 && std::string(argv[1]) == "--icons";
    if (argc != 2 && !icons)
    {
        std::fprintf(stderr, "Error: usage: %s <data-dir> | --icons <icon-dir>\n",
                     argc > 0 ? argv[0] : "rotmarch-assetgen");
        return 2;
    }
    const std::filesystem::path root = std::filesystem::path(argv[1]) / "images";
    try
    {
        if (icons)
        {
            writeIcons(argv[2]);
            std::printf("Wrote the icons to %s\n", argv[2]);
            return 0;
        }
        for (const Output& out : OUTPUTS)
            save(out.make(), root / out.path);
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "Error: %s\n", e.what());
        return 1;
    }
    std::printf("Wrote %zu images to %s\n", std::size(OUTPUTS), root.string().c_str());
    return 0;
}
