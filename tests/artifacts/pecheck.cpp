// pecheck FILE CHECK [ARGUMENT...]
// Checks one property of a built PE file and prints what it found. Exit status: 0 when the
// property holds, 1 when it does not (or the file cannot be read), 2 for a wrong command line.
//
//   pe32-i386                     PE32 (not PE32+) for machine i386
//   gui                           the Windows GUI subsystem
//   dll | not-dll                 the DLL characteristic set, or clear
//   icon-group ID SIZE BITS       icon group ID: one SIZE x SIZE image of BITS per pixel, present
//   no-imports PATTERN...         no imported library matches a pattern ('*' wildcards)
//   imports-only NAME...          nothing imported beyond these libraries
//   imports-exactly NAME...       these libraries imported, and no other
//   exports NAME...               exactly these exports, all by name
//   version A.B.C.D               VS_FIXEDFILEINFO file and product versions
//   size BYTES                    the file's exact length
//   contains OTHER_FILE           OTHER_FILE's bytes occur in the file
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/artifacts/Checks.h"

namespace {

std::optional<std::vector<std::uint8_t>> readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<unsigned long long> parseNumber(const std::string& text) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return std::nullopt;
    return value;
}

int usage() {
    std::fprintf(stderr, "usage: pecheck FILE CHECK [ARGUMENT...] (see the top of pecheck.cpp)\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string check = argv[2];
    const std::vector<std::string> arguments(argv + 3, argv + argc);

    const auto bytes = readFile(argv[1]);
    if (!bytes) {
        std::printf("FAIL %s %s: cannot read the file\n", check.c_str(), argv[1]);
        return 1;
    }
    const pecheck::ByteView file(bytes->data(), bytes->size());

    std::optional<pecheck::CheckResult> result;
    if (check == "pe32-i386" && arguments.empty()) result = pecheck::checkPe32I386(file);
    else if (check == "gui" && arguments.empty()) result = pecheck::checkGuiSubsystem(file);
    else if (check == "dll" && arguments.empty()) result = pecheck::checkDllCharacteristic(file, true);
    else if (check == "not-dll" && arguments.empty()) result = pecheck::checkDllCharacteristic(file, false);
    else if (check == "no-imports" && !arguments.empty()) result = pecheck::checkNoImportsMatching(file, arguments);
    else if (check == "imports-only" && !arguments.empty()) result = pecheck::checkImportsOnly(file, arguments);
    else if (check == "imports-exactly" && !arguments.empty()) result = pecheck::checkImportsExactly(file, arguments);
    else if (check == "exports" && !arguments.empty()) result = pecheck::checkExportsExactly(file, arguments);
    else if (check == "version" && arguments.size() == 1) result = pecheck::checkFixedVersions(file, arguments[0]);
    else if (check == "icon-group" && arguments.size() == 3) {
        const auto id = parseNumber(arguments[0]);
        const auto size = parseNumber(arguments[1]);
        const auto bits = parseNumber(arguments[2]);
        if (!id || !size || !bits || *id > 0xffff || *size > 256 || *bits > 32) return usage();
        result = pecheck::checkIconGroup(file, static_cast<std::uint32_t>(*id), static_cast<int>(*size), static_cast<int>(*bits));
    } else if (check == "size" && arguments.size() == 1) {
        const auto size = parseNumber(arguments[0]);
        if (!size) return usage();
        result = pecheck::checkSize(file, *size);
    } else if (check == "contains" && arguments.size() == 1) {
        const auto inner = readFile(arguments[0].c_str());
        if (!inner) {
            std::printf("FAIL contains %s: cannot read %s\n", argv[1], arguments[0].c_str());
            return 1;
        }
        result = pecheck::checkContains(file, pecheck::ByteView(inner->data(), inner->size()));
    } else {
        return usage();
    }
    std::printf("%s %s %s: %s\n", result->passed ? "ok" : "FAIL", check.c_str(), argv[1], result->found.c_str());
    return result->passed ? 0 : 1;
}
