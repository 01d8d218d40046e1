/*
 * Reads the bench's fault option from the command line and then answers, once, whether a check
 * should plant the chosen fault now. parse takes the kind from the KINDS table and strips the
 * option from the arguments, so the rest of the bench never sees it. plantNow then returns true
 * for the first call that asks for that kind.
 */
#include "FaultInjection.hpp"

#include <cstring>

namespace
{
constexpr const char* OPTION = "--inject-fault=";

struct Named
{
    const char* name;
    FaultInjection::Kind kind;
};

// The names the option accepts; usage lists the same names in the same order.
constexpr Named KINDS[] = {{"reach", FaultInjection::REACH},
                           {"step", FaultInjection::STEP},
                           {"cost", FaultInjection::COST},
                           {"allocation", FaultInjection::ALLOCATION},
                           {"alive", FaultInjection::ALIVE},
                           {"overdraw", FaultInjection::OVERDRAW},
                           {"slow-start", FaultInjection::SLOW_START},
                           {"child-status", FaultInjection::CHILD_STATUS},
                           {"end-early", FaultInjection::END_EARLY},
                           {"paused", FaultInjection::PAUSED},
                           {"blank", FaultInjection::BLANK},
                           {"out-of-view", FaultInjection::OUT_OF_VIEW},
                           {"draw-calls", FaultInjection::DRAW_CALLS},
                           {"floor", FaultInjection::FLOOR},
                           {"no-shots", FaultInjection::NO_SHOTS},
                           {"no-particles", FaultInjection::NO_PARTICLES},
                           {"stand-still", FaultInjection::STAND_STILL},
                           {"empty-gun", FaultInjection::EMPTY_GUN},
                           {"broke", FaultInjection::BROKE},
                           {"muted", FaultInjection::MUTED},
                           {"slow-audio", FaultInjection::SLOW_AUDIO}};
} // namespace

bool FaultInjection::parse(int& argc, char** argv)
{
    const std::size_t length = std::strlen(OPTION);
    // argv[0] stays, and the remaining arguments move down in order over each removed option.
    int kept = 1;
    bool known = true;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strncmp(argv[i], OPTION, length) != 0)
        {
            argv[kept++] = argv[i];
            continue;
        }
        // Each fault option resets the verdict, so the result reflects the last one: an unknown
        // name followed by a known one still returns true, and an unknown name leaves kind_ as it
        // was.
        known = false;
        for (const Named& named : KINDS)
            if (std::strcmp(argv[i] + length, named.name) == 0)
            {
                kind_ = named.kind;
                known = true;
            }
    }
    argc = kept;
    return known;
}

bool FaultInjection::plantNow(Kind kind)
{
    // Once planted_ is set, every later call returns false, whatever kind it asks for.
    if (kind != kind_ || planted_)
        return false;
    planted_ = true;
    return true;
}

const char* FaultInjection::usage()
{
    return "--inject-fault=KIND plants one fault to show the checks fail, KIND one of\n"
           "                 reach step cost allocation alive overdraw slow-start child-status end-early\n"
           "                 paused blank out-of-view draw-calls floor no-shots no-particles stand-still\n"
           "                 empty-gun broke muted slow-audio";
}
