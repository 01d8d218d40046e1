/*
 * Tests the Picture cache that ImageManager keeps, using image files written to a temporary folder
 * for this process. Each test starts in the textured mode with an empty cache and a green 4 by 3
 * PNG, and leaves the manager the same way before the folder is deleted, because every test
 * reaches the same manager through instance(). The checks cover several behaviours: get caches by
 * the exact path text; a failed load throws an Exception that names the path and caches nothing;
 * and switching to headless mode empties the cache while each picture keeps its size.
 */
#include "core/ImageManager.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
class ImageManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps two runs of the suite at the same time from sharing, or deleting,
        // each other's folder.
        dir_ = fs::temp_directory_path() / ("rotmarch-images-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        path_ = (dir_ / "crate.png").string();
        writeImage(path_);
        // A previous test may have left headless mode on, so the mode is set back first, and clear
        // then empties whatever that mode still held.
        images_->setHeadless(false);
        images_->clear();
    }
    void TearDown() override
    {
        images_->setHeadless(false);
        images_->clear();
        fs::remove_all(dir_);
    }

    static void writeImage(const std::string& file)
    {
        sf::Image image;
        // 4 by 3 rather than square, so a size check can tell width from height.
        image.create(4, 3, sf::Color::Green);
        // ASSERT in a void helper returns only from this helper, so the calling test carries on
        // even if the save failed.
        ASSERT_TRUE(image.saveToFile(file));
    }

    ImageManager* images_ = ImageManager::instance();
    fs::path dir_;
    std::string path_;
};
} // namespace

TEST_F(ImageManagerTest, SamePathIsLoadedOnceAndSharedAfterwards)
{
    Picture* first = images_->get(path_);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getSize(), sf::Vector2u(4, 3));

    // Gone from disk: a second load would fail, so only the cache can answer.
    fs::remove(path_);
    EXPECT_EQ(images_->get(path_), first);
    EXPECT_EQ(images_->size(), 1u);
}

TEST_F(ImageManagerTest, DifferentTextsForOneFileAreSeparateEntries)
{
    // This is the same file reached through a dot component. The cache keys on the string as
    // given, so it loads a second Picture instead of resolving the path.
    const std::string samePlace = (dir_ / "." / "crate.png").string();

    Picture* plain = images_->get(path_);
    Picture* dotted = images_->get(samePlace);

    EXPECT_NE(plain, dotted);
    EXPECT_EQ(images_->size(), 2u);
}

TEST_F(ImageManagerTest, FailedLoadThrowsWithThePathAndCachesNothing)
{
    const std::string garbage = (dir_ / "garbage.png").string();
    std::ofstream(garbage) << "not an image";
    const std::string missing = (dir_ / "missing.png").string();
    // The folder itself and the empty string must fail like the missing and undecodable files.
    // Each one has to throw and leave the single cached entry untouched.
    const std::string failing[] = {missing, garbage, dir_.string(), ""};

    Picture* loaded = images_->get(path_);
    for (const std::string& bad : failing)
    {
        try
        {
            images_->get(bad);
            // Reached only when get returns instead of throwing.
            ADD_FAILURE() << "no exception for '" << bad << "'";
        }
        catch (const Exception& e)
        {
            EXPECT_EQ(e.getMessage(), "Could not load resource: " + bad);
        }
        EXPECT_EQ(images_->size(), 1u) << bad;
    }
    // The entry loaded before the failures is still the same pointer.
    EXPECT_EQ(images_->get(path_), loaded);

    // The failure was not remembered: once the file exists, the same path loads.
    writeImage(missing);
    EXPECT_NE(images_->get(missing), nullptr);
    EXPECT_EQ(images_->size(), 2u);
}

TEST_F(ImageManagerTest, HeadlessPicturesHaveTheSizesOfTheTexturesTheGameMakes)
{
    // Every image the game ships, and the fixture, whose sides differ.
    std::vector<std::string> paths = {path_};
    // The path is relative, so the test depends on the working directory, as the message on the
    // assert below says.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator("data/images"))
        if (entry.is_regular_file())
            paths.push_back(entry.path().string());
    ASSERT_GE(paths.size(), 20u) << "run from the repository root, after the images are generated";

    std::map<std::string, sf::Vector2u> textureSizes;
    for (const std::string& image : paths)
    {
        const Picture* picture = images_->get(image);
        ASSERT_NE(picture->getTexture(), nullptr) << image;
        EXPECT_EQ(picture->getSize(), picture->getTexture()->getSize()) << image;
        textureSizes[image] = picture->getTexture()->getSize();
    }

    // Switching to headless drops every textured Picture. The loop below rebuilds each one without
    // a texture, and its size must equal the texture size recorded above.
    images_->setHeadless(true);
    EXPECT_EQ(images_->size(), 0u) << "pictures of the other mode were kept";
    for (const std::string& image : paths)
    {
        const Picture* picture = images_->get(image);
        EXPECT_EQ(picture->getTexture(), nullptr) << image;
        EXPECT_EQ(picture->getSize(), textureSizes[image]) << image;
    }
    EXPECT_EQ(textureSizes[path_], sf::Vector2u(4, 3));

    // Asking for the mode it is in keeps what it has.
    images_->setHeadless(true);
    // Nothing was cleared, so each headless entry loaded above remains.
    EXPECT_EQ(images_->size(), paths.size());
}

TEST_F(ImageManagerTest, BrokenFilesFailAlikeWithAndWithoutTextures)
{
    const std::string truncated = (dir_ / "truncated.png").string();
    {
        std::ifstream whole(path_, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
        // Half of a valid PNG's bytes: the file starts as a PNG but ends early.
        std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    const std::string garbage = (dir_ / "garbage.png").string();
    std::ofstream(garbage) << "not an image";
    const std::string empty = (dir_ / "empty.png").string();
    std::ofstream{empty};
    // Decodes, but to no pixels: the game can make no texture of it.
    const std::string noWidth = (dir_ / "no-width.ppm").string();
    std::ofstream(noWidth, std::ios::binary) << "P6\n0 5\n255\n";
    const std::string failing[] = {(dir_ / "missing.png").string(), garbage, truncated, empty, noWidth,
                                   dir_.string(), ""};

    // The same files must fail with the same message in both modes. In headless mode no texture is
    // made, yet noWidth must still throw there.
    for (const bool headless : {false, true})
    {
        images_->setHeadless(headless);
        for (const std::string& bad : failing)
        {
            try
            {
                images_->get(bad);
                ADD_FAILURE() << "no exception for '" << bad << "', headless " << headless;
            }
            catch (const Exception& e)
            {
                EXPECT_EQ(e.getMessage(), "Could not load resource: " + bad) << "headless " << headless;
            }
        }
        // No failed load left an entry in either mode.
        EXPECT_EQ(images_->size(), 0u) << "headless " << headless;
    }
}
