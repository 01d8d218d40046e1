/*
 * Collects the findings and summary lines for one map and writes them out as a report. add looks
 * up each check's severity in CheckList. It either keeps the finding or, when holdBack named the
 * check, records only the check so that heldBack can count it. holdBack therefore has to be called
 * before the add calls it should affect. addFirst ignores the held set and puts its finding at the
 * front. print walks the kept findings once per severity, so within a severity they keep the order
 * they were added.
 */
#include "mapcheck/MapReport.hpp"

#include <algorithm>
#include <ostream>

namespace
{
const char* label(Severity severity)
{
    switch (severity)
    {
    case Severity::ERROR:
        return "error";
    case Severity::WARNING:
        return "warning";
    case Severity::NOTE:
        return "note";
    }
    // Reached only for a severity outside the three cases; the empty label keeps the line
    // printable.
    return "";
}

std::string counted(int count, const std::string& word)
{
    // Plural by a bare "s": counted(1, "error") gives "1 error", counted(0, "note") gives "0
    // notes".
    return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}
} // namespace

void MapReport::add(Check check, const Place& place, const std::string& message)
{
    const Severity severity = CheckList::of(check).severity;
    // A held finding keeps no place or message, only its check, one entry per call, so repeated
    // findings are each counted.
    if (heldChecks_.count(check))
    {
        held_.push_back(check);
        return;
    }
    findings_.push_back({check, severity, place, message});
}

void MapReport::addFirst(Check check, const Place& place, const std::string& message)
{
    findings_.insert(findings_.begin(), {check, CheckList::of(check).severity, place, message});
}

int MapReport::heldBack(Severity severity) const
{
    return static_cast<int>(std::count_if(
        held_.begin(), held_.end(), [&](Check check) { return CheckList::of(check).severity == severity; }));
}

int MapReport::heldBack(Check check) const
{
    return static_cast<int>(std::count(held_.begin(), held_.end(), check));
}

int MapReport::count(Severity severity) const
{
    return static_cast<int>(std::count_if(findings_.begin(), findings_.end(),
                                          [&](const Finding& f) { return f.severity == severity; }));
}

void MapReport::print(std::ostream& out, const std::string& path) const
{
    for (const Severity severity : {Severity::ERROR, Severity::WARNING, Severity::NOTE})
        for (const Finding& finding : findings_)
        {
            if (finding.severity != severity)
                continue;
            out << path;
            if (finding.place.line > 0)
                out << ':' << finding.place.line;
            out << ": " << label(severity) << ": ";
            if (!finding.place.id.empty())
                out << '\'' << finding.place.id << "': ";
            out << finding.message << '\n';
        }
    if (!summaryLines_.empty())
        out << "\nSummary of " << path << '\n';
    for (const std::string& line : summaryLines_)
        out << "  " << line << '\n';
    const int errors = count(Severity::ERROR);
    const int notes = count(Severity::NOTE);
    out << '\n' << counted(errors, "error") << ", " << counted(count(Severity::WARNING), "warning");
    // Errors and warnings are always tallied but notes only when present, e.g. "0 errors, 2
    // warnings: the level loads and plays".
    if (notes > 0)
        out << ", " << counted(notes, "note");
    out << ": " << (errors > 0 ? "fix the errors before playing this level" : "the level loads and plays")
        << '\n';
}
