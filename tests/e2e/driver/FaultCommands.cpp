// start limit-file-size BYTES, expect background WINDOW system|RRGGBB: the steps of the fault
// scenarios that the other files have no use for.
#include <cstdint>

#include "tests/e2e/driver/Commands.h"
#include "tests/e2e/driver/DesignerLookup.h"
#include "tests/e2e/driver/Numbers.h"
#include "tests/e2e/driver/Poll.h"
#include "tests/e2e/driver/Screen.h"

namespace {

// A write that fails part way: the program is started with the Linux file-size limit
// (RLIMIT_FSIZE) set, so that a write past BYTES writes up to the limit and then fails (EFBIG),
// as on a full disk, with SIGXFSZ ignored so that the failure is reported rather than fatal.
// Wine spawns a new process by fork from the one calling CreateProcess, so the program inherits
// both from the driver, which sets them around the start and restores them at once: the
// driver's own files, and every later start, are not limited. The driver runs only under Wine
// on i386 Linux, so it asks the kernel directly.
constexpr long kSysSignal = 48;       // i386 signal(2)
constexpr long kSysPrlimit64 = 340;   // i386 prlimit64(2)
constexpr long kSigXfsz = 25;
constexpr long kSigIgnore = 1;
constexpr long kRlimitFsize = 1;

struct Rlimit64 {
    std::uint64_t soft;
    std::uint64_t hard;
};

long linuxCall(long number, long a, long b, long c, long d) {
    long result;
    asm volatile("int $0x80" : "=a"(result) : "a"(number), "b"(a), "c"(b), "d"(c), "S"(d) : "memory");
    return result;
}

// Sets the driver's limit (wanted null: leaves it) and gives the one before.
bool fileSizeLimit(const Rlimit64* wanted, Rlimit64& previous) {
    return linuxCall(kSysPrlimit64, 0, kRlimitFsize, reinterpret_cast<long>(wanted), reinterpret_cast<long>(&previous)) ==
           0;
}

// The colour the window's own background shows where no control covers it.
bool uncoveredClientPoint(HWND top, POINT& point) {
    RECT client{};
    GetClientRect(top, &client);
    for (LONG y = 1; y < client.bottom; y += 2) {
        for (LONG x = 1; x < client.right; x += 2) {
            if (ChildWindowFromPointEx(top, POINT{x, y}, CWP_SKIPINVISIBLE) == top) {
                point = POINT{x, y};
                return ClientToScreen(top, &point) != FALSE;
            }
        }
    }
    return false;
}

}  // namespace

Outcome startProgramLimited(Session& session, const Words& args) {
    long limit = 0;
    if (!parseInteger(args[0], limit) || limit <= 0) return fail(L"not a byte count: " + args[0]);
    Rlimit64 previous{};
    if (!fileSizeLimit(nullptr, previous)) {
        return fail(L"the file-size limit cannot be read (the driver needs Wine on i386 Linux)");
    }
    if (previous.soft < static_cast<std::uint64_t>(limit)) return fail(L"the driver runs under a lower limit already");
    const long previousHandler = linuxCall(kSysSignal, kSigXfsz, kSigIgnore, 0, 0);
    const Rlimit64 wanted{static_cast<std::uint64_t>(limit), previous.hard};
    Rlimit64 unused{};
    const bool limited = fileSizeLimit(&wanted, unused);
    const Outcome started = limited ? startProgram(session, Words()) : fail(L"the file-size limit was refused");
    fileSizeLimit(&previous, unused);
    linuxCall(kSysSignal, kSigXfsz, previousHandler, 0, 0);
    return started;
}

Outcome expectBackground(Session& session, const Words& args) {
    const WindowDefinition* window = definitionNamed(args[0]);
    if (window == nullptr) return fail(L"no window table is named " + args[0]);
    std::uint32_t expected = 0;
    if (args[1] == L"system") {
        // The class brush of the program's windows: COLOR_BTNFACE.
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        expected = static_cast<std::uint32_t>(GetRValue(face)) << 16 | GetGValue(face) << 8 | GetBValue(face);
    } else if (!parseColour(args[1], expected)) {
        return fail(L"a background is system or six hexadecimal digits RRGGBB");
    }
    POINT point{};
    std::uint32_t seen = 0;
    bool found = false;
    const bool held = pollUntil([&] {
        HWND top = findTopLevel(session.program, *window);
        found = top != nullptr && uncoveredClientPoint(top, point);
        return found && pixelAt(point, seen) && seen == expected;
    });
    if (held) return pass();
    if (!found) return fail(L"no point of " + args[0] + L"'s client area lies outside its controls");
    return fail(L"the background at " + std::to_wstring(point.x) + L"," + std::to_wstring(point.y) + L" is " +
                colourText(seen) + L", expected " + colourText(expected));
}
