// Directory search of the screen device: FindFirst / FindNext over std::filesystem with
// the DOS rules (wildcards "*" and "?" in the name and extension parts, letters of
// either case alike; directory searches also list "." and ".."), and the name split.
//
// Names on a modern disk may be longer than the 8 + 3 characters of DOS; they are kept
// whole so that every listed file can be opened again by its name. Names are given in
// code page 866; a UTF-8 name the code page cannot spell is left out of the list, and a
// name that is not UTF-8 is listed with its bytes as the code page shows them.
#pragma once

#include <cstdint>
#include <string>

// Attribute of a directory entry; files have 0.
constexpr int16_t kDirectoryAttribute = 0x10;

void FindFirstEntry(bool directories, const std::string& pattern, std::string& name, std::string& extension,
                    int16_t& attribute);
void FindNextEntry(std::string& name, std::string& extension, int16_t& attribute);

// Splits an entry name at its last "." into the name part and the extension part with
// its dot; without a dot the extension is "." alone. "." gives "" and ".", ".." gives
// "." and ".". Both parts are kept whole.
void SplitFileName(const std::string& entry, std::string& name, std::string& extension);

// True when a DOS pattern ("*.AER", "A?.*", "*") matches an entry name.
bool MatchesDosPattern(const std::string& pattern, const std::string& entry);
