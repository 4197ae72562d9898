/*
 * Turns the style into flags in two steps: the type bits pick the base set or refuse the style,
 * leaving format unwritten, and the modifier bits then add to it.
 */
#include "skinengine/LabelFormat.h"

bool labelFormat(uint32_t style, uint32_t& format) {
    using namespace label;
    uint32_t flags = 0;
    switch (style & kTypeMask) {
    case kLeft: flags = kDrawExpandTabs | kDrawWordBreak; break;
    case kCenter: flags = kDrawCenter | kDrawExpandTabs | kDrawWordBreak; break;
    case kRight: flags = kDrawRight | kDrawExpandTabs | kDrawWordBreak; break;
    case kSimple: flags = kDrawSingleLine; break;
    case kLeftNoWordWrap: flags = kDrawExpandTabs; break;
    default: return false;
    }
    if (style & kNoPrefix) flags |= kDrawNoPrefix;
    // Simple labels ignore these modifiers. For others, style 0x4001 starts as 0x51 (centre, tabs,
    // word break) and ends as 0x8071 with end ellipsis and single line.
    if ((style & kTypeMask) != kSimple) {
        if (style & kCenterImage) flags |= kDrawSingleLine | kDrawVerticalCenter;
        if (style & kEditControl) flags |= kDrawEditControl;
        switch (style & kEllipsisMask) {
        case kEndEllipsis: flags |= kDrawEndEllipsis | kDrawSingleLine; break;
        case kPathEllipsis: flags |= kDrawPathEllipsis | kDrawSingleLine; break;
        case kWordEllipsis: flags |= kDrawWordEllipsis | kDrawSingleLine; break;
        default: break;
        }
    }
    format = flags;
    return true;
}
