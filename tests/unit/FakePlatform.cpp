/*
 * Implements the platform functions on an in-memory FakePlatform, so handlers run without real
 * windows, files or an engine. The load functions build control states from a window's definition
 * and then run its created handler; click changes those states as a user would and then runs the
 * bound handler. Most platform functions log their call before acting, so a call that fails
 * afterwards still appears in the log.
 */
#include "tests/unit/FakePlatform.h"

#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

// resetFake swaps the whole object, so a reference obtained from fake() before a reset dangles
// afterwards.
std::unique_ptr<FakePlatform>& instance() {
    static std::unique_ptr<FakePlatform> platform = std::make_unique<FakePlatform>();
    return platform;
}

void build(const WindowDefinition& window) {
    auto& controls = fake().windows[window.name];
    // Opening a window again starts from its definition, with every box and radio button
    // unchecked.
    controls.clear();
    for (std::size_t i = 0; i < window.controlCount; ++i) {
        const ControlDefinition& c = window.controls[i];
        controls[c.name] = ControlState{c.visible, c.disabled, false};
    }
}

// Throws for a window that is not open or an unknown control, where operator[] would quietly
// create an entry and hide the mistake.
ControlState& live(const WindowDefinition& window, const char* control) {
    auto w = fake().windows.find(window.name);
    if (w == fake().windows.end()) throw std::logic_error(std::string("window not open: ") + window.name);
    auto c = w->second.find(control);
    if (c == w->second.end()) throw std::logic_error(std::string("no control ") + control);
    return c->second;
}

Text folderOf(const Text& path) {
    const auto slash = path.find_last_of('\\');
    // The slash stays in the result: "C:\temp\aero.she" gives "C:\temp\", the form used in
    // unwritableFolders. A bare file name gives an empty folder.
    return slash == Text::npos ? Text() : path.substr(0, slash + 1);
}

}  // namespace

FakePlatform& fake() { return *instance(); }
void resetFake() { instance() = std::make_unique<FakePlatform>(); }

const ControlState& FakePlatform::state(const char* window, const char* control) const {
    return windows.at(window).at(control);
}

void FakePlatform::click(const WindowDefinition& window, const char* control) {
    const ControlDefinition* def = findControl(window, control);
    if (def == nullptr) throw std::logic_error(std::string("no control ") + control);
    ControlState& s = live(window, control);
    // Leaves before any state changes and before the handler, so a blocked click adds nothing to
    // the log.
    if (!s.visible || s.disabled) return;
    if (def->kind == ControlKind::CheckBox) s.checked = !s.checked;
    if (def->kind == ControlKind::RadioButton) {
        for (std::size_t i = 0; i < window.controlCount; ++i) {
            const ControlDefinition& other = window.controls[i];
            // Only radio buttons with the same parent form a set. The loop clears the clicked one
            // too, so it must be checked after the loop.
            if (other.kind == ControlKind::RadioButton && std::strcmp(other.parent, def->parent) == 0) {
                live(window, other.name).checked = false;
            }
        }
        s.checked = true;
    }
    // The handler runs last and therefore sees the new checked state. A control without a handler
    // only changes state.
    if (Handler h = findHandler(def->clickHandler)) h();
}

void loadFirstWindow(const WindowDefinition& window) {
    fake().calls.push_back(std::string("loadFirstWindow ") + window.name);
    // The controls must exist before the created handler runs, because setVisible and setDisabled
    // throw for a window that is not open.
    build(window);
    if (Handler h = findHandler(window.createdHandler)) h();
}

void loadWindow(const WindowDefinition& window, bool modal) {
    fake().calls.push_back(std::string("loadWindow ") + window.name + (modal ? " modal" : ""));
    build(window);
    if (Handler h = findHandler(window.createdHandler)) h();
    if (modal) fake().windows.erase(window.name);  // the user closed it before the call returned
}

void setVisible(const WindowDefinition& window, const char* control, bool shown) {
    fake().calls.push_back(std::string("setVisible ") + window.name + " " + control + (shown ? " 1" : " 0"));
    live(window, control).visible = shown;
}

void setDisabled(const WindowDefinition& window, const char* control, bool disabled) {
    fake().calls.push_back(std::string("setDisabled ") + window.name + " " + control + (disabled ? " 1" : " 0"));
    live(window, control).disabled = disabled;
}

void showMessage(const Text& text, unsigned style) {
    fake().calls.push_back("showMessage " + std::to_string(style) + " " + text);
}

void runEventLoop() { fake().calls.push_back("runEventLoop"); }

void exitProgram(int code) {
    fake().calls.push_back("exitProgram " + std::to_string(code));
    // Throwing keeps the code after the call from running, as a real exit would, and carries the
    // exit code to the test.
    throw ExitCalled{code};
}

Text specialFolder(int code) {
    fake().calls.push_back("specialFolder " + std::to_string(code));
    auto f = fake().folders.find(code);
    return f == fake().folders.end() ? Text() : f->second;
}

int fileExists(const Text& path) {
    fake().calls.push_back("fileExists " + path);
    return fake().files.count(path) != 0 ? 1 : 0;
}

bool writeFile(const Text& path, const EmbeddedImage& image) {
    fake().calls.push_back("writeFile " + path);
    // Counts attempts, including those refused on the next line.
    ++fake().writeCount;
    // An existing file is never overwritten; the write fails and its bytes and stamp stay as they
    // were.
    if (fake().unwritableFolders.count(folderOf(path)) != 0 || fake().files.count(path) != 0) return false;
    fake().files[path] = FakeFile{std::string(reinterpret_cast<const char*>(image.data), image.size), fake().nextStamp++};
    return true;
}

int callSkinAttach(const char* skinPath, const char* password) {
    fake().calls.push_back(std::string("callSkinAttach ") + (skinPath ? skinPath : "(null)"));
    // Null and empty passwords are both stored as empty text, so the flag is what tells them
    // apart.
    fake().attaches.push_back({skinPath ? skinPath : "", password == nullptr, password ? password : ""});
    return 1;
}
