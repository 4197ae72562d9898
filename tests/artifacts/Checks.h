// The properties that the built program and library must have, each checked on a file's bytes.
// A result says what was found either way, so that a failing test shows the reason.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/artifacts/ByteView.h"

namespace pecheck {

struct CheckResult {
    bool passed = false;
    std::string found;
};

CheckResult checkPe32I386(ByteView file);
CheckResult checkGuiSubsystem(ByteView file);
CheckResult checkDllCharacteristic(ByteView file, bool wantDll);
// Icon group groupId holds exactly one image, of size x size pixels and bitsPerPixel, and the
// RT_ICON it names is present with a matching header.
CheckResult checkIconGroup(ByteView file, std::uint32_t groupId, int size, int bitsPerPixel);
// No imported library matches any of the patterns ('*' matches any run; case is ignored).
CheckResult checkNoImportsMatching(ByteView file, const std::vector<std::string>& patterns);
// Every imported library is one of these (case is ignored); fewer is fine.
CheckResult checkImportsOnly(ByteView file, const std::vector<std::string>& allowed);
// Every library in wanted is imported, and no other (case is ignored).
CheckResult checkImportsExactly(ByteView file, const std::vector<std::string>& wanted);
// Exactly these exports, each by name, and no function exported by ordinal only.
CheckResult checkExportsExactly(ByteView file, const std::vector<std::string>& names);
// VS_FIXEDFILEINFO's file and product versions both read version ("a.b.c.d").
CheckResult checkFixedVersions(ByteView file, const std::string& version);
CheckResult checkSize(ByteView file, std::uint64_t size);
// The bytes of inner occur in file, whole and in order.
CheckResult checkContains(ByteView file, ByteView inner);

// Wildcard matching for library names: '*' matches any run of characters; case is ignored.
bool matchesPattern(const std::string& name, const std::string& pattern);

}  // namespace pecheck
