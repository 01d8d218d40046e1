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
        dir = fs::temp_directory_path() / ("rotmarch-images-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        path = (dir / "crate.png").string();
        writeImage(path);
        images->setHeadless(false);
        images->clear();
    }
    void TearDown() override
    {
        images->setHeadless(false);
        images->clear();
        fs::remove_all(dir);
    }

    static void writeImage(const std::string& file)
    {
        sf::Image image;
        image.create(4, 3, sf::Color::Green);
        ASSERT_TRUE(image.saveToFile(file));
    }

    ImageManager* images = ImageManager::instance();
    fs::path dir;
    std::string path;
};
} // namespace

TEST_F(ImageManagerTest, SamePathIsLoadedOnceAndSharedAfterwards)
{
    Picture* first = images->get(path);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getSize(), sf::Vector2u(4, 3));

    // Gone from disk: a second load would fail, so only the cache can answer.
    fs::remove(path);
    EXPECT_EQ(images->get(path), first);
    EXPECT_EQ(images->size(), 1u);
}

TEST_F(ImageManagerTest, DifferentTextsForOneFileAreSeparateEntries)
{
    const std::string samePlace = (dir / "." / "crate.png").string();

    Picture* plain = images->get(path);
    Picture* dotted = images->get(samePlace);

    EXPECT_NE(plain, dotted);
    EXPECT_EQ(images->size(), 2u);
}

TEST_F(ImageManagerTest, FailedLoadThrowsWithThePathAndCachesNothing)
{
    const std::string garbage = (dir / "garbage.png").string();
    std::ofstream(garbage) << "not an image";
    const std::string missing = (dir / "missing.png").string();
    const std::string failing[] = {missing, garbage, dir.string(), ""};

    Picture* loaded = images->get(path);
    for (const std::string& bad : failing)
    {
        try
        {
            images->get(bad);
            ADD_FAILURE() << "no exception for '" << bad << "'";
        }
        catch (const Exception& e)
        {
            EXPECT_EQ(e.getMessage(), "Could not load resource: " + bad);
        }
        EXPECT_EQ(images->size(), 1u) << bad;
    }
    EXPECT_EQ(images->get(path), loaded);

    // The failure was not remembered: once the file exists, the same path loads.
    writeImage(missing);
    EXPECT_NE(images->get(missing), nullptr);
    EXPECT_EQ(images->size(), 2u);
}

TEST_F(ImageManagerTest, HeadlessPicturesHaveTheSizesOfTheTexturesTheGameMakes)
{
    // Every image the game ships, and the fixture, whose sides differ.
    std::vector<std::string> paths = {path};
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator("data/images"))
        if (entry.is_regular_file())
            paths.push_back(entry.path().string());
    ASSERT_GE(paths.size(), 20u) << "run from the repository root, after the images are generated";

    std::map<std::string, sf::Vector2u> textureSizes;
    for (const std::string& image : paths)
    {
        const Picture* picture = images->get(image);
        ASSERT_NE(picture->getTexture(), nullptr) << image;
        EXPECT_EQ(picture->getSize(), picture->getTexture()->getSize()) << image;
        textureSizes[image] = picture->getTexture()->getSize();
    }

    images->setHeadless(true);
    EXPECT_EQ(images->size(), 0u) << "pictures of the other mode were kept";
    for (const std::string& image : paths)
    {
        const Picture* picture = images->get(image);
        EXPECT_EQ(picture->getTexture(), nullptr) << image;
        EXPECT_EQ(picture->getSize(), textureSizes[image]) << image;
    }
    EXPECT_EQ(textureSizes[path], sf::Vector2u(4, 3));

    // Asking for the mode it is in keeps what it has.
    images->setHeadless(true);
    EXPECT_EQ(images->size(), paths.size());
}

TEST_F(ImageManagerTest, BrokenFilesFailAlikeWithAndWithoutTextures)
{
    const std::string truncated = (dir / "truncated.png").string();
    {
        std::ifstream whole(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
        std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    const std::string garbage = (dir / "garbage.png").string();
    std::ofstream(garbage) << "not an image";
    const std::string empty = (dir / "empty.png").string();
    std::ofstream{empty};
    // Decodes, but to no pixels: the game can make no texture of it.
    const std::string noWidth = (dir / "no-width.ppm").string();
    std::ofstream(noWidth, std::ios::binary) << "P6\n0 5\n255\n";
    const std::string failing[] = {(dir / "missing.png").string(), garbage, truncated, empty, noWidth,
                                   dir.string(), ""};

    for (const bool headless : {false, true})
    {
        images->setHeadless(headless);
        for (const std::string& bad : failing)
        {
            try
            {
                images->get(bad);
                ADD_FAILURE() << "no exception for '" << bad << "', headless " << headless;
            }
            catch (const Exception& e)
            {
                EXPECT_EQ(e.getMessage(), "Could not load resource: " + bad) << "headless " << headless;
            }
        }
        EXPECT_EQ(images->size(), 0u) << "headless " << headless;
    }
}
