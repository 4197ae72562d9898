#pragma once
// How a STATIC window's text is laid out: its style turned into DrawText flags the way the
// system's own static control does it, so a skinned label wraps (SS_LEFT, SS_CENTER,
// SS_RIGHT) or keeps its lines (SS_LEFTNOWORDWRAP, SS_SIMPLE) as it would unskinned.
// Portable: the Windows values are repeated here (and checked against the Windows headers
// where the engine is built), so that the mapping is tested natively.
#include <stdint.h>

namespace label {
// Static control styles.
constexpr uint32_t kTypeMask = 0x1F;
constexpr uint32_t kLeft = 0x00;
constexpr uint32_t kCenter = 0x01;
constexpr uint32_t kRight = 0x02;
constexpr uint32_t kSimple = 0x0B;
constexpr uint32_t kLeftNoWordWrap = 0x0C;
constexpr uint32_t kNoPrefix = 0x80;
constexpr uint32_t kCenterImage = 0x200;
constexpr uint32_t kEndEllipsis = 0x4000;
constexpr uint32_t kPathEllipsis = 0x8000;
constexpr uint32_t kWordEllipsis = 0xC000;
constexpr uint32_t kEllipsisMask = 0xC000;
constexpr uint32_t kEditControl = 0x2000;

// DrawText flags.
constexpr uint32_t kDrawCenter = 0x01;
constexpr uint32_t kDrawRight = 0x02;
constexpr uint32_t kDrawVerticalCenter = 0x04;
constexpr uint32_t kDrawWordBreak = 0x10;
constexpr uint32_t kDrawSingleLine = 0x20;
constexpr uint32_t kDrawExpandTabs = 0x40;
constexpr uint32_t kDrawNoPrefix = 0x800;
constexpr uint32_t kDrawEditControl = 0x2000;
constexpr uint32_t kDrawPathEllipsis = 0x4000;
constexpr uint32_t kDrawEndEllipsis = 0x8000;
constexpr uint32_t kDrawWordEllipsis = 0x40000;
}  // namespace label

// True, with format set, for the text styles the engine paints; false for every other static
// (icons, bitmaps, frames, owner-drawn), which keeps the system's drawing.
bool labelFormat(uint32_t style, uint32_t& format);
