// The cursor every read of a skin file goes through: reads at the very end, past it, and the
// flag that stays down after the first short read.
#include <gtest/gtest.h>

#include "skinengine/ByteCursor.h"

namespace {

const uint8_t kBytes[] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07};

TEST(ByteCursor, ReadsLittleEndianUpToTheLastByte) {
    ByteCursor in(kBytes, sizeof kBytes);
    EXPECT_EQ(in.u8(), 0x01);
    EXPECT_EQ(in.u16(), 0x0302);
    EXPECT_EQ(in.u32(), 0x07060504u);
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_NE(in.take(0), nullptr) << "an empty read at the end is not a short read";
    EXPECT_TRUE(in.ok());
}

TEST(ByteCursor, AShortReadFailsAndEveryLaterReadFailsToo) {
    struct Row {
        const char* label;
        uint32_t skip;  // bytes taken first
        uint32_t want;  // then a read of this many
    };
    const Row rows[] = {
        {"one past the end", 7, 1},
        {"a u32 with three left", 4, 4},
        {"more than the whole range", 0, 8},
        {"a length that wraps offset + n", 3, 0xFFFFFFFFu},
        {"a length that wraps from the start", 0, 0xFFFFFFFFu},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        ByteCursor in(kBytes, sizeof kBytes);
        ASSERT_NE(in.take(r.skip), nullptr);
        EXPECT_EQ(in.take(r.want), nullptr);
        EXPECT_FALSE(in.ok());
        EXPECT_EQ(in.offset(), r.skip) << "a failed read must not move the cursor";
        // Sticky: a read that would fit now still fails, and yields zero.
        EXPECT_EQ(in.take(0), nullptr);
        EXPECT_EQ(in.u8(), 0);
        EXPECT_FALSE(in.ok());
    }
}

TEST(ByteCursor, ANullRangeHoldsNothing) {
    ByteCursor in(nullptr, 100);
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(in.u8(), 0);
    EXPECT_FALSE(in.ok());
}

}  // namespace
