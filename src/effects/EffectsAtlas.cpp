/*
 * Builds one texture from the effects pictures listed in ART_PATHS, plus every zombie kind's
 * picture and a white silhouette of it. Each piece points at the AtlasRegion it will fill, in art_
 * or in bodies_. Pieces are trimmed to their non-clear bounds, shelf-packed into a sheet WIDTH
 * pixels wide, and copied in. The sheet is then uploaded twice, smooth and unfiltered. bodyOf
 * later maps a zombie sprite's texture back to its copies.
 */
#include "effects/EffectsAtlas.hpp"

#include "core/Exception.hpp"
#include "core/ImageManager.hpp"
#include "game/data/ZombieRegistry.hpp"

#include <algorithm>

namespace
{
// The order must follow EffectArt, because pathOf and build index this array by its value; the
// static_assert checks only the count.
constexpr const char* ART_PATHS[] = {
    "data/images/effects/blood_drop.png",    "data/images/effects/blood_splat_1.png",
    "data/images/effects/blood_splat_2.png", "data/images/effects/blood_splat_3.png",
    "data/images/effects/blood_pool.png",    "data/images/effects/splinter.png",
    "data/images/effects/dust.png",          "data/images/effects/muzzle_flash.png",
    "data/images/effects/tracer.png",
};
static_assert(std::size(ART_PATHS) == static_cast<std::size_t>(EffectArt::COUNT), "one path per picture");

/// The atlas stays one small texture: a larger effects picture is refused, a larger zombie picture leaves no body.
constexpr unsigned MAX_PICTURE_SIDE = 256;

// Both sides must be at most 256, which also keeps every picture narrower than WIDTH.
bool fits(const sf::Image& picture)
{
    return picture.getSize().x <= MAX_PICTURE_SIDE && picture.getSize().y <= MAX_PICTURE_SIDE;
}

/// White where the picture is, keeping its alpha: drawn over the zombie, it whitens exactly its shape.
sf::Image silhouetteOf(const sf::Image& picture)
{
    sf::Image white;
    const sf::Vector2u size = picture.getSize();
    white.create(size.x, size.y, sf::Color::Transparent);
    for (unsigned y = 0; y < size.y; ++y)
        for (unsigned x = 0; x < size.x; ++x)
            white.setPixel(x, y, sf::Color(255, 255, 255, picture.getPixel(x, y).a));
    return white;
}
} // namespace

const char* EffectsAtlas::pathOf(EffectArt art)
{
    // art must be below COUNT, or the index runs past the array.
    return ART_PATHS[static_cast<std::size_t>(art)];
}

void EffectsAtlas::build()
{
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < art_.size(); ++i)
    {
        Piece piece{sf::Image(), &art_[i], {}};
        // An effects picture that fails to load or is too large stops the build, unlike a zombie
        // picture.
        if (!piece.image.loadFromFile(ART_PATHS[i]) || !fits(piece.image))
            throw Exception(std::string("Could not load resource: ") + ART_PATHS[i]);
        pieces.push_back(std::move(piece));
    }
    // Zombie pieces come after the effects pictures, and pack's stable sort keeps that order among
    // pictures of equal height.
    addZombiePictures(pieces);
    for (Piece& piece : pieces)
        piece.kept = opaqueBounds(piece.image);
    const unsigned height = pack(pieces);

    sf::Image sheet;
    // The sheet starts fully clear, so the padding between pieces stays transparent.
    sheet.create(WIDTH, height, sf::Color::Transparent);
    for (const Piece& piece : pieces)
        sheet.copy(piece.image, static_cast<unsigned>(piece.place->rect.left),
                   static_cast<unsigned>(piece.place->rect.top), piece.kept);
    // The same sheet becomes two textures: the first pass fills smooth_, the second sharp_.
    for (const bool smooth : {true, false})
    {
        auto texture = std::make_unique<sf::Texture>();
        if (!texture->loadFromImage(sheet))
            throw Exception("Could not load resource: the effects' atlas");
        texture->setSmooth(smooth);
        (smooth ? smooth_ : sharp_) = std::move(texture);
    }
}

