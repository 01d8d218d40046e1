#include "core/Application.hpp"
#include "core/ErrorExit.hpp"
#include "scenes/DisplayController.hpp"
#include "scenes/TestScene.hpp"

int main(int argc, char** argv)
{
    return runReportingErrors(
        [&]
        {
            Application application(argc, argv);
            // Before init: the window opens in the mode the settings ask for.
            DisplayController display;
            application.addFrameHook(&display);
            application.init(std::make_unique<Scenes::Test::TestScene>());
            application.run();
            application.shutdown();
        });
}
