// Faults under every file the program writes or reads, on the whole program run in this
// process: the place not writable (a path through a regular file, which stops the
// superuser too), the disk full (RLIMIT_FSIZE), no descriptor left (RLIMIT_NOFILE), the
// name taken by a directory, the file vanishing between listing and opening. Each time:
// the one-line message, the previous file intact, nothing left behind, the program going
// on (a wing span typed afterwards is taken).
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "base/cp866.h"
#include "files/aer_file.h"
#include "fileselect/disk_names.h"
#include "kernel/display_list.h"
#include "kernel/paging_file.h"
#include "model/aircraft_params.h"
#include "model/propeller.h"
#include "platform/platform.h"
#include "program_session.h"
#include "screens/aircraft_screen.h"
#include "support/scratch_directory.h"
#include "scripted_keys.h"
#include "ui/prompt.h"
#include "ui/text.h"
#include "viewer/app_hooks.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 640, kHeight = 480;
// Keys that change the wing span from the main menu, to show the program went on.
const char* const kGoOn = " 1 1 1 \"9\" Enter Esc Esc";
constexpr float kSpanTypedAfterwards = 9.0f;

enum class Fault { None, NotWritable, DiskFull, NoDescriptors, NameIsDirectory, Vanishes, BecomesDirectory };

const char* FaultName(Fault fault) {
    switch (fault) {
        case Fault::None: return "None";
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
        case Fault::None: return 0;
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

// The drawing above the panel.
std::vector<uint8_t> DrawingPixels() {
    std::vector<uint8_t> pixels;
    for (int y = 0; y <= DrawingWindow.drawingHeight; ++y)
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
        ASSERT_FALSE(dir.empty());
        getrlimit(RLIMIT_FSIZE, &SavedLimits.fileSize);
        getrlimit(RLIMIT_NOFILE, &SavedLimits.descriptors);
        std::signal(SIGXFSZ, SIG_IGN);
    }
    void TearDown() override {
        RestoreLimits();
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
            ShowAnyKeyHint();  // the message waits for a key and says so
            messageShown = PanelPixels() == shown;
        };
    }

    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    ScratchWorkingDirectory scratch{"ladomira-faults"};
    const fs::path dir = scratch.path;
    float spanAtTheEnd = 0;
    bool messageShown = false;
};

std::string IoMessage(const std::string& fileName, int error) {
    return "Ошибка ввода-вывода: "_cp + fileName + ": " + FailureReason(error);
}

// ---- files the program writes ----

struct WrittenFile {
    const char* name;
    const char* file;          // the name on disk, "PLANE" typed
    const char* start;         // keys from the main menu to the name prompt
    const char* prompts;       // keys between the overwrite answer and the write
    bool opensFirst;           // the file is opened before the prompts
    const char* afterMessage;  // keys from the message back to the main menu
};

const WrittenFile kWrittenFiles[] = {
    {"Aircraft", "PLANE.AER", "4 1", "Enter", false, "x Esc"},
    {"Table", "PLANE.TXT", "4 7", "Enter", false, "x Esc"},
    {"Plotter", "PLANE.UGF", "4 5 2", "Enter Enter Enter", true, "x Esc Esc"},
    {"Geometry", "PLANE.GEO", "4 5 3", "Enter", true, "x Esc Esc"},
};

struct WriteCase {
    WrittenFile file;
    Fault fault;
};

void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.file.name << FaultName(c.fault); }

// Faults that stop the opening of the file (or its temporary file).
bool StopsTheOpening(Fault fault) { return fault == Fault::NotWritable || fault == Fault::NoDescriptors; }

// The keys of one write: name, overwrite answer (the fault armed just before it), the
// prompts unless the opening already failed, checkpoint 1 at the message, back to the
// main menu, then the keys that show the program going on.
std::string WriteScript(const WrittenFile& file, Fault fault, const std::string& typed, bool overwrite) {
    std::string script = std::string(file.start) + " \"" + typed + "\" Enter";
    if (overwrite) script += " @0 Y";
    if (!(file.opensFirst && StopsTheOpening(fault))) script += std::string(" ") + file.prompts;
    return script + " @1 " + file.afterMessage + kGoOn;
}

class WriteFault : public FaultInjection, public testing::WithParamInterface<WriteCase> {};

