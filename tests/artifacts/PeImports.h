// The import directory: the libraries that an image needs at load time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/artifacts/PeImage.h"

namespace pecheck {

// The imported libraries' names as written in the file. Nothing, with the reason in error, when
// the descriptor table or a name lies outside the file or the table has no terminating entry.
std::optional<std::vector<std::string>> readImportedLibraries(const PeImage& image, std::string& error);

}  // namespace pecheck
