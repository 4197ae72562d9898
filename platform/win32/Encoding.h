#pragma once
// Texts are code-page-936 bytes in the program; Windows is spoken to in UTF-16. These convert
// explicitly with code page 936, so that texts show as stored whatever the system's ANSI page.
#include <string>

#include "platform/Text.h"

std::wstring toWide(const Text& text);
// The CP936 form of a UTF-16 string; sets lossy when a character has no CP936 form.
Text toText(const std::wstring& wide, bool* lossy = nullptr);