TEST_P(WriteFault, MessageOldFileKeptNothingLeftProgramGoesOn) {
    const WrittenFile& file = GetParam().file;
    const Fault fault = GetParam().fault;
    std::string typed = "PLANE";
    const std::string old = "the previous file\r\n";
    fs::path kept = dir / file.file;
    if (fault == Fault::NotWritable) {
        kept = dir / "F";
        typed = "F/PLANE";
    } else if (fault == Fault::NameIsDirectory) {
        fs::create_directory(dir / file.file);
        kept = dir / file.file / "inside";
    }
    WriteFile(kept, old);
    const std::vector<std::string> before = Names();
    const std::string message = IoMessage(typed + fs::path(file.file).extension().string(), FaultErrno(fault));
    std::vector<Checkpoint> checkpoints = {
        [fault] {
            if (fault == Fault::DiskFull) LimitFileSize(8);
            if (fault == Fault::NoDescriptors) LimitDescriptors();
        },
        [this, message] {
            RestoreLimits();
            ExpectMessage(message)();
        }};
    RunProgram(WriteScript(file, fault, typed, kept == dir / file.file), checkpoints);
    EXPECT_TRUE(messageShown) << "no message " << Cp866ToUtf8(message);
    EXPECT_EQ(Names(), before);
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

// ---- files the program reads ----

const char* const kPropellerFile =
    "Test propeller\r\n2 3\r\npitch\r\n0.5\r\nJ beta eta\r\n0 0.05 0\r\n0.4 0.04 0.6\r\n"
    "0.8 0.01 0.7\r\npitch\r\n1.1\r\nJ beta eta\r\n0 0.09 0\r\n0.6 0.07 0.7\r\n1.2 0.02 0.8\r\n";

// An aircraft file of the default aircraft with another wing span.
std::string AircraftFileWithSpan(float span) {
    SetAircraftDefaults();
    Aircraft.wingSpan = span;
    std::ostringstream text;
    WriteAircraftFile(text);
    return text.str();
}

struct ReadCase {
    const char* name;
    const char* file;
    const char* keys;  // from the main menu to the file chosen, then checkpoint 0 before Enter
    Fault fault;
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name << FaultName(c.fault); }

// Between the listing and the opening the fault strikes; the aircraft and the propeller
// table stay as they were.
class ReadFault : public FaultInjection, public testing::WithParamInterface<ReadCase> {};

TEST_P(ReadFault, MessageNothingChangedProgramGoesOn) {
    const ReadCase& c = GetParam();
    const bool aircraft = fs::path(c.file).extension() == ".AER";
    const std::string contents = aircraft ? AircraftFileWithSpan(12) : kPropellerFile;
    WriteFile(dir / c.file, contents);
    static PropellerCharacteristic tableBefore;
    float spanAtMessage = 0;
    bool tableKept = false;
    const std::string message = IoMessage(c.file, FaultErrno(c.fault));
    std::vector<Checkpoint> checkpoints = {
        [this, &c] {
            std::memcpy(&tableBefore, &PropellerTable, sizeof tableBefore);
            if (c.fault == Fault::NoDescriptors) LimitDescriptors();
            if (c.fault == Fault::Vanishes || c.fault == Fault::BecomesDirectory) fs::remove(dir / c.file);
            if (c.fault == Fault::BecomesDirectory) fs::create_directory(dir / c.file);
        },
        [&] {
            RestoreLimits();
            ExpectMessage(message)();
            spanAtMessage = Aircraft.wingSpan;
            tableKept = std::memcmp(&tableBefore, &PropellerTable, sizeof tableBefore) == 0;
        }};
    RunProgram(std::string(c.keys) + " @0 Enter @1 x Esc" + kGoOn, checkpoints);
    EXPECT_TRUE(messageShown) << "no message " << Cp866ToUtf8(message);
    EXPECT_FLOAT_EQ(spanAtMessage, 6.6f);
    EXPECT_TRUE(tableKept);
    if (c.fault == Fault::NoDescriptors) {
        EXPECT_TRUE(ReadFile(dir / c.file) == contents);
    }
    EXPECT_EQ(spanAtTheEnd, kSpanTypedAfterwards);
}

const ReadCase kReadCases[] = {
    {"Aircraft", "PLANE.AER", "4 2", Fault::Vanishes},
    {"Aircraft", "PLANE.AER", "4 2", Fault::BecomesDirectory},
    {"Aircraft", "PLANE.AER", "4 2", Fault::NoDescriptors},
    {"Propeller", "PROP.WNH", "4 6", Fault::Vanishes},
    {"Propeller", "PROP.WNH", "4 6", Fault::BecomesDirectory},
    {"Propeller", "PROP.WNH", "4 6", Fault::NoDescriptors},
};

INSTANTIATE_TEST_SUITE_P(Files, ReadFault, testing::ValuesIn(kReadCases),
                         [](const testing::TestParamInfo<ReadCase>& info) {
                             return std::string(info.param.name) + FaultName(info.param.fault);
                         });

// ---- the paging file ----

struct PagingCase {
    Fault fault;
    const char* message;  // shown before the program waits
};

void PrintTo(const PagingCase& c, std::ostream* out) { *out << FaultName(c.fault); }

// The aircraft screen and one curve of 4000 points: a batch that needs the paging file.
void DrawAircraftAndALongCurve() {
    DrawAircraftScreen();
    ClearList();
    BeginPolyline();
    for (int n = 0; n < 4000; ++n) AddPoint(20.0f + (n % 400), 150.0f + 40.0f * ((n / 10) % 2), 0);
    FinishList();
    OutputList();
}

std::string ExpectedWaitMessage;
bool WaitMessageSeen = false;

void LookForTheMessage(int16_t) {
    const std::vector<uint8_t> shown = PanelPixels();
    ShowPrompt(0, ExpectedWaitMessage);
    if (PanelPixels() == shown) WaitMessageSeen = true;
}

class PagingFault : public FaultInjection, public testing::WithParamInterface<PagingCase> {
protected:
    // Runs the program, strikes at the main menu (the paging file closed so the next
    // redraw opens it anew), redraws through the airframe menu and keeps that screen.
    std::vector<uint8_t> RunWithFault(Fault fault) {
        std::vector<uint8_t> screen;
        std::vector<Checkpoint> checkpoints = {
            [this, fault] {
                ClosePagingFile();
                Hooks.WID_RIS = DrawAircraftAndALongCurve;
                WatchDelays(LookForTheMessage);
                if (fault == Fault::NotWritable) SetPagingDirectories((dir / "F/a").string(), (dir / "F/b").string());
                if (fault == Fault::DiskFull) LimitFileSize(0);
                if (fault == Fault::NoDescriptors) LimitDescriptors();
                if (fault == Fault::NameIsDirectory) fs::create_directory(dir / "BUF.TMP");
            },
            [this, &screen, fault] {
                RestoreLimits();
                WatchDelays(nullptr);
                SetPagingDirectories("", "");
                screen = DrawingPixels();
                if (fault == Fault::Vanishes) {
                    fs::remove(dir / "BUF.TMP");
                    WriteFile(dir / "BUF.TMP", "someone else's");
                }
            }};
        RunProgram(std::string("@0 PgUp PgDn @1 PgUp PgDn") + kGoOn, checkpoints);
        return screen;
    }
};

TEST_P(PagingFault, MessagePictureUnchangedNothingLeftProgramGoesOn) {
    const PagingCase& c = GetParam();
    const std::vector<uint8_t> expected = RunWithFault(Fault::None);
    if (c.fault == Fault::NotWritable) WriteFile(dir / "F", "a file");
    std::vector<std::string> before = Names();
    if (c.fault == Fault::NameIsDirectory || c.fault == Fault::Vanishes) before.push_back("BUF.TMP");
    std::sort(before.begin(), before.end());
    ExpectedWaitMessage = c.message;
    WaitMessageSeen = false;
    const std::vector<uint8_t> screen = RunWithFault(c.fault);
    EXPECT_TRUE(WaitMessageSeen) << "no message " << Cp866ToUtf8(c.message);
    EXPECT_TRUE(screen == expected) << "the picture differs";
    std::vector<std::string> after = Names();
    EXPECT_EQ(after, before);
    if (c.fault == Fault::NameIsDirectory) {
        EXPECT_TRUE(fs::is_directory(dir / "BUF.TMP"));
    }
    if (c.fault == Fault::Vanishes) {
        EXPECT_EQ(ReadFile(dir / "BUF.TMP"), "someone else's");
    }
    EXPECT_EQ(spanAtTheEnd, kSpanTypedAfterwards);
}

const PagingCase kPagingCases[] = {
    {Fault::NotWritable, "BUF_PUT-Файл не создан, точки хранятся в памяти"_cp},
    {Fault::NoDescriptors, "BUF_PUT-Файл не создан, точки хранятся в памяти"_cp},
    {Fault::DiskFull, "BUF_PUT-Ошибка записи файла"_cp},
    {Fault::NameIsDirectory, "BUF_PUT-Открытие файла"_cp},
    {Fault::Vanishes, "BUF_PUT-Открытие файла"_cp},
};

INSTANTIATE_TEST_SUITE_P(PagingFile, PagingFault, testing::ValuesIn(kPagingCases),
                         [](const testing::TestParamInfo<PagingCase>& info) { return FaultName(info.param.fault); });

}  // namespace
