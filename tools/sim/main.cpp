#include "core/ErrorExit.hpp"
#include "core/ImageManager.hpp"
#include "scenes/GameData.hpp"
#include "sim/SimOptions.hpp"
#include "sim/SimRunner.hpp"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    return runReportingErrors(
        [&]
        {
            const SimOptions options = SimOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
            if (options.help || options.version)
            {
                std::cout << (options.help ? SimOptions::usage() : SimOptions::versionText());
                return;
            }
            GameData::locate();
            // The sim draws nothing, so it runs without a display.
            ImageManager::instance()->setHeadless(true);
            SimRunner(options, std::cout).run();
        });
}
