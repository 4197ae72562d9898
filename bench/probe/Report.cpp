/*
 * Turns the collected runs into two texts, a Markdown report and a tab-separated table of the
 * single runs. The report's main table is driven by kRows: a row names a RunResult field through a
 * member pointer, spread gathers it over one variant, paired sets it against the baseline round by
 * round, and verdict judges one of the two. A run with an error is left out of the figures, though
 * it is counted as failed and still listed in the samples. The runs are indexed by variant number,
 * so an entry is needed for each of the kVariantCount variants.
 */
#include "bench/probe/Report.h"

#include <algorithm>
#include <cstdio>

namespace {

// Indexed by variant number, so the order has to follow the variant constants.
const wchar_t* const kVariantNames[kVariantCount] = {L"bare", L"skinned", L"unskinned", L"first-start"};

using Field = double RunResult::*;

// A count of 0 marks "no values". Test the count and not the sign of the median, because a paired
// difference can rightly be negative.
struct Spread {
    int count = 0;
    double median = -1;
    double min = -1;
    double max = -1;
};

Spread spreadOf(std::vector<double> values) {
    Spread s;
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    s.count = static_cast<int>(n);
    // An odd count takes the middle value, an even one the mean of the middle two: 1, 3, 5 gives
    // 3, and 1, 3, 5, 7 gives 4.
    s.median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    s.min = values.front();
    s.max = values.back();
    return s;
}

// Zero is a real measurement; only values below 0 mean "not measured".
bool usable(const RunResult& run, Field field) { return run.error.empty() && run.*field >= 0; }

Spread spread(const Runs& runs, int variant, Field field) {
    std::vector<double> values;
    for (const RunResult& run : runs[variant]) {
        if (usable(run, field)) values.push_back(run.*field);
    }
    return spreadOf(values);
}

enum class Compare { ratio, difference };

// Per round, the variant's value against the baseline's of the same round.
Spread paired(const Runs& runs, int variant, int baseline, Field field, Compare how) {
    std::vector<double> values;
    // The index is the round, which holds because a failed run is also stored in its place. If the
    // lengths differ, the surplus rounds have no partner and are ignored.
    const std::size_t rounds = std::min(runs[variant].size(), runs[baseline].size());
    for (std::size_t r = 0; r < rounds; ++r) {
        const RunResult& a = runs[variant][r];
        const RunResult& b = runs[baseline][r];
        // A round counts only if both sides are usable, so one failed run also takes its partner
        // out of this figure.
        if (!usable(a, field) || !usable(b, field)) continue;
        if (how == Compare::ratio) {
            // Dividing within the round cancels slow phases of the machine that hit both variants.
            // Ours 110, 220, 150 against 100, 200, 150 gives 1.1, 1.1, 1.0 and so a median of
            // 1.10, where the ratio of the two medians would be 1.00. A baseline of 0 is skipped,
            // as nothing can be divided by it.
            if (b.*field > 0) values.push_back(a.*field / b.*field);
        } else {
            values.push_back(a.*field - b.*field);
        }
    }
    return spreadOf(values);
}

std::wstring number(double value, int decimals) {
    // A tiny negative remainder of a floating-point subtraction would print as "-0.00"; it is made
    // a plain 0. Values of -1e-9 and below keep their sign.
    if (value < 0 && value > -1e-9) value = 0;
    wchar_t text[64];
    std::swprintf(text, 64, L"%.*f", decimals, value);
    return text;
}

// With one decimal and the unit ms, a median of 12.34 between 10 and 15.06 reads "12.3 ms
// (10.0–15.1)". Only the median carries the unit, and a lone dash stands for no values.
std::wstring cell(const Spread& s, int decimals, const wchar_t* unit) {
    if (s.count == 0) return L"–";
    return number(s.median, decimals) + unit + L" (" + number(s.min, decimals) + L"–" + number(s.max, decimals) + L")";
}

// The rows of kRows are filled by position, so a new or moved member means changing every row.
struct Row {
    const wchar_t* figure;
    int variant;
    // The same value as variant means that there is nothing to compare with; the baseline columns
    // then stay empty.
    int baseline;
    Field field;
    Compare how;
    // Applies to the variant's and the baseline's own values; the paired figure is printed with
    // two decimals regardless.
    int decimals;
    const wchar_t* unit;
    const wchar_t* target;   // null: a figure for reference
    double limit;            // the paired figure's limit, or the variant's median limit when absolute
    bool absolute;           // the target is on the variant's own median, not on the paired figure
    bool strict;             // below the limit rather than at most
};

std::wstring verdict(const Row& row, const Spread& own, const Spread& pairedFigure) {
    if (row.target == nullptr) return L"";
    const Spread& judged = row.absolute ? own : pairedFigure;
    // A target without data is reported as such, so a figure that could not be taken does not pass
    // as met.
    if (judged.count == 0) return L"not measured";
    // The unrounded median is judged: 1.104 prints as 1.10 but misses a limit of 1.10. At exactly
    // 5 ms a strict limit of 5 is missed, while a non-strict limit is met on equality.
    const bool met = row.strict ? judged.median < row.limit : judged.median <= row.limit;
    return met ? L"met" : L"**missed**";
}

// The report keeps this order. The meaning of limit follows the row: 1.10 is a ratio to the bare
// window, 4.0 a difference in MiB, and 5.0 milliseconds of the variant's own median. Where target
// is null, the limit of 0 is not read.
const Row kRows[] = {
    {L"Start-up to shown, painted, idle (files installed)", kSkinned, kBare, &RunResult::startupMs, Compare::ratio, 1,
     L" ms", L"≤ 1.10 × bare", 1.10, false, false},
    {L"Start-up, first start (writes SkinH_EL.dll and itunes.she)", kFirstStart, kBare, &RunResult::startupMs,
     Compare::ratio, 1, L" ms", nullptr, 0, false, false},
    {L"Start-up, skin refused (unskinned)", kUnskinned, kBare, &RunResult::startupMs, Compare::ratio, 1, L" ms", nullptr,
     0, false, false},
    {L"Peak working set once idle", kSkinned, kBare, &RunResult::peakWorkingSetMiB, Compare::difference, 2, L" MiB",
     L"≤ bare + 4 MiB", 4.0, false, false},
    {L"Peak working set once idle, skin refused", kUnskinned, kBare, &RunResult::peakWorkingSetMiB,
     Compare::difference, 2, L" MiB", nullptr, 0, false, false},
    {L"Private bytes once idle", kSkinned, kBare, &RunResult::privateMiB, Compare::difference, 2, L" MiB",
     L"≤ bare + 4 MiB", 4.0, false, false},
    {L"Click 单选框1 → 标签3, 标签4 hidden, 按钮4 enabled", kSkinned, kUnskinned, &RunResult::editionStateMs,
     Compare::ratio, 2, L" ms", L"median < 5 ms", 5.0, true, true},
    {L"Click 单选框1 → 标签3 hidden (the handler's first change)", kSkinned, kUnskinned, &RunResult::editionCover3Ms,
     Compare::ratio, 2, L" ms", nullptr, 0, false, false},
    {L"Click 单选框1 → uncovered area's pixels changed", kSkinned, kUnskinned, &RunResult::editionPixelsMs,
     Compare::ratio, 2, L" ms", L"median < 5 ms", 5.0, true, true},
    {L"Click 按钮1 (简体说明) → 标签2 visible", kSkinned, kUnskinned, &RunResult::simplifiedStateMs, Compare::ratio, 2,
     L" ms", L"median < 5 ms", 5.0, true, true},
    {L"Click 按钮1 (简体说明) → 标签2's pixels changed", kSkinned, kUnskinned, &RunResult::simplifiedPixelsMs,
     Compare::ratio, 2, L" ms", L"median < 5 ms", 5.0, true, true},
    {L"Click on the bare window → its procedure has the button-up (Wine's own cost)", kBare, kBare,
     &RunResult::bareClickMs, Compare::ratio, 2, L" ms", nullptr, 0, false, false},
    {L"Full repaint of MainWindow (RedrawWindow … RDW_UPDATENOW)", kSkinned, kUnskinned, &RunResult::repaintMs,
     Compare::ratio, 2, L" ms", L"≤ 2 × unskinned", 2.0, false, false},
    {L"Full repaint, then a WM_NULL round trip", kSkinned, kUnskinned, &RunResult::repaintRoundTripMs, Compare::ratio,
     2, L" ms", nullptr, 0, false, false},
    {L"Full repaint of the bare window (Wine's own cost)", kBare, kBare, &RunResult::repaintMs, Compare::ratio, 2,
     L" ms", nullptr, 0, false, false},
};

// Returns how many runs failed and puts the text of the earliest failure into first, which is left
// untouched when there is none.
int failures(const Runs& runs, int variant, std::wstring& first) {
    int count = 0;
    for (const RunResult& run : runs[variant]) {
        if (run.error.empty()) continue;
        if (count++ == 0) first = run.error;
    }
    return count;
}

std::wstring bytes(long long size) {
    if (size < 0) return L"missing";
    std::wstring digits = std::to_wstring(size);
    // Works from the right, so the positions still to come are not shifted by commas already set:
    // 1234567 becomes 1234,567 and then 1,234,567. Stopping above 0 avoids a leading comma for
    // lengths such as 3 or 6.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), L",");
    return digits;
}

int total(const Runs& runs, int variant, int RunResult::*field) {
    int sum = 0;
    for (const RunResult& run : runs[variant]) {
        // The mark -1 must not lower the sum: counts of -1, 0 and 3 give 3. A variant without a
        // usable run gives 0.
        if (run.error.empty() && run.*field > 0) sum += run.*field;
    }
    return sum;
}

}  // namespace

