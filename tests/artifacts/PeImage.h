// The headers of a PE file: what the checks need, read with every offset checked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/artifacts/ByteView.h"

namespace pecheck {

constexpr std::uint16_t kMachineI386 = 0x014c;
constexpr std::uint16_t kOptionalMagicPe32 = 0x010b;
constexpr std::uint16_t kOptionalMagicPe32Plus = 0x020b;
constexpr std::uint16_t kSubsystemWindowsGui = 2;
constexpr std::uint16_t kCharacteristicDll = 0x2000;

enum class Directory : std::size_t { exports = 0, imports = 1, resources = 2 };

struct DataDirectory {
    std::uint32_t rva = 0;
    std::uint32_t size = 0;
};

struct Section {
    std::string name;
    std::uint32_t virtualAddress = 0;
    std::uint32_t virtualSize = 0;
    std::uint32_t rawOffset = 0;
    std::uint32_t rawSize = 0;
};

class PeImage {
public:
    // The parsed headers, or nothing with the reason in error.
    static std::optional<PeImage> parse(ByteView file, std::string& error);

    std::uint16_t machine() const { return machine_; }
    std::uint16_t characteristics() const { return characteristics_; }
    std::uint16_t optionalMagic() const { return optionalMagic_; }
    std::uint16_t subsystem() const { return subsystem_; }
    const std::vector<Section>& sections() const { return sections_; }
    // An absent directory (beyond the header's count) reads as zero.
    DataDirectory directory(Directory which) const;

    // The file bytes at [rva, rva + count) when they lie wholly inside one section's raw data
    // and inside the file.
    std::optional<ByteView> at(std::uint32_t rva, std::uint64_t count) const;
    // From rva to the end of its section's raw data (for strings and tables of unknown length).
    std::optional<ByteView> rest(std::uint32_t rva) const;

private:
    ByteView file_;
    std::uint16_t machine_ = 0;
    std::uint16_t characteristics_ = 0;
    std::uint16_t optionalMagic_ = 0;
    std::uint16_t subsystem_ = 0;
    std::vector<DataDirectory> directories_;
    std::vector<Section> sections_;
};

}  // namespace pecheck
