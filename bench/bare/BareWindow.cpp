// The benchmark's baseline: one empty top-level window, made as MainWindow is made (the same
// class settings, frame style, position, size rule and title) and nothing else: no controls,
// no icon, no files, no skin engine. What the program costs beyond this is its own.
#include <windows.h>

#include "resources/WindowDefinitions.h"

namespace {

constexpr wchar_t kClassName[] = L"BenchBareWindow";

LRESULT CALLBACK bareWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONUP) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, GetWindowLongPtrW(hwnd, GWLP_USERDATA) + 1);
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The title as the program shows it: the table's code-page-936 bytes, converted explicitly.
void tableTitle(wchar_t* title, int capacity) {
    if (MultiByteToWideChar(936, 0, MainWindow.title, -1, title, capacity) == 0) title[0] = L'\0';
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = bareWindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kClassName;
    if (RegisterClassExW(&wc) == 0) return 1;

    // MainWindow's frame and its size rule: the stored size, grown when the frame leaves less
    // client area than the controls need.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | WS_MINIMIZEBOX;
    const DWORD exStyle = WS_EX_CONTROLPARENT;
    RECT needed{0, 0, MainWindow.minClientWidth, MainWindow.minClientHeight};
    AdjustWindowRectEx(&needed, style, FALSE, exStyle);
    const int width = MainWindow.width > needed.right - needed.left ? MainWindow.width : needed.right - needed.left;
    const int height = MainWindow.height > needed.bottom - needed.top ? MainWindow.height : needed.bottom - needed.top;

    wchar_t title[128];
    tableTitle(title, 128);
    HWND hwnd = CreateWindowExW(exStyle, kClassName, title, style, MainWindow.left, MainWindow.top, width, height,
                                nullptr, nullptr, instance, nullptr);
    if (hwnd == nullptr) return 1;
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
