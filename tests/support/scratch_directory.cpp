// Scratch directories and whole files for the tests.
#include "support/scratch_directory.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

ScratchDirectory::ScratchDirectory(std::string_view prefix) {
    std::error_code code;
    const std::filesystem::path base = std::filesystem::temp_directory_path(code);
    std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
    if (!code && mkdtemp(pattern.data()) != nullptr) path = std::filesystem::canonical(pattern, code);
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

std::string ScratchDirectory::File(std::string_view name) const { return (path / name).string(); }

std::string ScratchDirectory::Write(std::string_view name, std::string_view text) const {
    WriteWholeFile(path / name, text);
    return File(name);
}

std::string ScratchDirectory::Read(std::string_view name) const { return ReadWholeFile(path / name); }

ScratchWorkingDirectory::ScratchWorkingDirectory(std::string_view prefix)
    : ScratchDirectory(prefix) {
    std::error_code code;
    previous_ = std::filesystem::current_path(code);
    if (!path.empty()) std::filesystem::current_path(path, code);
}

ScratchWorkingDirectory::~ScratchWorkingDirectory() {
    std::error_code ignored;
    if (!previous_.empty()) std::filesystem::current_path(previous_, ignored);
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteWholeFile(const std::filesystem::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}
