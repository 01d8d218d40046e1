#pragma once

#include <iosfwd>
#include <string>
#include <vector>

/// Where in the drawing a finding belongs: the element's id attribute and its line, when known.
struct Place
{
    std::string id;
    int line = 0;
};

enum class Severity
{
    ERROR,
    WARNING,
};

struct Finding
{
    Severity severity;
    Place place;
    std::string message;
};

/// What the checker found in one map, in the order found, and the summary written after it.
class MapReport
{
public:
    void error(const Place& place, const std::string& message);
    void warning(const Place& place, const std::string& message);
    void summary(const std::string& line) { summaryLines_.push_back(line); }

    const std::vector<Finding>& getFindings() const { return findings_; }
    const std::vector<std::string>& getSummary() const { return summaryLines_; }
    int count(Severity severity) const;
    bool hasErrors() const { return count(Severity::ERROR) > 0; }

    /// Errors first, then warnings, each as "file:line: error: id 'x': message", then the summary.
    void print(std::ostream& out, const std::string& path) const;

private:
    std::vector<Finding> findings_;
    std::vector<std::string> summaryLines_;
};
