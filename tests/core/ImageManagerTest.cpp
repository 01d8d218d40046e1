#include "core/ImageManager.hpp"

#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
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
        images->clear();
    }
    void TearDown() override
    {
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
