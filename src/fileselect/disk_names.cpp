// File names between the program (CP866) and the disk (UTF-8, case-sensitive).
#include "fileselect/disk_names.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/cp866.h"

namespace fs = std::filesystem;

static char FoldCase(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

static bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldCase(a[i]) != FoldCase(b[i])) return false;
    return true;
}

// The entry of `directory` whose name equals `leaf` but for case; empty when none is.
static std::string FindCaseVariant(const fs::path& directory, const std::string& leaf) {
    std::error_code code;
    fs::directory_iterator it(directory.empty() ? fs::path(".") : directory, code);
    for (fs::directory_iterator end; !code && it != end; it.increment(code)) {
        std::string candidate = it->path().filename().string();
        if (SameIgnoringCase(candidate, leaf)) return candidate;
    }
    return {};
}

std::string DiskPath(const std::string& name) {
    fs::path path(Cp866ToUtf8(name));
    std::error_code code;
    if (name.empty() || fs::exists(fs::symlink_status(path, code))) return path.string();
    std::string variant = FindCaseVariant(path.parent_path(), path.filename().string());
    return variant.empty() ? path.string() : (path.parent_path() / variant).string();
}

bool FileReadable(const std::string& path) {
    std::error_code code;
    if (fs::is_directory(path, code)) return false;
    std::ifstream in(path, std::ios::binary);
    return static_cast<bool>(in);
}

std::string FailureReason(int errorNumber) {
    switch (errorNumber) {
        case EACCES:
        case EPERM: return "нет доступа"_cp;
        case ENOENT: return "нет такого файла или каталога"_cp;
        case EISDIR: return "это каталог"_cp;
        case ENOTDIR: return "не каталог"_cp;
        case ENOSPC: return "нет места на диске"_cp;
        case EROFS: return "диск только для чтения"_cp;
        case ENAMETOOLONG: return "слишком длинное имя"_cp;
        case EIO: return "сбой чтения или записи"_cp;
        case EFBIG: return "файл слишком велик или не обычный файл"_cp;
        default: return Utf8ToCp866(std::strerror(errorNumber));
    }
}
