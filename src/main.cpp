#include "core/Application.hpp"
#include "core/ErrorExit.hpp"

int main(int argc, char** argv)
{
    return runReportingErrors(
        [&]
        {
            Application application(argc, argv);
            application.init();
            application.run();
            application.shutdown();
        });
}
