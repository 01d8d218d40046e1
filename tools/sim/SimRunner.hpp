#pragma once

#include "autoplay/RunLog.hpp"
#include "sim/SimOptions.hpp"

#include <ostream>
#include <string>
#include <vector>

/// What a finished run reports.
struct SimResult
{
    /// The round, death, stall and use lines, without the last game's tally and the summary (which holds
    /// wall-clock figures).
    std::vector<std::string> log;
    RunTotals totals;
    double seconds = 0.0;
    std::string summary;
    /// The level's pieces the run never used ("coverage ..." lines).
    std::vector<std::string> coverage;
};

/// Runs the real game scene headless for a number of frames, fed by the bot or a script, writing the run
/// log to a stream and optionally recording every injected event.
class SimRunner
{
public:
    SimRunner(SimOptions options, std::ostream& out);

    /// Throws Exception for unreadable inputs or an unwritable recording, as the game does for bad data.
    SimResult run();

private:
    SimOptions options_;
    std::ostream& out_;
};
