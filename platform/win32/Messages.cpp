// showMessage: a message box owned by the active window of the program.
#include "platform/Platform.h"
#include "platform/win32/Encoding.h"
#include "platform/win32/OpenWindows.h"

namespace {

// A box without a title shows the system's word for an error, which would be wrong for a
// success message: it takes the title of the window it belongs to.
std::wstring titleOf(HWND owner) {
    wchar_t title[256] = L"";
    if (owner != nullptr) GetWindowTextW(owner, title, 256);
    return title[0] != L'\0' ? std::wstring(title) : std::wstring(L"\x63d0\x793a");  // 提示
}

}  // namespace

void showMessage(const Text& text, unsigned style) {
    HWND owner = GetActiveWindow();
    if (owner == nullptr) owner = firstWindowHandle();
    // How the box was closed is not asked for by any caller.
    MessageBoxW(owner, toWide(text).c_str(), titleOf(owner).c_str(), style);
}
