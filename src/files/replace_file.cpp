// Temporary file beside the target, then rename; whole-file reads.
#include "files/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The file that a replacement ends up in: the target of a symbolic link, so that the
// link itself stays.
std::string FinalTarget(const std::string& targetPath) {
    std::error_code code;
    // A path that is no link, or cannot be examined, is used as given.
    if (!fs::is_symlink(targetPath, code)) return targetPath;
    fs::path resolved = fs::weakly_canonical(targetPath, code);
    return code ? targetPath : resolved.string();
}

// An existing target hands on its permission bits; a new file gets what an ordinary creation would
// give, so umask 022 yields 0666 & ~022 = 0644. mkstemp creates its file for the owner alone, so a
// saved file would otherwise become private.
mode_t NewFileMode(const std::string& targetPath) {
    struct stat existing;
    if (::stat(targetPath.c_str(), &existing) == 0) return existing.st_mode & 07777;
    // The mask can only be read by setting it, so the next call puts it back at once.
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// ".NAME.XXXXXX" beside the target; the name is cut so that the temporary name stays
// within the longest name a directory holds, so that every name that can be saved can
// also be replaced.
std::string TemporaryName(const std::string& targetName) {
    constexpr std::size_t kLongestName = 255;
    // Eight characters are added, so at most 247 bytes of the name are kept: 1 + 247 + 7 = 255.
    constexpr std::size_t kAdded = std::char_traits<char>::length("..XXXXXX");
    return "." + targetName.substr(0, kLongestName - kAdded) + ".XXXXXX";
}

// Returns false so that callers can fail in one statement; a cause of 0 becomes EIO, since an
// error of 0 would read as success.
bool Fail(int& error, int cause) {
    error = cause != 0 ? cause : EIO;
    return false;
}

}  // namespace

bool OpenReplacement(const std::string& targetPath, ReplacementFile& out, int& error) {
    out = ReplacementFile{};
    out.targetPath = FinalTarget(targetPath);
    fs::path target(out.targetPath);
    fs::path directory = target.parent_path();
    std::string pattern = (directory / TemporaryName(target.filename().string())).string();
    // mkstemp writes the name it chose over the X's in pattern, so tempPath can be set only
    // afterwards.
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) return Fail(error, errno);
    out.tempPath = pattern;
    out.file = ::fdopen(fd, "wb");
    if (out.file == nullptr) {
        // Kept before the cleanup, whose calls may change errno.
        int cause = errno;
        ::close(fd);
        ::unlink(out.tempPath.c_str());
        return Fail(error, cause);
    }
    return true;
}

// Works at any stage: a null file is not closed and an empty path is not unlinked.
void AbandonReplacement(ReplacementFile& out) {
    if (out.file != nullptr) std::fclose(out.file);
    if (!out.tempPath.empty()) ::unlink(out.tempPath.c_str());
    out = ReplacementFile{};
}

bool CommitReplacement(ReplacementFile& out, int& error) {
    // Holds the first failure; later steps are skipped once it is set, except fclose, which must
    // still release the stream.
    int cause = 0;
    if (std::fflush(out.file) != 0 || std::ferror(out.file)) cause = errno != 0 ? errno : EIO;
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete contents. EINVAL means the file cannot be synced, which is tolerated.
    if (cause == 0 && ::fsync(::fileno(out.file)) != 0 && errno != EINVAL) cause = errno;
    int closed = std::fclose(out.file);
    // Keeps AbandonReplacement from closing the stream a second time.
    out.file = nullptr;
    if (cause == 0 && closed != 0) cause = errno;
    if (cause == 0 && ::chmod(out.tempPath.c_str(), NewFileMode(out.targetPath)) != 0) cause = errno;
    if (cause == 0 && ::rename(out.tempPath.c_str(), out.targetPath.c_str()) != 0) cause = errno;
    if (cause == 0) {
        out = ReplacementFile{};
        return true;
    }
    AbandonReplacement(out);
    return Fail(error, cause);
}

bool ReplaceFileContents(const std::string& targetPath, const std::string& content, int& error) {
    ReplacementFile out;
    if (!OpenReplacement(targetPath, out, error)) return false;
    // fwrite need not set errno, so an old value must not pass for the cause.
    errno = 0;
    if (std::fwrite(content.data(), 1, content.size(), out.file) != content.size()) {
        int cause = errno;
        AbandonReplacement(out);
        return Fail(error, cause);
    }
    return CommitReplacement(out, error);
}

bool ReadFileContents(const std::string& path, std::string& content, int& error) {
    // O_NONBLOCK keeps the open from waiting on a pipe without a writer; the type check then
    // refuses it.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Fail(error, errno);
    struct stat info;
    int cause = 0;
    if (::fstat(fd, &info) != 0) cause = errno;
    else if (S_ISDIR(info.st_mode)) cause = EISDIR;
    else if (!S_ISREG(info.st_mode) || info.st_size > static_cast<off_t>(kMaxReadFileSize)) cause = EFBIG;
    std::string read;
    char buffer[65536];
    while (cause == 0) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) cause = errno;
        if (got <= 0) break;
        read.append(buffer, static_cast<size_t>(got));
        // Checked again because the file may grow after fstat; exactly 16 MiB still passes.
        if (read.size() > kMaxReadFileSize) cause = EFBIG;
    }
    ::close(fd);
    if (cause != 0) return Fail(error, cause);
    content = std::move(read);
    return true;
}
