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

/// A zombie picture copied into the atlas: as it is, for a body, and as a white silhouette, for a hit flash.
struct AtlasBody
{
    /// The picture's own texture, by which a zombie's sprite is recognised.
    const sf::Texture* source = nullptr;
    sf::IntRect picture;
    sf::IntRect silhouette;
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
    bool isBuilt() const { return texture_ != nullptr; }
    const sf::Texture* texture() const { return texture_.get(); }

    const sf::IntRect& region(EffectArt art) const { return art_[static_cast<std::size_t>(art)]; }
    /// The atlas copy of a zombie picture, or null for a texture the atlas does not hold.
    const AtlasBody* bodyOf(const sf::Texture* source) const;

private:
    struct Piece
    {
        sf::Image image;
        sf::IntRect* place;
    };

    void addZombiePictures(std::vector<Piece>& pieces);
    /// Shelves of pictures, tallest first; returns the height used.
    static unsigned pack(std::vector<Piece>& pieces);

    std::unique_ptr<sf::Texture> texture_;
    std::array<sf::IntRect, static_cast<std::size_t>(EffectArt::COUNT)> art_{};
    std::vector<AtlasBody> bodies_;
};
