// The boundary between the program's file names and the disk: names inside the program
// are code page 866 (typed, listed by the directory search, shown), the disk holds UTF-8
// names, and the DOS-like extensions the program adds (".AER") may differ in case from
// the name on disk.
#pragma once

#include <cstddef>
#include <string>

// The UTF-8 path of a CP866 file name. When no entry of exactly that name exists but one
// in the same directory differs from it only in the case of its Latin letters, that
// entry's path is returned; so is a path whose bytes are the name itself when they are
// no UTF-8 (the selector lists such names by their bytes). So whatever the file
// selector listed can be opened.
std::string DiskPath(const std::string& name);

// True when the UTF-8 name of a file brought from outside (a browser upload) can be a
// name of the working folder: characters of the code page only, none that a file name
// cannot hold (/ \ : * ? " < > | and control characters), not "." or "..", no blank at
// either end, at most kLongestOutsideName characters.
constexpr size_t kLongestOutsideName = 64;
bool OutsideNameFits(const std::string& utf8);

// True when something other than a directory is there under `path`, whether or not it
// can be read: a file that this user may not read is still not to be replaced unasked.
bool FileExists(const std::string& path);

// The first line of the regular file at `path`, at most maxLength characters, without
// its line end; false when it is no regular file or cannot be opened. Never waits (a
// named pipe is refused, not read).
bool ReadFirstLine(const std::string& path, size_t maxLength, std::string& line);

// The reason of the last failed system call, in CP866 for the panel.
std::string FailureReason(int errorNumber);
