#include "core/Application.hpp"
#include "core/Exception.hpp"
#include "core/Log.hpp"

#include <exception>

int main(int argc, char** argv)
{
    try
    {
        Application application(argc, argv);
        application.init();
        application.run();
        application.shutdown();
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
