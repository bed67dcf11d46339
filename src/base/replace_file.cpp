// Safe replacement of outputs and bounded whole-file reads.
//
//   links      the path an output really lies at
//   cleanup    temporaries removed by SIGINT, SIGTERM, SIGHUP
//   writing    open, commit, abandon
//   reading    whole regular files
#include "base/replace_file.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

bool Fail(int& error, int cause) {
    error = cause != 0 ? cause : EIO;
    return false;
}

// ---- Links ----

constexpr int kMaxLinkSteps = 40;

std::string DirectoryOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "";
    return path.substr(0, slash + 1);
}

// Follows symbolic links from `path` to the name the output is (or will be) stored
// under; a link to a name not yet taken leads to that name.
bool FollowLinks(const std::string& path, std::string& resolved, int& error) {
    resolved = path;
    for (int step = 0; step < kMaxLinkSteps; ++step) {
        struct stat info;
        if (::lstat(resolved.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
        char target[PATH_MAX];
        ssize_t length = ::readlink(resolved.c_str(), target, sizeof target);
        if (length < 0) return Fail(error, errno);
        if (length == static_cast<ssize_t>(sizeof target)) return Fail(error, ENAMETOOLONG);
        std::string next(target, static_cast<std::size_t>(length));
        resolved = next[0] == '/' ? next : DirectoryOf(resolved) + next;
    }
    return Fail(error, ELOOP);
}

// ---- Cleanup ----

constexpr int kPendingSlots = 4;
constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kSignalCount = 3;

// What the signal handler needs, in plain storage.
struct PendingTemporaries {
    volatile sig_atomic_t used[kPendingSlots] = {};
    char path[kPendingSlots][PATH_MAX + 1] = {};
    struct sigaction previous[kSignalCount] = {};
};

PendingTemporaries Pending;

void RemovePendingTemporaries() {
    for (int slot = 0; slot < kPendingSlots; ++slot)
        if (Pending.used[slot]) ::unlink(Pending.path[slot]);
}

int SignalIndex(int signal) {
    for (int i = 0; i < kSignalCount; ++i)
        if (kCleanupSignals[i] == signal) return i;
    return 0;
}

bool IsDefault(const struct sigaction& action) {
    return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_DFL;
}

// The temporaries go when the signal ends the process: at once for the default action;
// after a handler installed before ours only if that one left the default action in place
// to end the process (as the paging file's cleanup does). A handler that keeps the
// process alive keeps the save going, and the temporary with it.
void RemoveOnSignal(int signal, siginfo_t* info, void* context) {
    const struct sigaction& before = Pending.previous[SignalIndex(signal)];
    if (IsDefault(before)) {
        RemovePendingTemporaries();
        ::signal(signal, SIG_DFL);
        ::raise(signal);
        return;
    }
    if (before.sa_flags & SA_SIGINFO) before.sa_sigaction(signal, info, context);
    else before.sa_handler(signal);
    struct sigaction now;
    if (::sigaction(signal, nullptr, &now) == 0 && IsDefault(now)) RemovePendingTemporaries();
}

bool IsOurs(const struct sigaction& action) {
    return (action.sa_flags & SA_SIGINFO) && action.sa_sigaction == RemoveOnSignal;
}

// Puts the cleanup in front of whatever handles each signal now; a signal that is ignored
// ends nothing and needs none. Checked at every save, so that a handler installed later
// is chained as well.
void InstallSignalCleanup() {
    for (int i = 0; i < kSignalCount; ++i) {
        struct sigaction current;
        if (::sigaction(kCleanupSignals[i], nullptr, &current) != 0 || IsOurs(current)) continue;
        if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN) continue;
        struct sigaction ours;
        std::memset(&ours, 0, sizeof ours);
        ours.sa_sigaction = RemoveOnSignal;
        ours.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&ours.sa_mask);
        Pending.previous[i] = current;
        ::sigaction(kCleanupSignals[i], &ours, nullptr);
    }
}

int AddPending(const std::string& path) {
    if (path.size() > PATH_MAX) return -1;
    for (int slot = 0; slot < kPendingSlots; ++slot) {
        if (Pending.used[slot]) continue;
        std::memcpy(Pending.path[slot], path.c_str(), path.size() + 1);
        Pending.used[slot] = 1;
        return slot;
    }
    return -1;
}

void DropPending(ReplacementFile& out) {
    if (out.pendingSlot >= 0) Pending.used[out.pendingSlot] = 0;
    out.pendingSlot = -1;
}

// ---- Writing ----

