// Clicks once at a screen position with real mouse input (move, down, up in one SendInput
// call, as the end-to-end driver does), so the program can be looked at in its states.
// Usage: engine_poke <x> <y>
#include <windows.h>

#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    INPUT in[3] = {};
    const DWORD flags[3] = {0, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
    for (int i = 0; i < 3; ++i) {
        in[i].type = INPUT_MOUSE;
        in[i].mi.dx = (x * 65536 + w - 1) / w;
        in[i].mi.dy = (y * 65536 + h - 1) / h;
        in[i].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags[i];
    }
    return SendInput(3, in, sizeof(INPUT)) == 3 ? 0 : 1;
}
