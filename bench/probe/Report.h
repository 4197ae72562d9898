#pragma once
// The figures of a benchmark: medians with min and max over the runs, per-round ratios and
// differences against the baseline runs of the same rounds, written as a Markdown table.
#include <string>
#include <vector>

#include "bench/probe/Measure.h"

enum VariantIndex { kBare, kSkinned, kUnskinned, kFirstStart, kVariantCount };

struct Sizes {
    long long exe = -1;
    long long engine = -1;
    long long engineUnpadded = -1;
};

// runs[variant][round]
using Runs = std::vector<std::vector<RunResult>>;

std::wstring reportMarkdown(const Runs& runs, const Sizes& sizes, const RepaintParts& skinned,
                           const RepaintParts& unskinned);
// One line per run and measure, tab-separated, for a closer look.
std::wstring samplesTable(const Runs& runs);
