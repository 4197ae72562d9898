#pragma once
// The bytes a "put" step writes, from the words after its FILE:
//   empty                           no bytes
//   "TEXT"                          the text as UTF-8
//   zeros N                         N zero bytes
//   from SOURCE                     a copy of SOURCE
//   from SOURCE first N             SOURCE's first N bytes (N at most its length)
//   from SOURCE u32 OFFSET VALUE    a copy with the little-endian 32-bit field at OFFSET set to VALUE
//   from SOURCE grown-to N          SOURCE followed by junk bytes (none of them zero) up to N bytes
// The damaged and foreign copies of the program's files that the fault scenarios plant.
#include <string>

#include "tests/e2e/driver/Session.h"

bool bytesToPut(const Words& form, std::string& bytes, std::wstring& error);
