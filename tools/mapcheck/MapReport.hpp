#pragma once

#include "mapcheck/CheckList.hpp"

#include <iosfwd>
#include <set>
#include <string>
#include <vector>

/// Where in the drawing a finding belongs: the element's id attribute and its line, when known.
struct Place
{
    std::string id;
    int line = 0;
};

struct Finding
{
    Check check;
    Severity severity;
    Place place;
    std::string message;
};

/// What the checker found in one map, in the order found, and the summary written after it.
class MapReport
{
public:
    /// A finding of the check, with the check's severity; dropped and counted when the check is held back.
    void add(Check check, const Place& place, const std::string& message);
    /// Adds the finding ahead of every other, so that it is read first.
    void addFirst(Check check, const Place& place, const std::string& message);
    void summary(const std::string& line) { summaryLines_.push_back(line); }

    /// Findings of these checks would only repeat a cause already reported: they are counted, not kept.
    void holdBack(const std::set<Check>& checks) { heldChecks_ = checks; }
    int heldBack(Severity severity) const;
    int heldBack(Check check) const;

    const std::vector<Finding>& getFindings() const { return findings_; }
    const std::vector<std::string>& getSummary() const { return summaryLines_; }
    int count(Severity severity) const;
    bool hasErrors() const { return count(Severity::ERROR) > 0; }

    /// Errors first, then warnings, then notes, each as "file:line: error: 'id': message", then the summary.
    void print(std::ostream& out, const std::string& path) const;

private:
    std::vector<Finding> findings_;
    std::vector<std::string> summaryLines_;
    std::set<Check> heldChecks_;
    std::vector<Check> held_;
};
