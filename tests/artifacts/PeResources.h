// The resource directory, flattened: one entry per (type, name, language) with its data.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/artifacts/PeImage.h"

namespace pecheck {

constexpr std::uint32_t kResourceIcon = 3;
constexpr std::uint32_t kResourceGroupIcon = 14;
constexpr std::uint32_t kResourceVersion = 16;

struct Resource {
    // Entries identified by a string rather than a number are kept with named set and id 0.
    std::uint32_t type = 0;
    bool namedType = false;
    std::uint32_t id = 0;
    bool namedId = false;
    std::uint32_t language = 0;
    ByteView data;
};

// Nothing, with the reason in error, when a directory, an entry or a resource's data lies
// outside the file, or the tree is deeper or larger than a resource tree can be.
std::optional<std::vector<Resource>> readResources(const PeImage& image, std::string& error);

// The first resource with this numeric type and id, in any language.
const Resource* findResource(const std::vector<Resource>& resources, std::uint32_t type, std::uint32_t id);

}  // namespace pecheck
