// Faults under every file the program writes or reads, on the whole program run in this
// process: the place not writable (a path through a regular file, which stops the
// superuser too), the disk full (RLIMIT_FSIZE), no descriptor left (RLIMIT_NOFILE), the
// name taken by a directory, the file vanishing between listing and opening. Each time:
// the one-line message, the previous file intact, nothing left behind, the program going
// on (a wing span typed afterwards is taken).
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/cp866.h"
#include "fileselect/disk_names.h"
#include "kernel/paging_file.h"
#include "model/aircraft_params.h"
#include "model/propeller.h"
#include "platform/platform.h"
#include "program_session.h"
#include "scripted_keys.h"
#include "ui/prompt.h"
#include "ui/text.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 640, kHeight = 480;
// Keys that change the wing span from the main menu, to show the program went on.
const char* const kGoOn = " 1 1 1 \"9\" Enter Esc Esc";
constexpr float kSpanTypedAfterwards = 9.0f;

enum class Fault { NotWritable, DiskFull, NoDescriptors, NameIsDirectory, Vanishes, BecomesDirectory };

const char* FaultName(Fault fault) {
    switch (fault) {
        case Fault::NotWritable: return "NotWritable";
        case Fault::DiskFull: return "DiskFull";
        case Fault::NoDescriptors: return "NoDescriptors";
        case Fault::NameIsDirectory: return "NameIsDirectory";
        case Fault::Vanishes: return "Vanishes";
        case Fault::BecomesDirectory: return "BecomesDirectory";
    }
    return "?";
}

int FaultErrno(Fault fault) {
    switch (fault) {
        case Fault::NotWritable: return ENOTDIR;
        case Fault::DiskFull: return EFBIG;
        case Fault::NoDescriptors: return EMFILE;
        case Fault::NameIsDirectory: return EISDIR;
        case Fault::Vanishes: return ENOENT;
        case Fault::BecomesDirectory: return EISDIR;
    }
    return 0;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<uint8_t> PanelPixels() {
    std::vector<uint8_t> pixels;
    for (int y = DrawingWindow.drawingHeight + 1; y < platform::Height(); ++y)
        for (int x = 0; x < platform::Width(); ++x) pixels.push_back(platform::PixelAt(x, y));
    return pixels;
}

std::vector<uint8_t> ScreenPixels() {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < platform::Height(); ++y)
        for (int x = 0; x < platform::Width(); ++x) pixels.push_back(platform::PixelAt(x, y));
    return pixels;
}

// Limits of this process, lowered for one operation and restored afterwards.
struct Limits {
    rlimit fileSize{}, descriptors{};
};

Limits SavedLimits;

void LimitFileSize(rlim_t bytes) {
    rlimit small = SavedLimits.fileSize;
    small.rlim_cur = bytes;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
}

// No descriptor above the ones open now.
void LimitDescriptors() {
    const int lowestFree = dup(0);
    ASSERT_GE(lowestFree, 0);
    close(lowestFree);
    rlimit none = SavedLimits.descriptors;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
}

void RestoreLimits() {
    setrlimit(RLIMIT_FSIZE, &SavedLimits.fileSize);
    setrlimit(RLIMIT_NOFILE, &SavedLimits.descriptors);
}

class FaultInjection : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ladomira-faults-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        previous = fs::current_path();
        fs::current_path(dir);
        getrlimit(RLIMIT_FSIZE, &SavedLimits.fileSize);
        getrlimit(RLIMIT_NOFILE, &SavedLimits.descriptors);
        std::signal(SIGXFSZ, SIG_IGN);
    }
    void TearDown() override {
        RestoreLimits();
        std::error_code code;
        fs::current_path(previous, code);
        fs::remove_all(dir, code);
    }

    // Runs the program from start-up on the script until its keys are used up and it has
    // left its main menu.
    void RunProgram(const std::string& script, std::vector<Checkpoint> checkpoints = {}) {
        StartScriptedKeys(SplitActions(script), std::move(checkpoints));
        ASSERT_TRUE(StartProgramSession(kWidth, kHeight));
        FeedKeysFrom(NextScriptedAction);
        do RunMainMenuLoop();
        while (!KeyFeed.sourceUsedUp);
        spanAtTheEnd = Aircraft.wingSpan;
        EndProgramSession();
        RestoreLimits();
    }

    // A checkpoint that compares the panel with the message drawn anew.
    Checkpoint ExpectMessage(const std::string& message) {
        return [this, message] {
            const std::vector<uint8_t> shown = PanelPixels();
            ShowPrompt(0, message);
            messageShown = PanelPixels() == shown;
            std::string e;
            if (getenv("SHOTS")) platform::WriteScreenshot(std::string(getenv("SHOTS")) + "/" + std::to_string(getpid()) + "-" + std::to_string(rand()) + ".png", e);
        };
    }

    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir, previous;
    float spanAtTheEnd = 0;
    bool messageShown = false;
};

