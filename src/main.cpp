#include "core/Application.hpp"
#include "core/ErrorExit.hpp"
#include "scenes/GameData.hpp"
#include "scenes/TestScene.hpp"

int main(int argc, char** argv)
{
    return runReportingErrors(
        [&]
        {
            // Before the window opens: without data the game says where it looked, and nothing flashes up.
            GameData::locate();
            Application application(argc, argv);
            application.init(std::make_unique<Scenes::Test::TestScene>());
            application.run();
            application.shutdown();
        });
}
