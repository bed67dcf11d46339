// File names between the program (CP866) and the disk (UTF-8, case-sensitive).
#include "fileselect/disk_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "base/cp866.h"
#include "base/replace_file.h"

namespace fs = std::filesystem;

// Translates the program's CP866 names into paths on disk and answers questions about the files
// found there. A lookup tries the converted name first, then the raw bytes, and only then scans
// the directory ignoring case, so an exact match wins over a variant. The existence test and the
// first-line read take a disk path, so a program name has to go through DiskPath before it reaches
// them. Errors come back as false, an empty string or the untranslated result, not as a message;
// FailureReason supplies the wording from an errno value.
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
    // A bare name has an empty parent path, which cannot be opened as a directory, so "." stands
    // for it.
    fs::directory_iterator it(directory.empty() ? fs::path(".") : directory, code);
    // A failure to open or to step ends the search as if nothing matched.
    for (fs::directory_iterator end; !code && it != end; it.increment(code)) {
        std::string candidate = it->path().filename().string();
        if (SameIgnoringCase(candidate, leaf)) return candidate;
    }
    return {};
}

// A character that a name of the working folder can hold.
static bool NameCharacter(char32_t cp) {
    if (cp < 0x20 || cp == 0x7F || cp == 0xFFFD) return false;
    if (std::u32string_view(U"/\\:*?\"<>|").find(cp) != std::u32string_view::npos) return false;
    // '?' marks a character without a CP866 counterpart; a real '?' was already refused above.
    return CodePointToCp866(cp) != '?';
}

bool OutsideNameFits(const std::string& utf8) {
    if (utf8.empty() || utf8 == "." || utf8 == ".." || utf8.front() == ' ' || utf8.back() == ' ') return false;
    size_t characters = 0;
    // DecodeUtf8 moves at forward, so code points are counted, not bytes: 64 Cyrillic letters take
    // 128 bytes and still fit.
    for (size_t at = 0; at < utf8.size(); ++characters)
        if (!NameCharacter(cp866_detail::DecodeUtf8(utf8.data(), utf8.size(), at))) return false;
    return characters <= kLongestOutsideName;
}

static bool EntryExists(const fs::path& path) {
    std::error_code code;
    // The link itself is examined, so one that points nowhere still counts as an entry.
    return fs::exists(fs::symlink_status(path, code));
}

std::string DiskPath(const std::string& name) {
    fs::path path(Cp866ToUtf8(name));
    if (name.empty() || EntryExists(path)) return path.string();
    // A name the directory search listed by its bytes (it is no UTF-8 on disk).
    if (!IsValidUtf8(name) && EntryExists(name)) return name;
    // "WING.AER" finds "WING.aer" here. Without a match the converted path is returned, so a new
    // file can be created under it.
    std::string variant = FindCaseVariant(path.parent_path(), path.filename().string());
    return variant.empty() ? path.string() : (path.parent_path() / variant).string();
}

bool FileExists(const std::string& path) {
    std::error_code code;
    // This needs no read permission on the file itself. Links are followed, so one that points
    // nowhere counts as absent.
    fs::file_status status = fs::status(path, code);
    return !code && fs::exists(status) && !fs::is_directory(status);
}

bool ReadFirstLine(const std::string& path, size_t maxLength, std::string& line) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info;
    bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    std::string text(regular ? maxLength : 0, '\0');
    // An empty file gives 0 and so succeeds with an empty line; anything but a regular file gives
    // -1 and fails.
    ssize_t got = regular ? ::read(fd, text.data(), text.size()) : -1;
    ::close(fd);
    if (got < 0) return false;
    text.resize(static_cast<size_t>(got));
    line = text.substr(0, text.find_first_of("\r\n"));
    return true;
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
        case EFBIG: return "файл слишком велик"_cp;
        case kNotRegularFile: return "не обычный файл"_cp;
        case ENXIO: return "канал или устройство не готово"_cp;
        default: return Utf8ToCp866(std::strerror(errorNumber));
    }
}
