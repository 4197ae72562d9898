// A read-only view of a file's bytes in which every read is bounds-checked: a read that would
// pass the end yields nothing instead of touching memory beyond it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace pecheck {

class ByteView {
public:
    ByteView() = default;
    ByteView(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::size_t size() const { return size_; }
    const std::uint8_t* data() const { return data_; }

    // True when [offset, offset + count) lies inside the view; written so that it cannot overflow.
    bool contains(std::uint64_t offset, std::uint64_t count) const {
        return offset <= size_ && count <= size_ - offset;
    }

    std::optional<std::uint8_t> u8(std::uint64_t offset) const {
        if (!contains(offset, 1)) return std::nullopt;
        return data_[offset];
    }
    std::optional<std::uint16_t> u16(std::uint64_t offset) const {
        if (!contains(offset, 2)) return std::nullopt;
        return static_cast<std::uint16_t>(data_[offset] | data_[offset + 1] << 8);
    }
    std::optional<std::uint32_t> u32(std::uint64_t offset) const {
        if (!contains(offset, 4)) return std::nullopt;
        return static_cast<std::uint32_t>(data_[offset]) | static_cast<std::uint32_t>(data_[offset + 1]) << 8 |
               static_cast<std::uint32_t>(data_[offset + 2]) << 16 | static_cast<std::uint32_t>(data_[offset + 3]) << 24;
    }

    std::optional<ByteView> slice(std::uint64_t offset, std::uint64_t count) const {
        if (!contains(offset, count)) return std::nullopt;
        return ByteView(data_ + offset, static_cast<std::size_t>(count));
    }

    // A NUL-terminated string of at most maxLength characters; nothing when it runs past the end
    // or past maxLength.
    std::optional<std::string> cString(std::uint64_t offset, std::size_t maxLength) const {
        if (offset >= size_) return std::nullopt;
        std::string text;
        for (std::uint64_t at = offset; at < size_ && text.size() <= maxLength; ++at) {
            if (data_[at] == 0) return text;
            text.push_back(static_cast<char>(data_[at]));
        }
        return std::nullopt;
    }

private:
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace pecheck
