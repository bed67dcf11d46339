// Scratch directories and whole files for the tests: a fresh empty directory below the
// temporary directory (TMPDIR), removed with its contents when the test is done, and the
// current directory moved into one for a fixture's life.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class ScratchDirectory {
public:
    explicit ScratchDirectory(std::string_view prefix = "ladomira-test");
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    // The path of `name` in the directory, as text.
    std::string File(std::string_view name) const;
    // Writes `text` (bytes as given) to `name` in the directory; returns its path.
    std::string Write(std::string_view name, std::string_view text) const;
    // The contents of `name` in the directory ("" when it cannot be read).
    std::string Read(std::string_view name) const;

    std::filesystem::path path;  // empty when the directory could not be made
};

// A scratch directory that is the current directory while the object lives; the
// previous current directory comes back at its end.
class ScratchWorkingDirectory : public ScratchDirectory {
public:
    explicit ScratchWorkingDirectory(std::string_view prefix = "ladomira-test");
    ~ScratchWorkingDirectory();

private:
    std::filesystem::path previous_;
};

// The whole contents of a file, "" when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);
// Writes the bytes to a file, replacing it.
void WriteWholeFile(const std::filesystem::path& path, std::string_view text);
