// bench_probe RESULTS SAMPLES ROUNDS BARE PROGRAM ENGINE UNPADDED-ENGINE SKIN: measures the
// program against the bare window and against itself unskinned, interleaved round by round
// (bare, skinned, unskinned, first start, then again), and writes the figures as Markdown to
// RESULTS and every run's values to SAMPLES. Paths may be Unix paths (drive Z:).
#include <windows.h>

#include "bench/probe/Measure.h"
#include "bench/probe/Report.h"
#include "tests/e2e/driver/Owners.h"
#include "tests/e2e/driver/Paths.h"
#include "tests/e2e/driver/WideText.h"

namespace {

constexpr int kMinRounds = 15;
constexpr DWORD kSkinLength = 114355;  // itunes.she, as the catalogue gives it

struct Files {
    std::wstring engine;        // the build's SkinH_EL.dll
    std::wstring skin;          // the build's itunes.she
    std::wstring installedEngine;
    std::wstring installedSkin;
};

long long sizeOf(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return -1;
    return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

bool writeBytes(const std::wstring& path, const std::string& bytes) {
    FileObject file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file && WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

// What the system holds before a run of the variant starts.
bool prepareFiles(int variant, const Files& files) {
    switch (variant) {
        case kSkinned:
            return CopyFileW(files.engine.c_str(), files.installedEngine.c_str(), FALSE) &&
                   CopyFileW(files.skin.c_str(), files.installedSkin.c_str(), FALSE);
        case kUnskinned:
            // The engine is there and is called, but refuses the skin: all zeros, the right length.
            return CopyFileW(files.engine.c_str(), files.installedEngine.c_str(), FALSE) &&
                   writeBytes(files.installedSkin, std::string(kSkinLength, '\0'));
        case kFirstStart:
            DeleteFileW(files.installedEngine.c_str());
            DeleteFileW(files.installedSkin.c_str());
            return sizeOf(files.installedEngine) < 0 && sizeOf(files.installedSkin) < 0;
        default:
            return true;
    }
}

bool writeUtf8(const std::wstring& path, const std::wstring& text) { return writeBytes(path, toUtf8(text)); }

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 9) {
        logLine(L"usage: bench_probe RESULTS SAMPLES ROUNDS BARE PROGRAM ENGINE UNPADDED-ENGINE SKIN");
        return 2;
    }
    const int rounds = _wtoi(argv[3]);
    if (rounds < kMinRounds) {
        logLine(L"at least " + std::to_wstring(kMinRounds) + L" rounds");
        return 2;
    }
    if (!publishProgramFolders()) return 2;
    const std::wstring results = expandPath(argv[1]);
    const std::wstring samples = expandPath(argv[2]);
    const std::wstring bare = expandPath(argv[4]);
    const std::wstring program = expandPath(argv[5]);
    Files files{expandPath(argv[6]), expandPath(argv[8]), expandPath(L"%SYSTEMDIR%\\SkinH_EL.dll"),
                expandPath(L"%TEMPDIR%\\itunes.she")};
    const Sizes sizes{sizeOf(program), sizeOf(files.engine), sizeOf(expandPath(argv[7]))};

    RunPlan plans[kVariantCount];
    for (int v = 0; v < kVariantCount; ++v) {
        plans[v].exe = v == kBare ? bare : program;
        plans[v].program = v != kBare;
    }
    // Each variant's settled look, against which its start-up is timed.
    Calibration calibrations[kVariantCount];
    for (int v = 0; v < kVariantCount; ++v) {
        std::wstring error;
        if (!prepareFiles(v, files) || !calibrate(plans[v], calibrations[v], error)) {
            logLine(L"calibration of variant " + std::to_wstring(v) + L" failed: " + error);
            return 1;
        }
    }

    Runs runs(kVariantCount);
    for (int r = 0; r < rounds; ++r) {
        for (int v = 0; v < kVariantCount; ++v) {
            RunResult run;
            if (!prepareFiles(v, files)) {
                run.error = L"the files could not be prepared";
            } else {
                run = measureRun(plans[v], calibrations[v]);
            }
            runs[v].push_back(run);
        }
        logLine(L"round " + std::to_wstring(r + 1) + L"/" + std::to_wstring(rounds) + L": start-up bare " +
                std::to_wstring(static_cast<int>(runs[kBare].back().startupMs)) + L" ms, skinned " +
                std::to_wstring(static_cast<int>(runs[kSkinned].back().startupMs)) + L" ms" +
                (runs[kSkinned].back().error.empty() ? L"" : L" (" + runs[kSkinned].back().error + L")"));
    }
    RepaintParts parts[2];
    for (int i = 0; i < 2; ++i) {
        const int v = i == 0 ? kSkinned : kUnskinned;
        std::wstring error;
        if (!prepareFiles(v, files) || !measureRepaintParts(plans[v], parts[i], error)) {
            logLine(L"the repaint in parts failed: " + error);
        }
    }
    prepareFiles(kSkinned, files);  // leave the system as a normal start leaves it

    if (!writeUtf8(results, reportMarkdown(runs, sizes, parts[0], parts[1])) || !writeUtf8(samples, samplesTable(runs))) {
        logLine(L"cannot write " + results + L" or " + samples);
        return 1;
    }
    return 0;
}
