// snapshot, expect same picture / changed picture, expect plain / not plain: what the screen
// shows over a control's rectangle, compared with an earlier capture or with a plain colour.
#include "tests/e2e/driver/Commands.h"
#include "tests/e2e/driver/DesignerLookup.h"
#include "tests/e2e/driver/Numbers.h"
#include "tests/e2e/driver/Poll.h"
#include "tests/e2e/driver/Screen.h"

namespace {

struct Area {
    HWND top = nullptr;
    RECT rect{};
    std::wstring error;
};

// The screen rectangle of the control, or the part of it DX, DY, WIDTH, HEIGHT from its
// top-left corner (words from "from" on). Polled for, since the window may be opening.
Area controlArea(const Session& session, const Words& args, std::size_t from = 2) {
    Area area;
    const WindowDefinition* window = definitionNamed(args[0]);
    if (window == nullptr) {
        area.error = L"no window table is named " + args[0];
        return area;
    }
    HWND control = nullptr;
    pollUntil([&] {
        HWND top = area.top = findTopLevel(session.program, *window);
        if (top == nullptr) {
            area.error = L"no visible window " + args[0];
            return false;
        }
        const ControlSearch search = findControl(top, *window, args[1]);
        area.error = search.error;
        return (control = search.control) != nullptr;
    });
    if (control == nullptr) return area;
    area.error.clear();
    GetWindowRect(control, &area.rect);
    if (args.size() <= from) return area;
    long part[4] = {};
    for (std::size_t i = 0; i < 4; ++i) {
        if (from + i >= args.size() || !parseInteger(args[from + i], part[i]) || (i >= 2 && part[i] <= 0)) {
            area.error = L"a part of a control is DX DY WIDTH HEIGHT, whole numbers, the size positive";
            return area;
        }
    }
    const LONG left = area.rect.left + part[0];
    const LONG top = area.rect.top + part[1];
    area.rect = RECT{left, top, left + part[2], top + part[3]};
    return area;
}

std::size_t differingPixels(const Capture& a, const Capture& b, POINT& first) {
    if (a.width != b.width || a.height != b.height) return a.pixels.size() + b.pixels.size();
    std::size_t count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        if (a.pixels[i] == b.pixels[i]) continue;
        if (count++ == 0) {
            first = POINT{static_cast<LONG>(i % static_cast<std::size_t>(a.width)),
                          static_cast<LONG>(i / static_cast<std::size_t>(a.width))};
        }
    }
    return count;
}

bool close(std::uint32_t a, std::uint32_t b, long tolerance) {
    for (int shift = 0; shift <= 16; shift += 8) {
        const long difference = static_cast<long>(a >> shift & 0xFF) - static_cast<long>(b >> shift & 0xFF);
        if (difference > tolerance || -difference > tolerance) return false;
    }
    return true;
}

// Compares the control's area now with the snapshot until it is alike (or unlike), and keeps
// both pictures as artifacts when it never becomes so.
Outcome comparePicture(Session& session, const std::wstring& name, bool same) {
    const auto stored = session.pictures.find(name);
    if (stored == session.pictures.end()) return fail(L"no snapshot is named " + name);
    const Picture& picture = stored->second;
    const Area area = controlArea(session, picture.target);
    if (!area.error.empty()) return fail(area.error);
    Capture now;
    std::size_t differing = 0;
    POINT first{};
    const bool held = pollUntil([&] {
        if (!captureScreen(area.rect, now)) return false;
        differing = differingPixels(picture.capture, now, first);
        return (differing == 0) == same;
    });
    if (held) return pass();
    const std::wstring stem = session.artifactsFolder + L"\\" + session.scenarioName + L"-" + name;
    saveBmp(picture.capture, stem + L"-snapshot.bmp");  // evidence only: the step fails either way
    saveBmp(now, stem + L"-now.bmp");
    if (!same) return fail(picture.target[1] + L" looks exactly as in snapshot " + name);
    return fail(std::to_wstring(differing) + L" pixels of " + picture.target[1] + L" differ from snapshot " + name +
                L", the first at " + std::to_wstring(first.x) + L"," + std::to_wstring(first.y) +
                L" (pictures kept as " + name + L"-snapshot and " + name + L"-now)");
}

// Every pixel of the area is the colour (within the tolerance), or, with plain false, at least
// one is not: something is drawn there.
Outcome checkPlain(Session& session, const Words& args, bool plain) {
    long tolerance = 0;
    if (args.size() == 8 && (!parseInteger(args[7], tolerance) || tolerance < 0 || tolerance > 255)) {
        return fail(L"a tolerance is a whole number 0 to 255");
    }
    const Area area = controlArea(session, args);
    if (!area.error.empty()) return fail(area.error);
    std::uint32_t colour = 0;
    if (args[6] == L"background") {
        // The window's own background, whatever the skin makes it: its client area's corner,
        // where no control of either window lies.
        POINT corner{1, 1};
        if (!ClientToScreen(area.top, &corner) || !pixelAt(corner, colour)) return fail(L"the screen could not be read");
    } else if (!parseColour(args[6], colour)) {
        return fail(L"a colour is six hexadecimal digits RRGGBB or the word background");
    }
    Capture capture;
    std::size_t other = 0;
    POINT first{};
    std::uint32_t firstColour = 0;
    const bool held = pollUntil([&] {
        if (!captureScreen(area.rect, capture)) return false;
        other = 0;
        for (std::size_t i = 0; i < capture.pixels.size(); ++i) {
            if (close(capture.pixels[i], colour, tolerance)) continue;
            if (other++ == 0) {
                first = POINT{area.rect.left + static_cast<LONG>(i % static_cast<std::size_t>(capture.width)),
                              area.rect.top + static_cast<LONG>(i / static_cast<std::size_t>(capture.width))};
                firstColour = capture.pixels[i];
            }
        }
        return (other == 0) == plain;
    });
    if (held) return pass();
    if (capture.pixels.empty()) return fail(L"the screen could not be read");
    if (!plain) return fail(L"every pixel of the area is " + colourText(colour));
    return fail(std::to_wstring(other) + L" pixels of the area are not " + colourText(colour) + L", the first at " +
                std::to_wstring(first.x) + L"," + std::to_wstring(first.y) + L": " + colourText(firstColour));
}

}  // namespace

Outcome takeSnapshot(Session& session, const Words& args) {
    Picture picture{Words(args.begin() + 1, args.end()), Capture()};
    const Area area = controlArea(session, picture.target);
    if (!area.error.empty()) return fail(area.error);
    if (!captureSettled(area.rect, picture.capture)) return fail(L"the screen could not be captured");
    session.pictures[args[0]] = std::move(picture);
    return pass();
}

Outcome expectSamePicture(Session& session, const Words& args) { return comparePicture(session, args[0], true); }

Outcome expectChangedPicture(Session& session, const Words& args) { return comparePicture(session, args[0], false); }

Outcome expectPlain(Session& session, const Words& args) { return checkPlain(session, args, true); }

Outcome expectNotPlain(Session& session, const Words& args) { return checkPlain(session, args, false); }
