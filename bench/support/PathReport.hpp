#pragma once

#include "PathCase.hpp"

#include <vector>

/// Prints the path bench's table and judges the run: every answer right, no heap call in a timed search.
class PathReport
{
public:
    void add(const CaseResult& result) { results_.push_back(result); }
    void print(int passes, int largePasses) const;
    /// Describes every failed check on stderr; true if there was none.
    bool verdict() const;

private:
    std::vector<CaseResult> results_;
};
