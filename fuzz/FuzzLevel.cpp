// Whole levels from arbitrary SVG text: loaded into a real physics scene and played for a second.
#include "FuzzSupport.hpp"
#include "core/Application.hpp"
#include "core/Exception.hpp"
#include "core/SceneManager.hpp"
#include "game/data/WeaponRegistry.hpp"
#include "scenes/TestScene.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Application application(0, nullptr);
    const std::string path = writeInput(data, size, ".svg");
    try
    {
        auto scene = std::make_unique<Scenes::Test::TestScene>();
        scene->setLevelFile(path);
        scene->setWithHud(false);
        application.initHeadless(std::move(scene));
        for (int frame = 0; frame < 60; ++frame)
            application.runFrame();
    }
    catch (const Exception&)
    {
    }
    SceneManager::instance()->popAll();
    return 0;
}
