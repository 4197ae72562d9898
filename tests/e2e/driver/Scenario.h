#pragma once
// A scenario file: UTF-8 text, one step a line. Words are separated by blanks; a word in double
// quotes may hold blanks and the escapes \" \\ \r \n \t. Empty lines and lines starting with #
// are skipped, and so are lines starting with @, which are for the shell runner.
#include <string>
#include <vector>

struct Step {
    int line;                        // 1-based line number in the file
    std::wstring source;             // the line as written, for reports
    std::vector<std::wstring> words;
};

struct ScenarioParse {
    std::vector<Step> steps;
    std::wstring error;              // empty when the whole file was read
};

ScenarioParse parseScenario(const std::wstring& text);
// Reads and parses a scenario file (UTF-8, an optional BOM).
ScenarioParse loadScenario(const std::wstring& path);