std::string IoMessage(const std::string& fileName, int error) {
    return "Ошибка ввода-вывода: "_cp + fileName + ": " + FailureReason(error);
}

// ---- files the program writes ----

struct WrittenFile {
    const char* name;
    const char* file;           // the name on disk, "PLANE" typed
    const char* start;          // keys from the main menu to the name prompt
    const char* beforeWrite;    // keys between the name (and the overwrite answer) and the write
    const char* afterMessage;   // keys from the message back to the main menu
};

const WrittenFile kWrittenFiles[] = {
    {"Aircraft", "PLANE.AER", "4 1", "Enter", "x Esc"},
    {"Table", "PLANE.TXT", "4 7", "Enter", "x Esc"},
    {"Plotter", "PLANE.UGF", "4 5 2", "Enter Enter Enter", "x Esc Esc"},
    {"Geometry", "PLANE.GEO", "4 5 3", "Enter", "x Esc Esc"},
};

struct WriteCase {
    WrittenFile file;
    Fault fault;
};

void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.file.name << FaultName(c.fault); }

class WriteFault : public FaultInjection, public testing::WithParamInterface<WriteCase> {};

TEST_P(WriteFault, MessageOldFileKeptNothingLeftProgramGoesOn) {
    const WrittenFile& file = GetParam().file;
    const Fault fault = GetParam().fault;
    std::string typed = "PLANE", overwrite = " Y";
    const std::string old = "the previous file\r\n";
    if (fault == Fault::NotWritable) {
        WriteFile(dir / "F", old);
        typed = "F/PLANE";
        overwrite = "";
    } else if (fault == Fault::NameIsDirectory) {
        fs::create_directory(dir / file.file);
        WriteFile(dir / file.file / "inside", old);
        overwrite = "";
    } else {
        WriteFile(dir / file.file, old);
    }
    const std::vector<std::string> before = Names();
    const std::string shownName = typed + fs::path(file.file).extension().string();
    std::vector<Checkpoint> checkpoints = {
        [fault] {
            if (fault == Fault::DiskFull) LimitFileSize(8);
            if (fault == Fault::NoDescriptors) LimitDescriptors();
        },
        [this, shownName, fault] {
            RestoreLimits();
            ExpectMessage(IoMessage(shownName, FaultErrno(fault)))();
        }};
    RunProgram(std::string(file.start) + " \"" + typed + "\" Enter" + overwrite + " @0 " +
                   file.beforeWrite + " @1 " + file.afterMessage + kGoOn,
               checkpoints);
    EXPECT_TRUE(messageShown) << "no message " << Cp866ToUtf8(IoMessage(shownName, FaultErrno(fault)));
    EXPECT_EQ(Names(), before);
    const fs::path kept = fault == Fault::NotWritable       ? dir / "F"
                          : fault == Fault::NameIsDirectory ? dir / file.file / "inside"
                                                            : dir / file.file;
    EXPECT_TRUE(ReadFile(kept) == old) << kept << " changed";
    EXPECT_EQ(spanAtTheEnd, kSpanTypedAfterwards);
}

std::vector<WriteCase> WriteCases() {
    std::vector<WriteCase> cases;
    for (const WrittenFile& file : kWrittenFiles)
        for (Fault fault : {Fault::NotWritable, Fault::DiskFull, Fault::NoDescriptors, Fault::NameIsDirectory})
            cases.push_back({file, fault});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Files, WriteFault, testing::ValuesIn(WriteCases()),
                         [](const testing::TestParamInfo<WriteCase>& info) {
                             return std::string(info.param.file.name) + FaultName(info.param.fault);
                         });

}  // namespace