std::wstring reportMarkdown(const Runs& runs, const Sizes& sizes, const RepaintParts& skinned,
                           const RepaintParts& unskinned) {
    std::wstring md;
    md += L"| figure | ours: median (min–max) | baseline | baseline: median (min–max) | per round vs baseline: "
          L"median (min–max) | target | |\n";
    md += L"|---|---|---|---|---|---|---|\n";
    for (const Row& row : kRows) {
        const Spread own = spread(runs, row.variant, row.field);
        // Comparing a variant with itself would only ever show a ratio of 1, so such rows leave
        // the baseline name, its values and the paired figure blank.
        const bool selfReference = row.variant == row.baseline;
        const Spread base = selfReference ? Spread{} : spread(runs, row.baseline, row.field);
        const Spread pairedFigure = selfReference ? Spread{} : paired(runs, row.variant, row.baseline, row.field, row.how);
        // A difference keeps the unit of the figure, while a ratio is a plain factor.
        const wchar_t* pairedUnit = row.how == Compare::ratio ? L" ×" : row.unit;
        md += std::wstring(L"| ") + row.figure + L" (" + kVariantNames[row.variant] + L") | " +
              cell(own, row.decimals, row.unit) + L" | " + (selfReference ? L"" : kVariantNames[row.baseline]) + L" | " +
              (selfReference ? L"" : cell(base, row.decimals, row.unit)) + L" | " +
              (selfReference ? L"" : cell(pairedFigure, 2, pairedUnit)) + L" | " + (row.target ? row.target : L"") +
              L" | " + verdict(row, own, pairedFigure) + L" |\n";
    }

    md += L"\n| file | bytes |\n|---|---:|\n";
    md += L"| Merrowick2Modifier.exe | " + bytes(sizes.exe) + L" |\n";
    md += L"| SkinH_EL.dll (as carried, padded) | " + bytes(sizes.engine) + L" |\n";
    md += L"| SkinH_EL.dll (unpadded) | " + bytes(sizes.engineUnpadded) + L" |\n";

    md += L"\nStart-up in parts, median ms from process creation (min–max):\n\n";
    md += L"| variant | WaitForInputIdle done | window visible | pixels as settled | runs | failed |\n";
    md += L"|---|---|---|---|---|---|\n";
    // The runs column is the number of rounds including failed ones, so the times beside it rest
    // on runs minus failed at most.
    for (int v = 0; v < kVariantCount; ++v) {
        std::wstring firstError;
        const int failed = failures(runs, v, firstError);
        md += std::wstring(L"| ") + kVariantNames[v] + L" | " + cell(spread(runs, v, &RunResult::idleMs), 1, L"") +
              L" | " + cell(spread(runs, v, &RunResult::shownMs), 1, L"") + L" | " +
              cell(spread(runs, v, &RunResult::paintedMs), 1, L"") + L" | " + std::to_wstring(runs[v].size()) + L" | " +
              std::to_wstring(failed) + (failed > 0 ? L" (" + firstError + L")" : L"") + L" |\n";
    }

    md += L"\nA repaint in parts, each part redrawn alone (RDW_NOCHILDREN, RDW_UPDATENOW), median ms of 7, "
          L"one run each:\n\n| part | windows | skinned | unskinned | ratio |\n|---|---:|---:|---:|---:|\n";
    for (std::size_t i = 0; i < skinned.names.size(); ++i) {
        double other = -1;
        for (std::size_t j = 0; j < unskinned.names.size(); ++j) {
            // Parts are matched by name and not by index, because a kind without visible controls
            // is missing from its list. The skinned list decides the rows; a part found only in
            // the unskinned list does not appear.
            if (unskinned.names[j] == skinned.names[i]) other = unskinned.ms[j];
        }
        md += L"| " + skinned.names[i] + L" | " + std::to_wstring(skinned.windows[i]) + L" | " + number(skinned.ms[i], 2) +
              L" | " + (other >= 0 ? number(other, 2) : L"–") + L" | " +
              (other > 0 ? number(skinned.ms[i] / other, 2) + L" ×" : L"") + L" |\n";
    }

    // Taken from the skinned runs alone. The bare window's click watches no pixels and so has no
    // such value.
    const Spread poll = spread(runs, kSkinned, &RunResult::pixelPollMs);
    md += L"\nChecks of the method:\n\n";
    md += L"- windows still needing paint when RedrawWindow(RDW_UPDATENOW) had returned, over every repaint of every "
          L"run: skinned " + std::to_wstring(total(runs, kSkinned, &RunResult::dirtyAfterRepaint)) + L", unskinned " +
          std::to_wstring(total(runs, kUnskinned, &RunResult::dirtyAfterRepaint)) + L", bare " +
          std::to_wstring(total(runs, kBare, &RunResult::dirtyAfterRepaint)) +
          L" (0: the cross-process repaint is synchronous);\n";
    md += L"- the same check right after RDW_INVALIDATE alone, summed over the runs: skinned " +
          std::to_wstring(total(runs, kSkinned, &RunResult::dirtyAfterInvalidate)) + L", unskinned " +
          std::to_wstring(total(runs, kUnskinned, &RunResult::dirtyAfterInvalidate)) + L", bare " +
          std::to_wstring(total(runs, kBare, &RunResult::dirtyAfterInvalidate)) + L" (above 0: the check can see a "
          L"pending repaint);\n";
    md += L"- one screen poll of a click's area took " + cell(poll, 2, L" ms") +
          L": the resolution of the pixel figures.\n";
    return md;
}

