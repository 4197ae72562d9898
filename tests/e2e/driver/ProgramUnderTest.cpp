/*
 * Starts the program, waits on its process handle and lists the windows it shows. start fills
 * process_ and processId_ together and forget clears them together. An ended process stays held
 * until forget, because waitForExit reads the exit code through its handle; started is therefore
 * still true when running is already false.
 */
#include "tests/e2e/driver/ProgramUnderTest.h"

namespace {

constexpr DWORD kInputIdleTimeoutMs = 15000;

struct WindowSearch {
    DWORD processId;
    std::vector<HWND>* found;
};

// Called by EnumWindows for each top-level window; the LPARAM carries the address of the caller's
// WindowSearch, which has to outlive the enumeration.
BOOL CALLBACK collectProcessWindow(HWND hwnd, LPARAM parameter) {
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(hwnd, &owner);
    if (owner == search->processId && IsWindowVisible(hwnd)) search->found->push_back(hwnd);
    // TRUE keeps the enumeration going to the last window.
    return TRUE;
}

}  // namespace

bool createProgramProcess(const std::wstring& path, KernelObject& process, DWORD& processId, std::wstring& error) {
    // The quotes keep a path with spaces together as one argument. CreateProcessW may write into
    // this buffer, so it has to be a modifiable string.
    std::wstring commandLine = L"\"" + path + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &info)) {
        error = L"CreateProcessW failed for " + path + L" (error " + std::to_wstring(GetLastError()) + L")";
        return false;
    }
    process.reset(info.hProcess);
    KernelObject thread(info.hThread);
    processId = info.dwProcessId;
    return true;
}

bool ProgramUnderTest::start(const std::wstring& path, std::wstring& error) {
    if (running()) {
        error = L"the program is still running";
        return false;
    }
    if (!createProgramProcess(path, process_, processId_, error)) return false;
    const DWORD idle = WaitForInputIdle(process_.get(), kInputIdleTimeoutMs);
    // On either failure process_ stays set, so terminate can still end a program that started but
    // never became idle.
    if (idle != 0) {
        error = idle == WAIT_TIMEOUT ? L"the program did not become idle" : L"the program ended before it became idle";
        return false;
    }
    return true;
}

bool ProgramUnderTest::running() const {
    // A zero time-out only asks for the state: WAIT_TIMEOUT means the process has not ended.
    return process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT;
}

bool ProgramUnderTest::waitForExit(DWORD timeoutMs, DWORD& exitCode) {
    if (!process_ || WaitForSingleObject(process_.get(), timeoutMs) != WAIT_OBJECT_0) return false;
    return GetExitCodeProcess(process_.get(), &exitCode) != FALSE;
}

void ProgramUnderTest::terminate() {
    if (running()) {
        // TerminateProcess returns before the process is gone, hence the wait after it.
        TerminateProcess(process_.get(), 1);
        WaitForSingleObject(process_.get(), kInputIdleTimeoutMs);  // best effort: the runner kills the prefix after
    }
    forget();
}

void ProgramUnderTest::forget() {
    process_.reset();
    processId_ = 0;
}

std::vector<HWND> ProgramUnderTest::visibleTopLevelWindows() const {
    std::vector<HWND> found;
    if (!process_) return found;
    WindowSearch search{processId_, &found};
    EnumWindows(collectProcessWindow, reinterpret_cast<LPARAM>(&search));
    return found;
}
