/*
 * Decodes icon groups, icon image headers and version blocks from the raw bytes of a resource. The
 * readers are independent and keep no state: each checks that the bytes it needs are present
 * before it dereferences a field, and leaves through refuse, which stores the reason and yields
 * nullopt, at the first mismatch. On success error is left as it was, so callers must test the
 * result and not the text.
 */
#include "tests/artifacts/ResourceFormats.h"

namespace pecheck {
namespace {

constexpr std::uint32_t kGroupHeaderBytes = 6;
constexpr std::uint32_t kGroupEntryBytes = 14;
constexpr std::uint32_t kBitmapInfoHeaderBytes = 40;
// sizeof counts the closing NUL, giving 16 characters. The offset below is therefore 6 + 32 = 38,
// rounded up to 40.
constexpr char kVersionKey[] = "VS_VERSION_INFO";
// wLength, wValueLength, wType, the key in UTF-16 with its NUL, padded to four bytes.
constexpr std::uint32_t kFixedInfoOffset = (6 + sizeof kVersionKey * 2 + 3) / 4 * 4;
constexpr std::uint32_t kFixedInfoBytes = 52;
constexpr std::uint32_t kFixedInfoSignature = 0xfeef04bd;

// T appears only in the return type, so callers have to name it, as in refuse<Result>.
template <typename T>
std::optional<T> refuse(std::string& error, std::string reason) {
    error = std::move(reason);
    return std::nullopt;
}

// The casts keep the low 16 bits on purpose: high 0x00010002 and low 0x00030004 become 1, 2, 3, 4.
void splitVersion(std::uint32_t high, std::uint32_t low, std::uint16_t (&parts)[4]) {
    parts[0] = static_cast<std::uint16_t>(high >> 16);
    parts[1] = static_cast<std::uint16_t>(high);
    parts[2] = static_cast<std::uint16_t>(low >> 16);
    parts[3] = static_cast<std::uint16_t>(low);
}

}  // namespace

std::optional<std::vector<IconGroupEntry>> readIconGroup(ByteView data, std::string& error) {
    using Result = std::vector<IconGroupEntry>;
    const auto reserved = data.u16(0);
    const auto type = data.u16(2);
    const auto count = data.u16(4);
    if (!reserved || !type || !count) return refuse<Result>(error, "the icon group is cut short (" + std::to_string(data.size()) + " bytes)");
    if (*reserved != 0 || *type != 1) return refuse<Result>(error, "the icon group's header is not an icon's");
    Result entries;
    for (std::uint32_t i = 0; i < *count; ++i) {
        // Entry 1, for example, occupies bytes 20 to 33. A count of 0 skips the loop and gives an
        // empty list, which is not an error.
        const auto entry = data.slice(kGroupHeaderBytes + std::uint64_t{i} * kGroupEntryBytes, kGroupEntryBytes);
        if (!entry) return refuse<Result>(error, "the icon group claims " + std::to_string(*count) + " entries but is cut short");
        IconGroupEntry e;
        // One byte cannot hold 256, so the format writes that size as 0.
        e.width = *entry->u8(0) == 0 ? 256 : *entry->u8(0);
        e.height = *entry->u8(1) == 0 ? 256 : *entry->u8(1);
        e.bitsPerPixel = *entry->u16(6);
        e.bytes = *entry->u32(8);
        e.iconId = *entry->u16(12);
        entries.push_back(e);
    }
    return entries;
}

std::optional<IconImageHeader> readIconImageHeader(ByteView data, std::string& error) {
    const auto size = data.u32(0);
    if (!size || !data.contains(0, kBitmapInfoHeaderBytes))
        return refuse<IconImageHeader>(error, "the icon image is too short for a BITMAPINFOHEADER");
    // An icon image stored as PNG is refused here too, since its signature does not read as 40.
    if (*size != kBitmapInfoHeaderBytes)
        return refuse<IconImageHeader>(error, "the icon image starts with a " + std::to_string(*size) + "-byte header, not a BITMAPINFOHEADER");
    IconImageHeader header;
    header.width = static_cast<std::int32_t>(*data.u32(4));
    header.height = static_cast<std::int32_t>(*data.u32(8));
    header.bitsPerPixel = *data.u16(14);
    return header;
}

std::optional<FixedVersions> readFixedVersions(ByteView data, std::string& error) {
    const auto valueLength = data.u16(2);
    if (!valueLength) return refuse<FixedVersions>(error, "the version block is cut short");
    // The loop includes the NUL, so a longer key that merely begins with this text is refused.
    for (std::uint32_t i = 0; i < sizeof kVersionKey; ++i) {
        const auto unit = data.u16(6 + i * 2);
        if (!unit || *unit != static_cast<unsigned char>(kVersionKey[i]))
            return refuse<FixedVersions>(error, "the version block's key is not VS_VERSION_INFO");
    }
    const auto fixed = data.slice(kFixedInfoOffset, kFixedInfoBytes);
    // Both lengths matter: the block must declare a value of at least 52 bytes, and bytes 40 to 91
    // must really be there.
    if (*valueLength < kFixedInfoBytes || !fixed)
        return refuse<FixedVersions>(error, "the version block has no VS_FIXEDFILEINFO (value length " + std::to_string(*valueLength) + ")");
    if (*fixed->u32(0) != kFixedInfoSignature) return refuse<FixedVersions>(error, "VS_FIXEDFILEINFO has the wrong signature");
    FixedVersions versions;
    // Each version is two 32-bit halves, the more significant one first.
    splitVersion(*fixed->u32(8), *fixed->u32(12), versions.file);
    splitVersion(*fixed->u32(16), *fixed->u32(20), versions.product);
    return versions;
}

std::string versionText(const std::uint16_t (&parts)[4]) {
    return std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." + std::to_string(parts[2]) + "." + std::to_string(parts[3]);
}

}  // namespace pecheck
