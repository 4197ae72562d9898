#pragma once
// Conversions at the driver's edges: scenario files and the log are UTF-8, the window tables
// hold code-page-936 bytes, and Windows is asked in UTF-16.
#include <string>

std::wstring fromUtf8(const std::string& bytes);
std::string toUtf8(const std::wstring& wide);
std::wstring fromCodePage936(const char* bytes);

// The text of a window of another process (WM_GETTEXT with a time-out); empty when it does not answer.
std::wstring windowText(void* hwnd);

// Writes a line to standard output as UTF-8 bytes, untouched by any console code page.
void logLine(const std::wstring& line);

// Quotes a text for messages, showing line breaks as \r and \n.
std::wstring quoted(const std::wstring& text);
