#include "core/Exception.hpp"
#include "core/Log.hpp"
#include "sim/SimOptions.hpp"
#include "sim/SimRunner.hpp"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    try
    {
        const SimOptions options = SimOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help)
        {
            std::cout << SimOptions::usage();
            return 0;
        }
        SimRunner(options, std::cout).run();
    }
    catch (const Exception& error)
    {
        logLine("Error: %s", error.getMessage().c_str());
        return -1;
    }
    catch (const std::exception& error)
    {
        logLine("Error: %s", error.what());
        return -1;
    }
    return 0;
}
