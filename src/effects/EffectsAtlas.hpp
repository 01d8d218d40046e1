#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

/// The effects' pictures, made by the art tool.
enum class EffectArt : std::uint8_t
{
    BLOOD_DROP,
    BLOOD_SPLAT_1,
    BLOOD_SPLAT_2,
    BLOOD_SPLAT_3,
    BLOOD_POOL,
    SPLINTER,
    DUST,
    MUZZLE_FLASH,
    TRACER,
    COUNT,
};

/// One picture in the atlas, its clear border cut away so that drawing it fills no more pixels than it
/// shows. Quads are laid out in the whole picture's pixels.
struct AtlasRegion
{
    /// What is kept of the picture, in the atlas.
    sf::IntRect rect;
    /// Where the kept part lies in the picture.
    sf::Vector2f trim;
    /// The whole picture's size.
    sf::Vector2f size;
};

/// A zombie picture copied into the atlas: as it is, for a body, and as a white silhouette, for a hit flash.
struct AtlasBody
{
    /// The picture's own texture, by which a zombie's sprite is recognised.
    const sf::Texture* source = nullptr;
    AtlasRegion picture;
    AtlasRegion silhouette;
};

/// Every picture the effects draw in one texture, so that all the effects of a depth are one draw call.
class EffectsAtlas
{
public:
    /// Wide enough for the largest picture it takes.
    static constexpr unsigned WIDTH = 512;
    /// Clear pixels between pictures, so that smoothing never bleeds one into the next.
    static constexpr unsigned PADDING = 2;

    static const char* pathOf(EffectArt art);

    /// Packs the effects' pictures and every zombie kind's picture and makes the texture; throws Exception
    /// naming an effects picture that cannot be read. A zombie picture that cannot be read has no body.
    void build();
    bool isBuilt() const { return smooth_ != nullptr; }
    /// The atlas filtered between texels, for what moves and turns over the world.
    const sf::Texture* smoothTexture() const { return smooth_.get(); }
    /// The same texels unfiltered, as the floor is drawn: what lies on it costs the software renderer a
    /// quarter of the texel reads.
    const sf::Texture* sharpTexture() const { return sharp_.get(); }

    const AtlasRegion& region(EffectArt art) const { return art_[static_cast<std::size_t>(art)]; }
    /// The atlas copy of a zombie picture, or null for a texture the atlas does not hold.
    const AtlasBody* bodyOf(const sf::Texture* source) const;

private:
    struct Piece
    {
        sf::Image image;
        AtlasRegion* place;
        /// The part of the image with anything in it.
        sf::IntRect kept;
    };

    void addZombiePictures(std::vector<Piece>& pieces);
    /// The smallest rectangle holding every pixel that is not fully clear; a clear picture keeps one pixel.
    static sf::IntRect opaqueBounds(const sf::Image& image);
    /// Shelves of pictures, tallest first; returns the height used.
    static unsigned pack(std::vector<Piece>& pieces);

    std::unique_ptr<sf::Texture> smooth_;
    std::unique_ptr<sf::Texture> sharp_;
    std::array<AtlasRegion, static_cast<std::size_t>(EffectArt::COUNT)> art_{};
    std::vector<AtlasBody> bodies_;
};
