#pragma once
#include <cstdint>

#include "platform/Text.h"

enum class PasswordGiven { no, yes };

// Attaches a skin through the skin engine. Uses skinPath when it names an existing file;
// otherwise writes catalogue skin skinNumber (1 when out of range) into the temporary-files
// folder unless a file of its name is there, and stores that path into skinPath. With the
// password omitted, skinPassword is set to the empty text.
void attachSkin(std::int32_t skinNumber, Text& skinPath, Text& skinPassword, PasswordGiven given);
