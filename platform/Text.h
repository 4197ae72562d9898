#pragma once
// Text: a byte string in the Windows ANSI code page 936 (GBK). The empty string stands for
// the missing text; joining two texts makes a new one. std::string owns its bytes, so every
// text is released exactly once, on every path out of the routine that holds it.
#include <string>

using Text = std::string;
