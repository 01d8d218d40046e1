/*
 * Turns a thrown Exception or standard exception into one logged line and -1; other thrown types
 * are not caught here.
 */
#include "core/ErrorExit.hpp"

#include "core/Exception.hpp"
#include "core/Log.hpp"

#include <exception>

int runReportingErrors(const std::function<void()>& body)
{
    try
    {
        body();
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