mode_t NewFileMode(const std::string& targetPath) {
    struct stat existing;
    if (::stat(targetPath.c_str(), &existing) == 0) return existing.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool OpenDescriptor(int fd, ReplacementFile& out, int& error) {
    out.file = ::fdopen(fd, "wb");
    if (out.file != nullptr) return true;
    int cause = errno;
    ::close(fd);
    return Fail(error, cause);
}

// Opens an existing output that is no regular file for writing. Never waits: a named
// pipe without a reader is refused (ENXIO). Writing itself then blocks as usual.
bool OpenInPlace(ReplacementFile& out, int& error) {
    int fd = ::open(out.targetPath.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Fail(error, errno);
    int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        int cause = errno;
        ::close(fd);
        return Fail(error, cause);
    }
    return OpenDescriptor(fd, out, error);
}

// ".NAME.XXXXXX" beside the target; the name is cut so that the temporary name stays
// within the longest name a directory holds, so that every name that can be saved can
// also be replaced.
std::string TemporaryName(const std::string& targetName) {
    constexpr std::size_t kLongestName = 255;
    constexpr std::size_t kAdded = std::char_traits<char>::length("..XXXXXX");
    return "." + targetName.substr(0, kLongestName - kAdded) + ".XXXXXX";
}

bool OpenTemporary(ReplacementFile& out, int& error) {
    const std::string directory = DirectoryOf(out.targetPath);
    std::string pattern = directory + TemporaryName(out.targetPath.substr(directory.size()));
    InstallSignalCleanup();
    sigset_t blocked, before;
    sigemptyset(&blocked);
    for (int signal : kCleanupSignals) sigaddset(&blocked, signal);
    ::sigprocmask(SIG_BLOCK, &blocked, &before);
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    int cause = errno;
    if (fd >= 0) out.pendingSlot = AddPending(pattern);
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    if (fd < 0) return Fail(error, cause);
    out.tempPath = pattern;
    if (OpenDescriptor(fd, out, error)) return true;
    ::unlink(out.tempPath.c_str());
    DropPending(out);
    return false;
}

// A directory is no output: it goes the way of a regular file, whose rename refuses it.
bool IsInPlaceOutput(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

bool CommitInPlace(ReplacementFile& out, int& error) {
    errno = 0;
    int cause = 0;
    if (std::fflush(out.file) != 0 || std::ferror(out.file)) cause = errno != 0 ? errno : EIO;
    int closed = std::fclose(out.file);
    if (cause == 0 && closed != 0) cause = errno;
    out = ReplacementFile{};
    return cause == 0 || Fail(error, cause);
}

}  // namespace

// An output written in place is opened by the name given, so that also the links of
// /dev/fd and /proc (to pipes that have no name) lead to it.
bool OpenReplacement(const std::string& targetPath, ReplacementFile& out, int& error) {
    out = ReplacementFile{};
    if (IsInPlaceOutput(targetPath)) {
        out.targetPath = targetPath;
        return OpenInPlace(out, error);
    }
    if (!FollowLinks(targetPath, out.targetPath, error)) return false;
    return OpenTemporary(out, error);
}

void AbandonReplacement(ReplacementFile& out) {
    if (out.file != nullptr) std::fclose(out.file);
    if (!out.tempPath.empty()) ::unlink(out.tempPath.c_str());
    DropPending(out);
    out = ReplacementFile{};
}

void AbandonPendingReplacements() {
    RemovePendingTemporaries();
    for (int slot = 0; slot < kPendingSlots; ++slot) Pending.used[slot] = 0;
}

bool CommitReplacement(ReplacementFile& out, int& error) {
    if (out.tempPath.empty()) return CommitInPlace(out, error);
    errno = 0;
    int cause = 0;
    if (std::fflush(out.file) != 0 || std::ferror(out.file)) cause = errno != 0 ? errno : EIO;
    if (cause == 0 && ::fsync(::fileno(out.file)) != 0 && errno != EINVAL) cause = errno;
    int closed = std::fclose(out.file);
    out.file = nullptr;
    if (cause == 0 && closed != 0) cause = errno;
    if (cause == 0 && ::chmod(out.tempPath.c_str(), NewFileMode(out.targetPath)) != 0) cause = errno;
    if (cause == 0 && ::rename(out.tempPath.c_str(), out.targetPath.c_str()) != 0) cause = errno;
    if (cause == 0) {
        DropPending(out);
        out = ReplacementFile{};
        return true;
    }
    AbandonReplacement(out);
    return Fail(error, cause);
}

bool ReplaceFileContents(const std::string& targetPath, const std::string& content, int& error) {
    ReplacementFile out;
    if (!OpenReplacement(targetPath, out, error)) return false;
    errno = 0;
    if (std::fwrite(content.data(), 1, content.size(), out.file) != content.size()) {
        int cause = errno;
        AbandonReplacement(out);
        return Fail(error, cause);
    }
    return CommitReplacement(out, error);
}

// ---- Reading ----

bool ReadFileContents(const std::string& path, std::string& content, int& error,
                      std::size_t maxSize) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Fail(error, errno);
    struct stat info;
    int cause = 0;
    if (::fstat(fd, &info) != 0) cause = errno;
    else if (S_ISDIR(info.st_mode)) cause = EISDIR;
    else if (!S_ISREG(info.st_mode)) cause = kNotRegularFile;
    else if (static_cast<std::size_t>(info.st_size) > maxSize) cause = EFBIG;
    std::string read;
    char buffer[65536];
    while (cause == 0) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) cause = errno;
        if (got <= 0) break;
        read.append(buffer, static_cast<size_t>(got));
        if (read.size() > maxSize) cause = EFBIG;
    }
    ::close(fd);
    if (cause != 0) return Fail(error, cause);
    content = std::move(read);
    return true;
}

std::string FailureText(int error) {
    if (error == kNotRegularFile) return "not a regular file";
    if (error == EFBIG) return "file too large";
    return std::strerror(error);
}
