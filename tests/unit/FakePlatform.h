#pragma once
// A fake of the platform for the host tests: it keeps every control's state as the toolkit
// would, a small in-memory file system, and a log of the calls made, in order.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Platform.h"

struct ControlState {
    bool visible;
    bool disabled;
    bool checked;
};

struct ExitCalled {
    int code;
};

struct FakeFile {
    std::string bytes;
    int stamp;  // changes with every write, like a time stamp
};

struct FakePlatform {
    // Calls in order, such as "setVisible MainWindow 标签3 0" or "showMessage <text>".
    std::vector<std::string> calls;
    std::map<std::string, std::map<std::string, ControlState>> windows;  // open windows

    std::map<int, Text> folders{{systemFolderCode, "C:\\windows\\system32\\"}, {tempFolderCode, "C:\\temp\\"}};
    std::map<Text, FakeFile> files;
    std::set<Text> unwritableFolders;  // writes below these fail and leave nothing
    int writeCount = 0;
    int nextStamp = 1;

    struct Attach {
        Text path;
        bool passwordIsNull;
        Text password;
    };
    std::vector<Attach> attaches;

    // Clicks a control as a user would: nothing happens when it is hidden or disabled;
    // check boxes toggle, radio buttons select and clear their siblings; then the binding runs.
    void click(const WindowDefinition& window, const char* control);
    const ControlState& state(const char* window, const char* control) const;
};

// The fake that the platform functions act on during a test.
FakePlatform& fake();
void resetFake();
