/*
 * Turns one scenario step into a call of its handler. runStep compares the step's leading words
 * with the keywords in kCommands, takes the longest match, checks how many words remain and passes
 * those on as arguments. The table is the single place that ties a command's spelling, argument
 * limits, handler and usage text together, so a new command needs a row there. Handlers index
 * their arguments without checking the size in places, and so depend on the limits in their row.
 */
#include "tests/e2e/driver/Commands.h"

#include <iterator>

namespace {

using Handler = Outcome (*)(Session&, const Words&);

// The limits count the words left after the keywords, both ends included. A command with three
// keywords has no closing null, so a scan must also stop at the array's size.
struct Command {
    const wchar_t* keywords[3];  // the leading words, unused ones null
    std::size_t minArgs;
    std::size_t maxArgs;
    Handler run;
    const wchar_t* usage;
};

// Gives expectState, which needs an extra argument, the plain Handler signature. A string literal
// cannot be a template argument, so the parameter is the address of a named pointer to it.
template <const wchar_t* const* State>
Outcome stateHandler(Session& session, const Words& args) {
    return expectState(session, *State, args);
}

// These pointers need static storage for their addresses to serve as template arguments. Their
// texts must equal the names expectState looks up, or the step fails as an unknown state.
constexpr const wchar_t* kVisible = L"visible";
constexpr const wchar_t* kHidden = L"hidden";
constexpr const wchar_t* kEnabled = L"enabled";
constexpr const wchar_t* kDisabled = L"disabled";
constexpr const wchar_t* kChecked = L"checked";
constexpr const wchar_t* kUnchecked = L"unchecked";

// Row order does not decide between a short and a long match, so "expect same" may stand before
// "expect same picture".
const Command kCommands[] = {
    {{L"start"}, 0, 0, startProgram, L"start"},
    {{L"start", L"limit-file-size"}, 1, 1, startProgramLimited, L"start limit-file-size BYTES"},
    {{L"close"}, 1, 1, closeWindow, L"close WINDOW"},
    {{L"click"}, 2, 4, clickControl, L"click WINDOW CONTROL [DX DY]"},
    {{L"ok"}, 0, 0, confirmMessage, L"ok"},
    {{L"screenshot"}, 1, 2, takeScreenshot, L"screenshot NAME [WINDOW|message]"},
    {{L"put"}, 2, 6, putFile, L"put FILE empty | \"TEXT\" | zeros N | from SOURCE [first N | u32 OFFSET VALUE | grown-to N]"},
    {{L"remember"}, 1, 1, rememberFile, L"remember FILE"},
    {{L"expect", L"exit"}, 1, 1, expectExit, L"expect exit CODE"},
    {{L"expect", L"window"}, 1, 1, expectWindow, L"expect window WINDOW"},
    {{L"expect", L"no", L"window"}, 1, 1, expectNoWindow, L"expect no window WINDOW"},
    {{L"expect", L"modal"}, 1, 1, expectModal, L"expect modal WINDOW|message"},
    {{L"expect", L"visible"}, 2, 2, stateHandler<&kVisible>, L"expect visible WINDOW CONTROL"},
    {{L"expect", L"hidden"}, 2, 2, stateHandler<&kHidden>, L"expect hidden WINDOW CONTROL"},
    {{L"expect", L"enabled"}, 2, 2, stateHandler<&kEnabled>, L"expect enabled WINDOW CONTROL"},
    {{L"expect", L"disabled"}, 2, 2, stateHandler<&kDisabled>, L"expect disabled WINDOW CONTROL"},
    {{L"expect", L"checked"}, 2, 2, stateHandler<&kChecked>, L"expect checked WINDOW CONTROL"},
    {{L"expect", L"unchecked"}, 2, 2, stateHandler<&kUnchecked>, L"expect unchecked WINDOW CONTROL"},
    {{L"expect", L"text"}, 3, 3, expectText, L"expect text WINDOW CONTROL \"TEXT\""},
    {{L"expect", L"rect"}, 6, 6, expectRect, L"expect rect WINDOW CONTROL LEFT TOP WIDTH HEIGHT"},
    {{L"expect", L"pixel"}, 5, 6, expectPixel, L"expect pixel WINDOW CONTROL DX DY RRGGBB|background [TOLERANCE]"},
    {{L"expect", L"message"}, 1, 1, expectMessage, L"expect message \"TEXT\""},
    {{L"expect", L"no", L"message"}, 0, 0, expectNoMessage, L"expect no message"},
    {{L"expect", L"unchanged"}, 1, 1, expectUnchanged, L"expect unchanged FILE"},
    {{L"expect", L"same"}, 2, 2, expectSame, L"expect same FILE OTHER"},
    {{L"expect", L"missing"}, 1, 1, expectMissing, L"expect missing FILE-OR-PATTERN"},
    {{L"expect", L"present"}, 1, 1, expectPresent, L"expect present FILE"},
    {{L"key"}, 2, 2, pressKey, L"key WINDOW escape|return|space|tab"},
    {{L"click", L"frame"}, 3, 3, clickFrame, L"click frame WINDOW DX DY"},
    {{L"move"}, 3, 3, moveWindow, L"move WINDOW X Y"},
    {{L"expect", L"place"}, 3, 3, expectPlace, L"expect place WINDOW LEFT TOP"},
    {{L"expect", L"focus"}, 2, 2, expectFocus, L"expect focus WINDOW CONTROL"},
    {{L"expect", L"no", L"focus"}, 1, 1, expectNoFocus, L"expect no focus WINDOW"},
    {{L"snapshot"}, 3, 7, takeSnapshot, L"snapshot NAME WINDOW CONTROL [DX DY WIDTH HEIGHT]"},
    {{L"expect", L"same", L"picture"}, 1, 1, expectSamePicture, L"expect same picture NAME"},
    {{L"expect", L"changed", L"picture"}, 1, 1, expectChangedPicture, L"expect changed picture NAME"},
    {{L"expect", L"plain"}, 7, 8, expectPlain, L"expect plain WINDOW CONTROL DX DY WIDTH HEIGHT RRGGBB|background [TOLERANCE]"},
    {{L"expect", L"not", L"plain"}, 7, 8, expectNotPlain, L"expect not plain WINDOW CONTROL DX DY WIDTH HEIGHT RRGGBB|background [TOLERANCE]"},
    {{L"expect", L"background"}, 2, 2, expectBackground, L"expect background WINDOW system|RRGGBB"},
};

// How many leading words of the step are the command's keywords; 0 when it does not match.
std::size_t matchLength(const Command& command, const Words& words) {
    std::size_t n = 0;
    for (; n < std::size(command.keywords) && command.keywords[n] != nullptr; ++n) {
        // A partial match counts as none: for "expect no window Main", the row "expect window"
        // gives 0 at its second word, while "expect no window" gives 3.
        if (n >= words.size() || words[n] != command.keywords[n]) return 0;
    }
    return n;
}

}  // namespace

Outcome runStep(Session& session, const Step& step) {
    const Command* best = nullptr;
    std::size_t bestLength = 0;
    for (const Command& command : kCommands) {
        const std::size_t length = matchLength(command, step.words);
        // Starting from 0 with a strict comparison keeps non-matching rows out, so best stays null
        // for an unknown or empty step.
        if (length > bestLength) {
            best = &command;
            bestLength = length;
        }
    }
    if (best == nullptr) return fail(L"unknown step");
    const Words args(step.words.begin() + static_cast<std::ptrdiff_t>(bestLength), step.words.end());
    // There is no falling back to a shorter match: "click frame OK" is taken as "click frame" with
    // one argument and fails here, although "click" would accept two.
    if (args.size() < best->minArgs || args.size() > best->maxArgs) {
        return fail(std::wstring(L"wrong number of words; usage: ") + best->usage);
    }
    return best->run(session, args);
}
