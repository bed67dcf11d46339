// The boundary between the program's file names and the disk: names inside the program
// are code page 866 (typed, listed by the directory search, shown), the disk holds UTF-8
// names, and the DOS-like extensions the program adds (".AER") may differ in case from
// the name on disk.
#pragma once

#include <string>

// The UTF-8 path of a CP866 file name. When no entry of exactly that name exists but one
// in the same directory differs from it only in the case of its Latin letters, that
// entry's path is returned, so whatever the file selector listed can be opened.
std::string DiskPath(const std::string& name);

// True when `path` names something that can be opened for reading as a file.
bool FileReadable(const std::string& path);

// The reason of the last failed system call, in CP866 for the panel.
std::string FailureReason(int errorNumber);
