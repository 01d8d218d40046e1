#include "audio/AudioPlayer.hpp"
#include "core/Application.hpp"
#include "core/ErrorExit.hpp"
#include "core/SoundEvents.hpp"
#include "scenes/TestScene.hpp"

int main(int argc, char** argv)
{
    return runReportingErrors(
        [&]
        {
            Application application(argc, argv);
            AudioPlayer audio;
            SoundEvents::instance()->setSink(&audio);
            application.init(std::make_unique<Scenes::Test::TestScene>());
            application.run();
            application.shutdown();
        });
}
