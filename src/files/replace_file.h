// Whole-file reads and safe replacement of files: a new file is written completely to a
// temporary file beside the target and only then renamed over it, so a failed write
// leaves the old file as it was. Failures return the errno value of the cause.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// Largest file the program reads whole (aircraft and propeller files are small).
constexpr std::size_t kMaxReadFileSize = 16u << 20;

// A replacement being written: `file` is open on the temporary file.
struct ReplacementFile {
    std::FILE* file = nullptr;
    std::string targetPath;
    std::string tempPath;
};

// Creates the temporary file beside targetPath (a path on disk).
bool OpenReplacement(const std::string& targetPath, ReplacementFile& out, int& error);
// Flushes, syncs and closes the temporary file, gives it the target's permissions and
// renames it over the target. On any failure the temporary file is removed.
bool CommitReplacement(ReplacementFile& out, int& error);
// Drops an unfinished replacement.
void AbandonReplacement(ReplacementFile& out);

// Replaces the file at targetPath by `content`.
bool ReplaceFileContents(const std::string& targetPath, const std::string& content, int& error);

// Reads a whole regular file of at most kMaxReadFileSize bytes.
bool ReadFileContents(const std::string& path, std::string& content, int& error);