void EffectsAtlas::addZombiePictures(std::vector<Piece>& pieces)
{
    const auto& kinds = ZombieRegistry::instance()->getZombies();
    // Reserved first: the pieces point into the list.
    bodies_.clear();
    bodies_.reserve(kinds.size());
    for (const auto& [name, info] : kinds)
    {
        const sf::Texture* source = nullptr;
        sf::Image picture;
        try
        {
            // get may throw Exception for a missing picture. That kind is skipped here, so it
            // leaves no body.
            source = ImageManager::instance()->get(info.image)->getTexture();
        }
        catch (const Exception&)
        {
            // The game reports the picture when it makes such a zombie; its body is simply not left.
            continue;
        }
        // The file is loaded again as an image to read its pixels for the copy and the silhouette.
        if (!source || !picture.loadFromFile(info.image) || !fits(picture))
            continue;
        // Kinds sharing one texture share one body, because bodyOf matches on the source pointer
        // alone.
        const bool known = std::any_of(bodies_.begin(), bodies_.end(),
                                       [&](const AtlasBody& body) { return body.source == source; });
        if (known)
            continue;
        bodies_.push_back({source, {}, {}});
        AtlasBody& body = bodies_.back();
        // The silhouette is made before the picture is moved into its piece; swapping these lines
        // would whiten an empty image.
        sf::Image white = silhouetteOf(picture);
        pieces.push_back({std::move(picture), &body.picture, {}});
        pieces.push_back({std::move(white), &body.silhouette, {}});
    }
}

unsigned EffectsAtlas::pack(std::vector<Piece>& pieces)
{
    std::vector<Piece*> order;
    for (Piece& piece : pieces)
        order.push_back(&piece);
    // Tallest first, so each shelf's height is set by its first piece and little height is wasted.
    std::stable_sort(order.begin(), order.end(),
                     [](const Piece* a, const Piece* b) { return a->kept.height > b->kept.height; });
    unsigned x = PADDING;
    unsigned y = PADDING;
    unsigned shelf = 0;
    for (Piece* piece : order)
    {
        const auto width = static_cast<unsigned>(piece->kept.width);
        const auto height = static_cast<unsigned>(piece->kept.height);
        // A new shelf starts only when the piece would pass the right edge and the shelf already
        // holds something. For example, three pieces 200 wide are placed at x = 2 and x = 204, and
        // the third would end at 608 > 512, so it opens a shelf below.
        if (x + width + PADDING > WIDTH && x > PADDING)
        {
            // The next shelf starts below the tallest piece on this one, plus padding.
            y += shelf + PADDING;
            x = PADDING;
            shelf = 0;
        }
        const sf::Vector2u size = piece->image.getSize();
        piece->place->rect =
            sf::IntRect(static_cast<int>(x), static_cast<int>(y), piece->kept.width, piece->kept.height);
        // trim and size let a quad be laid out in the whole picture's pixels while sampling only
        // the kept part.
        piece->place->trim =
            sf::Vector2f(static_cast<float>(piece->kept.left), static_cast<float>(piece->kept.top));
        piece->place->size = sf::Vector2f(static_cast<float>(size.x), static_cast<float>(size.y));
        x += width + PADDING;
        shelf = std::max(shelf, height);
    }
    // Covers the last shelf plus the bottom padding.
    return y + shelf + PADDING;
}

sf::IntRect EffectsAtlas::opaqueBounds(const sf::Image& image)
{
    const sf::Vector2u size = image.getSize();
    unsigned left = size.x;
    unsigned top = size.y;
    unsigned right = 0;
    unsigned bottom = 0;
    // right and bottom are exclusive. For example, non-clear pixels only at (3,5) and (7,9) give
    // {3, 5, 5, 5}.
    for (unsigned y = 0; y < size.y; ++y)
        for (unsigned x = 0; x < size.x; ++x)
            if (image.getPixel(x, y).a > 0)
            {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
    // Any non-clear pixel sets right to at least 1, so 0 here means the picture is wholly clear.
    if (right == 0)
        return {0, 0, 1, 1};
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

const AtlasBody* EffectsAtlas::bodyOf(const sf::Texture* source) const
{
    if (!source)
        return nullptr;
    // A linear search over the bodies, matching by texture pointer.
    for (const AtlasBody& body : bodies_)
        if (body.source == source)
            return &body;
    return nullptr;
}
