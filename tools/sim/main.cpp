#include "core/ErrorExit.hpp"
#include "core/Log.hpp"
#include "core/ImageManager.hpp"
#include "scenes/GameData.hpp"
#include "sim/SimOptions.hpp"
#include "sim/SimRunner.hpp"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // Standard output carries the run log, which scripts read: warnings and errors go beside it.
    logToStandardError();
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
