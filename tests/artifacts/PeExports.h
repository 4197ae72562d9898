// The export directory: how many functions a library exports and under which names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/artifacts/PeImage.h"

namespace pecheck {

struct ExportList {
    std::vector<std::string> names;
    std::uint32_t functionCount = 0;  // non-empty slots in the address table
    std::uint32_t unnamedCount = 0;   // of those, the ones that no name refers to (by ordinal only)
};

// An image without an export directory has an empty list. Nothing, with the reason in error,
// when any table or name of the directory lies outside the file.
std::optional<ExportList> readExports(const PeImage& image, std::string& error);

}  // namespace pecheck
