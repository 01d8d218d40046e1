#include "mapcheck/MapReport.hpp"

#include <algorithm>
#include <ostream>

void MapReport::error(const Place& place, const std::string& message)
{
    findings_.push_back({Severity::ERROR, place, message});
}

void MapReport::warning(const Place& place, const std::string& message)
{
    findings_.push_back({Severity::WARNING, place, message});
}

int MapReport::count(Severity severity) const
{
    return static_cast<int>(std::count_if(findings_.begin(), findings_.end(),
                                          [&](const Finding& f) { return f.severity == severity; }));
}

void MapReport::print(std::ostream& out, const std::string& path) const
{
    for (const Severity severity : {Severity::ERROR, Severity::WARNING})
        for (const Finding& finding : findings_)
        {
            if (finding.severity != severity)
                continue;
            out << path;
            if (finding.place.line > 0)
                out << ':' << finding.place.line;
            out << (severity == Severity::ERROR ? ": error: " : ": warning: ");
            if (!finding.place.id.empty())
                out << '\'' << finding.place.id << "': ";
            out << finding.message << '\n';
        }
    if (!summaryLines_.empty())
        out << "\nSummary of " << path << '\n';
    for (const std::string& line : summaryLines_)
        out << "  " << line << '\n';
    const int errors = count(Severity::ERROR);
    const int warnings = count(Severity::WARNING);
    out << '\n'
        << errors << (errors == 1 ? " error, " : " errors, ") << warnings
        << (warnings == 1 ? " warning: " : " warnings: ")
        << (errors > 0 ? "fix the errors before playing this level" : "the level loads and plays") << '\n';
}