std::wstring samplesTable(const Runs& runs) {
    struct Column {
        const wchar_t* name;
        Field field;
    };
    // This order gives both the header and the cells, so a column added here appears in both at
    // once.
    const Column columns[] = {
        {L"idle_ms", &RunResult::idleMs},           {L"shown_ms", &RunResult::shownMs},
        {L"painted_ms", &RunResult::paintedMs},     {L"startup_ms", &RunResult::startupMs},
        {L"peak_ws_mib", &RunResult::peakWorkingSetMiB}, {L"private_mib", &RunResult::privateMiB},
        {L"simplified_state_ms", &RunResult::simplifiedStateMs}, {L"simplified_pixels_ms", &RunResult::simplifiedPixelsMs},
        {L"edition_state_ms", &RunResult::editionStateMs}, {L"edition_pixels_ms", &RunResult::editionPixelsMs},
        {L"edition_cover3_ms", &RunResult::editionCover3Ms}, {L"bare_click_ms", &RunResult::bareClickMs},
        {L"repaint_ms", &RunResult::repaintMs},     {L"repaint_roundtrip_ms", &RunResult::repaintRoundTripMs},
    };
    std::wstring text = L"variant\tround";
    for (const Column& c : columns) text += std::wstring(L"\t") + c.name;
    text += L"\terror\n";
    for (int v = 0; v < kVariantCount; ++v) {
        for (std::size_t r = 0; r < runs[v].size(); ++r) {
            const RunResult& run = runs[v][r];
            // Rounds are numbered from 0 here, while the progress lines in the log count from 1.
            text += std::wstring(kVariantNames[v]) + L"\t" + std::to_wstring(r);
            // An unmeasured value becomes an empty cell and its tab is still written, so later
            // columns stay in line. Values that a failed run did obtain are written too, with the
            // error text at the end of the row.
            for (const Column& c : columns) text += L"\t" + (run.*c.field >= 0 ? number(run.*c.field, 3) : L"");
            text += L"\t" + run.error + L"\n";
        }
    }
    return text;
}
