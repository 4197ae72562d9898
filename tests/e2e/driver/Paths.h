#pragma once
// Paths in scenarios and on the command line. %NAME% is replaced from the environment, where
// SYSTEMDIR and TEMPDIR are the folders the program itself asks Windows for; a path starting
// with / is a Unix path, reached through drive Z:.
#include <string>

std::wstring expandPath(const std::wstring& word);
// Sets SYSTEMDIR and TEMPDIR from GetSystemDirectoryW and GetTempPathW, without a trailing separator.
bool publishProgramFolders();
