/*
 * Times a started process from outside, by polling its windows, the screen and the system's
 * counters. calibrate records how a variant looks once settled; measureRun starts the same exe
 * again and counts it as painted when the screen shows that picture. Within a run the order
 * matters: memory is read first, so that the clicks and repaints that follow do not count in it,
 * and an error text stops the later measurements. A Launched object holds the process in each of
 * the three entry points and ends it on an early return.
 */
#include "bench/probe/Measure.h"

#include <psapi.h>

#include <algorithm>

#include "bench/probe/Clock.h"
#include "resources/WindowDefinitions.h"
#include "tests/e2e/driver/DesignerLookup.h"
#include "tests/e2e/driver/Mouse.h"
#include "tests/e2e/driver/Owners.h"
#include "tests/e2e/driver/ProgramUnderTest.h"
#include "tests/e2e/driver/WideText.h"

namespace {

constexpr double kStartTimeoutMs = 20000;
// A single allowance for state and pixels together, counted from the click.
constexpr double kChangeTimeoutMs = 2000;
constexpr DWORD kSettleMs = 1500;
constexpr DWORD kExitTimeoutMs = 10000;
constexpr double kMiB = 1024.0 * 1024.0;
// RDW_UPDATENOW is what makes the redraw timeable: the painting is done before RedrawWindow
// returns instead of waiting for a later WM_PAINT.
constexpr UINT kFullRepaint = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW;

struct WindowSearch {
    DWORD processId;
    const std::wstring* title;
    HWND found;
};

// Returning TRUE continues the enumeration and FALSE ends it, so the first visible window with the
// right process and title wins and found stays null if there is none.
BOOL CALLBACK matchShownWindow(HWND hwnd, LPARAM parameter) {
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(hwnd, &owner);
    if (owner != search->processId || !IsWindowVisible(hwnd) || windowText(hwnd) != *search->title) return TRUE;
    search->found = hwnd;
    return FALSE;
}

// MainWindow of the process, and the bare window too, which bears the same title.
HWND findShown(DWORD processId) {
    // Static, so the title is converted once and not on each pass of the polling loops that call
    // this.
    static const std::wstring title = fromCodePage936(MainWindow.title);
    WindowSearch search{processId, &title, nullptr};
    EnumWindows(matchShownWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Off every window: a cursor left over a control of the previous run would make the next
// window's first look depend on where the last click was.
void moveMouseAway() {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT move{};
    move.type = INPUT_MOUSE;
    // Absolute mouse coordinates run from 0 to 65535 across the primary screen whatever its
    // resolution, so this pair is the bottom right corner.
    move.mi.dx = 65535;
    move.mi.dy = 65535;
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    if (width > 0 && height > 0) SendInput(1, &move, sizeof move);
}

bool sameImage(const Capture& a, const Capture& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// A capture that fails counts as "not equal", so a polling caller simply tries again.
bool captureEquals(const RECT& area, const Capture& expected) {
    Capture now;
    return captureScreen(area, now) && sameImage(now, expected);
}

class Launched {
public:
    bool start(const std::wstring& exe, std::wstring& error) {
        // The clock starts before the process is created, so elapsed includes the cost of
        // creation.
        startedAt_ = nowMs();
        return createProgramProcess(exe, process_, processId_, error);
    }
    double elapsed() const { return nowMs() - startedAt_; }
    HANDLE process() const { return process_.get(); }
    DWORD id() const { return processId_; }
    // Closes the window and waits for the exit code; ends the process when it will not go.
    bool close(HWND top, std::wstring& error) {
        // Posted, not sent, so a window that no longer answers cannot block here; the wait below
        // sets the limit. With a null top nothing is posted and the process has to end by itself
        // within that time.
        if (top != nullptr) PostMessageW(top, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process_.get(), kExitTimeoutMs) != WAIT_OBJECT_0) {
            TerminateProcess(process_.get(), 1);
            WaitForSingleObject(process_.get(), kExitTimeoutMs);
            error = L"the process did not end after WM_CLOSE";
            return false;
        }
        // Preset to 1 so that a failed query is reported as a bad exit instead of passing as 0.
        DWORD code = 1;
        GetExitCodeProcess(process_.get(), &code);
        if (code != 0) {
            error = L"exit code " + std::to_wstring(code);
            return false;
        }
        return true;
    }
    // Covers the paths that return without close. The wait of 0 ms only asks whether the process
    // still runs; after a close that saw it end, nothing is left to do.
    ~Launched() {
        if (process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) {
            TerminateProcess(process_.get(), 1);
            WaitForSingleObject(process_.get(), kExitTimeoutMs);
        }
    }

private:
    KernelObject process_;
    DWORD processId_ = 0;
    double startedAt_ = 0;
};

// Takes a copy because it sorts. An even count averages the middle two: 4, 1, 3, 2 sorts to 1, 2,
// 3, 4 and gives 2.5. An empty list gives -1, the mark for "not measured".
double median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

HWND control(HWND top, const wchar_t* name) { return findControl(top, MainWindow, name).control; }

RECT screenRect(HWND hwnd) {
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    return rect;
}

// The smallest rectangle around both, so any gap between them is watched as well.
RECT unionOf(const RECT& a, const RECT& b) {
    RECT both{};
    UnionRect(&both, &a, &b);
    return both;
}

// Times are in milliseconds since the click, and -1 means the change was not seen in time. The
// poll count and total serve to work out how long one screen comparison takes.
struct ClickTiming {
    double firstMs = -1;   // the first of the watched changes
    double stateMs = -1;
    double pixelsMs = -1;
    int pixelPolls = 0;
    double pixelPollTotalMs = 0;
};

// A real click on the control's centre, then a tight poll: first of the state the handler sets,
// then of the screen over the area that changes, until it differs from what it showed before
// (not with an empty area).
template <typename First, typename Condition>
ClickTiming timeClick(HWND top, HWND target, const RECT& area, First&& first, Condition&& changed) {
    ClickTiming timing;
    const bool watchPixels = !IsRectEmpty(&area);
    Capture before;
    // The reference picture has to be taken before the click. Without it no click is made, and the
    // caller sees a stateMs of -1.
    if (watchPixels && !captureScreen(area, before)) return timing;
    const RECT rect = screenRect(target);
    const POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    const double clickedAt = nowMs();
    if (!clickAt(centre)) return timing;
    // No sleep between checks: a pause of even 1 ms would weigh on figures that are judged against
    // 5 ms.
    while (nowMs() - clickedAt < kChangeTimeoutMs) {
        if (timing.firstMs < 0 && first()) timing.firstMs = nowMs() - clickedAt;
        if (changed()) {
            timing.stateMs = nowMs() - clickedAt;
            break;
        }
    }
    // The pixels are looked at only after the state has changed, so pixelsMs is never below
    // stateMs. The deadline still runs from the click: a state reached after 1900 ms leaves about
    // 100 ms for the pixels.
    if (timing.stateMs >= 0 && watchPixels) {
        while (nowMs() - clickedAt < kChangeTimeoutMs) {
            const double pollStart = nowMs();
            Capture now;
            // Any difference from the old picture ends the wait, so this times the first visible
            // change and not the finished painting.
            const bool differs = captureScreen(area, now) && !sameImage(now, before);
            timing.pixelPollTotalMs += nowMs() - pollStart;
            ++timing.pixelPolls;
            if (differs) {
                timing.pixelsMs = nowMs() - clickedAt;
                break;
            }
        }
    }
    settleInput(top);
    return timing;
}

BOOL CALLBACK countDirtyChild(HWND hwnd, LPARAM count) {
    // With a null rectangle GetUpdateRect only tells whether an update region exists, and FALSE
    // keeps it from sending an erase, so the check does not alter what it counts.
    if (GetUpdateRect(hwnd, nullptr, FALSE)) ++*reinterpret_cast<int*>(count);
    return TRUE;
}

// How many of the window and its descendants still have an update region.
int dirtyWindows(HWND top) {
    // EnumChildWindows visits descendants but not top itself, which is therefore counted here.
    int count = GetUpdateRect(top, nullptr, FALSE) ? 1 : 0;
    EnumChildWindows(top, countDirtyChild, reinterpret_cast<LPARAM>(&count));
    return count;
}

// WM_NULL does nothing, so an answer shows only that the window's thread has come round to taking
// messages. A hung window gives false instead of blocking the benchmark.
bool roundTrip(HWND top) {
    DWORD_PTR ignored = 0;
    return SendMessageTimeoutW(top, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored) != 0;
}

void measureRepaints(HWND top, int repaints, RunResult& result) {
    // The check below must be able to see a pending repaint: right after an invalidation
    // without RDW_UPDATENOW, the windows are normally still dirty.
    RedrawWindow(top, nullptr, nullptr, kFullRepaint & ~RDW_UPDATENOW);
    result.dirtyAfterInvalidate = dirtyWindows(top);
    // The round trip and the pause let the repaint left pending above finish, so that it does not
    // fall into the first timed one.
    roundTrip(top);
    Sleep(100);

    std::vector<double> redraws;
    std::vector<double> withRoundTrip;
    int dirty = 0;
    for (int i = 0; i < repaints; ++i) {
        const double start = nowMs();
        RedrawWindow(top, nullptr, nullptr, kFullRepaint);
        const double redrawn = nowMs() - start;
        // Counted between the two timed stretches, so its own cost enters neither. The count adds
        // up over the repaints: two windows left over in each of 10 repaints would give 20.
        dirty += dirtyWindows(top);
        const double tripStart = nowMs();
        roundTrip(top);
        redraws.push_back(redrawn);
        // Sum of the two stretches: a redraw of 3 ms and a trip of 1 ms are stored as 4 ms.
        withRoundTrip.push_back(redrawn + nowMs() - tripStart);
    }
    result.repaintMs = median(redraws);
    result.repaintRoundTripMs = median(withRoundTrip);
    result.dirtyAfterRepaint = dirty;
}

bool readMemory(DWORD processId, RunResult& result) {
    KernelObject process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
    if (!process) return false;
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    // The function is declared for the shorter structure; the size passed along tells it that the
    // extended one, with PrivateUsage, is to be filled.
    if (!GetProcessMemoryInfo(process.get(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters)) {
        return false;
    }
    result.peakWorkingSetMiB = static_cast<double>(counters.PeakWorkingSetSize) / kMiB;
    // Wine leaves PrivateUsage 0 and fills PagefileUsage, the same figure on Windows (the
    // process's committed private memory); under Wine it is the anonymous resident memory.
    const SIZE_T privateBytes = counters.PrivateUsage != 0 ? counters.PrivateUsage : counters.PagefileUsage;
    result.privateMiB = static_cast<double>(privateBytes) / kMiB;
    return true;
}

// Wine's own share of a click: from SendInput to the bare window's procedure taking the button-up.
void measureBareClick(HWND top, RunResult& result) {
    const LONG_PTR before = GetWindowLongPtrW(top, GWLP_USERDATA);
    // The bare window adds 1 to its user data on each button-up, so any difference from the value
    // read before the click means that the click arrived.
    const auto counted = [&] { return GetWindowLongPtrW(top, GWLP_USERDATA) != before; };
    // The empty rectangle switches off the pixel watch, as the bare window draws nothing in answer
    // to a click.
    const ClickTiming click = timeClick(top, top, RECT{}, counted, counted);
    if (click.stateMs < 0) {
        result.error = L"the bare window did not take the click within 2 s";
        return;
    }
    result.bareClickMs = click.stateMs;
}

void measureClicks(HWND top, RunResult& result) {
    HWND simplified = control(top, L"按钮1");
    HWND simplifiedText = control(top, L"标签2");
    HWND edition = control(top, L"单选框1");
    HWND cover3 = control(top, L"标签3");
    HWND cover4 = control(top, L"标签4");
    HWND save = control(top, L"按钮4");
    if (!simplified || !simplifiedText || !edition || !cover3 || !cover4 || !save) {
        result.error = L"a control to click or watch was not found";
        return;
    }
    const auto shown = [&] { return IsWindowVisible(simplifiedText) != FALSE; };
    // Needs a freshly started program in which 标签2 is still hidden; if it were already visible,
    // the condition would hold at once and time nothing. The rectangle can be read beforehand
    // because a hidden window keeps its position.
    const ClickTiming help = timeClick(top, simplified, screenRect(simplifiedText), shown, shown);
    // The handler hides 标签3, then 标签4, and enables 按钮4 last. The first condition catches the
    // opening step and the second waits for the whole set, so the two times enclose the handler's
    // work.
    const ClickTiming choice = timeClick(
        top, edition, unionOf(screenRect(cover3), screenRect(cover4)), [&] { return !IsWindowVisible(cover3); },
        [&] { return !IsWindowVisible(cover3) && !IsWindowVisible(cover4) && IsWindowEnabled(save); });
    // Only a missing state change fails the run. Pixels that did not change in time leave their
    // figure at -1 and the rest stays usable.
    if (help.stateMs < 0 || choice.stateMs < 0) {
        result.error = L"a click did not change the window's state within 2 s";
        return;
    }
    result.simplifiedStateMs = help.stateMs;
    result.simplifiedPixelsMs = help.pixelsMs;
    result.editionStateMs = choice.stateMs;
    result.editionPixelsMs = choice.pixelsMs;
    result.editionCover3Ms = choice.firstMs;
    result.editionSaveMs = choice.stateMs;
    const int polls = help.pixelPolls + choice.pixelPolls;
    // Weighted by the number of polls: 3 polls in 6 ms and 1 poll in 4 ms give 10 / 4 = 2.5 ms,
    // not the mean of 2 and 4.
    if (polls > 0) result.pixelPollMs = (help.pixelPollTotalMs + choice.pixelPollTotalMs) / polls;
}

// Group boxes, check boxes, radio buttons and push buttons share the window class Button and
// differ only in the type bits of their style. The texts returned must stay equal to the list in
// measureRepaintParts, which selects by them.
const wchar_t* kindOf(HWND control) {
    wchar_t className[32] = L"";
    GetClassNameW(control, className, 32);
    if (lstrcmpiW(className, L"Button") != 0) return lstrcmpiW(className, L"Static") == 0 ? L"labels" : L"other controls";
    switch (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) {
        case BS_GROUPBOX: return L"group boxes";
        case BS_AUTOCHECKBOX:
        case BS_CHECKBOX: return L"check boxes";
        case BS_AUTORADIOBUTTON:
        case BS_RADIOBUTTON: return L"radio buttons";
        default: return L"push buttons";
    }
}

BOOL CALLBACK collectChild(HWND hwnd, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
    return TRUE;
}

double timedRedraw(HWND hwnd, UINT flags) {
    const double start = nowMs();
    RedrawWindow(hwnd, nullptr, nullptr, flags);
    return nowMs() - start;
}

// Starts the program with the pointer out of the way and waits until its window is shown,
// idle and settled.
bool startSettled(const RunPlan& plan, Launched& launched, HWND& top, std::wstring& error) {
    moveMouseAway();
    if (!launched.start(plan.exe, error)) return false;
    // Any result other than 0 is given up on, be it a timeout or a failure such as the process
    // having ended.
    if (WaitForInputIdle(launched.process(), static_cast<DWORD>(kStartTimeoutMs)) != 0) {
        error = L"the process did not become idle";
        return false;
    }
    while ((top = findShown(launched.id())) == nullptr && launched.elapsed() < kStartTimeoutMs) Sleep(10);
    if (top == nullptr) {
        error = L"no window was shown";
        return false;
    }
    Sleep(kSettleMs);
    return true;
}

}  // namespace


bool measureRepaintParts(const RunPlan& plan, RepaintParts& parts, std::wstring& error) {
    constexpr int kRounds = 7;
    Launched launched;
    HWND top = nullptr;
    if (!startSettled(plan, launched, top, error)) return false;
    std::vector<HWND> children;
    EnumChildWindows(top, collectChild, reinterpret_cast<LPARAM>(&children));
    // Runs one measurement kRounds times and appends its median. The three lists are parallel: the
    // same index in names, ms and windows belongs to one part, so they must grow together.
    const auto part = [&](const std::wstring& name, int windows, auto&& once) {
        std::vector<double> times;
        for (int i = 0; i < kRounds; ++i) times.push_back(once());
        parts.names.push_back(name);
        parts.ms.push_back(median(times));
        parts.windows.push_back(windows);
    };
    // RDW_NOCHILDREN keeps the controls out of the time, and without RDW_ERASE no background erase
    // is asked for.
    part(L"frame and caption (WM_NCPAINT)", 1,
         [&] { return timedRedraw(top, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN | RDW_UPDATENOW); });
    part(L"MainWindow's own client area", 1,
         [&] { return timedRedraw(top, RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN | RDW_UPDATENOW); });
    const wchar_t* const kinds[] = {L"group boxes", L"labels", L"push buttons", L"check boxes", L"radio buttons",
                                    L"other controls"};
    for (const wchar_t* kind : kinds) {
        std::vector<HWND> ofKind;
        for (HWND child : children) {
            // Hidden controls are left out, since redrawing them paints nothing. A kind with no
            // visible control gets no entry, so two variants may have lists of different length.
            if (lstrcmpW(kindOf(child), kind) == 0 && IsWindowVisible(child)) ofKind.push_back(child);
        }
        if (ofKind.empty()) continue;
        part(kind, static_cast<int>(ofKind.size()), [&] {
            double sum = 0;
            // One pass redraws the controls one after another and adds up their times: three
            // labels at 0.2, 0.3 and 0.5 ms count as 1.0 ms. The median is then taken over such
            // sums.
            for (HWND child : ofKind) sum += timedRedraw(child, RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN | RDW_UPDATENOW);
            return sum;
        });
    }
    return launched.close(top, error);
}

// The picture is valid only for the same exe with the same files in place, because measureRun
// compares pixel for pixel.
bool calibrate(const RunPlan& plan, Calibration& calibration, std::wstring& error) {
    Launched launched;
    HWND top = nullptr;
    if (!startSettled(plan, launched, top, error)) return false;
    calibration.rect = screenRect(top);
    // Settled: two captures a while apart show the same.
    Capture previous;
    bool settled = false;
    // Up to 20 captures with 300 ms after each, so a look that keeps changing is given up after
    // roughly 6 s.
    for (int attempt = 0; attempt < 20 && !settled; ++attempt) {
        Capture now;
        if (!captureScreen(calibration.rect, now)) {
            error = L"the screen could not be read";
            return false;
        }
        // Compared with the capture just before, not with the first, so a window that changes for
        // a while still counts as settled once it stops.
        settled = sameImage(now, previous);
        previous = std::move(now);
        Sleep(300);
    }
    if (!settled) {
        error = L"the window's look did not settle";
        return false;
    }
    calibration.image = std::move(previous);
    return launched.close(top, error);
}

RunResult measureRun(const RunPlan& plan, const Calibration& calibration) {
    RunResult result;
    moveMouseAway();
    Sleep(50);
    Launched launched;
    if (!launched.start(plan.exe, result.error)) return result;
    HWND top = nullptr;
    // Idle and painted may come in either order, so both are polled in one loop and each time is
    // recorded once.
    while (result.idleMs < 0 || result.paintedMs < 0) {
        if (launched.elapsed() > kStartTimeoutMs) {
            result.error = L"not shown, painted and idle within 20 s";
            return result;
        }
        if (result.idleMs < 0) {
            // A timeout of 0 asks without blocking, so the screen can be watched in the same loop.
            // While the process is still busy, idleMs stays negative and the question is repeated.
            const DWORD idle = WaitForInputIdle(launched.process(), 0);
            if (idle == 0) result.idleMs = launched.elapsed();
            if (idle == WAIT_FAILED) {
                result.error = L"the process ended during start-up";
                return result;
            }
        }
        if (top == nullptr && (top = findShown(launched.id())) != nullptr) result.shownMs = launched.elapsed();
        // The rectangle is the one from the calibration, not this window's own, so the window has
        // to open at the same place. Otherwise the pictures differ until the 20 s run out.
        if (top != nullptr && result.paintedMs < 0 && captureEquals(calibration.rect, calibration.image)) {
            result.paintedMs = launched.elapsed();
        }
        if (result.idleMs < 0 || result.paintedMs < 0) Sleep(1);
    }
    // With idle at 120 ms and painted at 150 ms, start-up is 150 ms.
    result.startupMs = std::max(result.idleMs, result.paintedMs);
    if (!readMemory(launched.id(), result)) result.error = L"GetProcessMemoryInfo failed";
    if (result.error.empty()) {
        if (plan.program) {
            measureClicks(top, result);
        } else {
            measureBareClick(top, result);
        }
    }
    if (result.error.empty()) measureRepaints(top, plan.repaints, result);
    std::wstring closeError;
    // The window is closed even after a failed measurement, but a closing error is recorded only
    // if no earlier one exists, so the first cause is kept.
    if (!launched.close(top, closeError) && result.error.empty()) result.error = closeError;
    return result;
}
