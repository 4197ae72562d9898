/*
 * Reads a scenario file into numbered steps of words. loadScenario checks the size, reads the
 * bytes and decodes them, then hands the text to parseScenario, which goes line by line and has
 * splitWords cut up each line that is not skipped. Parsing is all or nothing: the first bad line
 * ends it with an error and no steps, so a caller should look at error before using steps.
 */
#include "tests/e2e/driver/Scenario.h"

#include <windows.h>

#include "tests/e2e/driver/Owners.h"
#include "tests/e2e/driver/WideText.h"

namespace {

// 1 MiB.
constexpr DWORD kMaxScenarioBytes = 1u << 20;

bool isBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

// Splits one line into words; false with a reason on an unterminated quote or a bad escape.
bool splitWords(const std::wstring& line, std::vector<std::wstring>& words, std::wstring& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        std::wstring word;
        if (line[i] == L'"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const wchar_t c = line[i++];
                if (c == L'"') {
                    closed = true;
                    break;
                }
                if (c != L'\\') {
                    word += c;
                    continue;
                }
                // A backslash as the last character leaves the word open, so it is reported as
                // unterminated.
                if (i == line.size()) break;
                switch (line[i++]) {
                    case L'"': word += L'"'; break;
                    case L'\\': word += L'\\'; break;
                    case L'r': word += L'\r'; break;
                    case L'n': word += L'\n'; break;
                    case L't': word += L'\t'; break;
                    default: error = L"unknown escape in a quoted word"; return false;
                }
            }
            if (!closed) {
                error = L"unterminated quoted word";
                return false;
            }
            // Refuses "a"b instead of guessing whether it is one word or two. A quote inside an
            // unquoted word, as in a"b, is an ordinary character.
            if (i < line.size() && !isBlank(line[i])) {
                error = L"a quoted word must be followed by a blank";
                return false;
            }
        } else {
            while (i < line.size() && !isBlank(line[i])) word += line[i++];
        }
        // A quoted empty word "" is kept as an empty word, so a step can pass an empty text.
        words.push_back(word);
    }
    return true;
}

}  // namespace

ScenarioParse parseScenario(const std::wstring& text) {
    ScenarioParse parse;
    std::size_t start = 0;
    int number = 0;
    // A last line without a newline sets start to size + 1, which ends the loop. After a final
    // newline start equals size, and one more, empty line is looked at and skipped.
    while (start <= text.size()) {
        std::size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) end = text.size();
        std::wstring line = text.substr(start, end - start);
        start = end + 1;
        // Counted before any line is skipped, so the number matches the file.
        ++number;
        // Files with CRLF line ends would otherwise leave \r in the last word.
        if (!line.empty() && line.back() == L'\r') line.pop_back();

        std::size_t first = 0;
        while (first < line.size() && isBlank(line[first])) ++first;
        // Tested after the leading blanks, so indented # and @ lines are skipped too.
        if (first == line.size() || line[first] == L'#' || line[first] == L'@') continue;

        Step step{number, line.substr(first), {}};
        std::wstring error;
        if (!splitWords(step.source, step.words, error)) {
            parse.error = L"line " + std::to_wstring(number) + L": " + error;
            parse.steps.clear();
            return parse;
        }
        parse.steps.push_back(step);
    }
    return parse;
}

ScenarioParse loadScenario(const std::wstring& path) {
    ScenarioParse failed;
    FileObject file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file) {
        failed.error = L"cannot open " + path;
        return failed;
    }
    const DWORD size = GetFileSize(file.get(), nullptr);
    if (size == INVALID_FILE_SIZE || size > kMaxScenarioBytes) {
        failed.error = L"unreadable or oversized scenario " + path;
        return failed;
    }
    std::string bytes(size, '\0');
    DWORD read = 0;
    if (size > 0 && (!ReadFile(file.get(), bytes.data(), size, &read, nullptr) || read != size)) {
        failed.error = L"cannot read " + path;
        return failed;
    }
    // Removed before decoding, so that the mark cannot become part of the first word. On fewer
    // than three bytes compare just finds a difference.
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
    return parseScenario(fromUtf8(bytes));
}
