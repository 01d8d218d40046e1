#include "core/Application.hpp"
#include "core/ErrorExit.hpp"
#include "scenes/TestScene.hpp"

int main(int argc, char** argv)
{
    return runReportingErrors(
        [&]
        {
            Application application(argc, argv);
            application.init(std::make_unique<Scenes::Test::TestScene>());
            application.run();
            application.shutdown();
        });
}
