// The file menu's flows driven by keys: save, overwrite questions, load, leave, other
// file, propeller and tables, and the failures that must leave everything as it was.
#include "files/file_menu.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <sstream>

#include "base/cp866.h"
#include "files/replace_file.h"
#include "files_fixture.h"
#include "model/aircraft_params.h"
#include "model/airframe.h"
#include "model/performance.h"
#include "model/propeller.h"

namespace {

namespace fs = std::filesystem;

constexpr Key kEsc = 27;

// A propeller file with the given number of pitches, three rows each.
std::string PropellerText(int pitches) {
    std::string text = "Test propeller\r\n" + std::to_string(pitches) + " 3\r\n";
    for (int k = 1; k <= pitches; ++k) {
        text += "pitch\r\n" + std::to_string(0.5 + 0.1 * k) + "\r\n J beta eta\r\n";
        for (int j = 1; j <= 3; ++j)
            text += std::to_string(0.3 * j) + " " + std::to_string(0.01 * (k + j)) + " 0.5\r\n";
    }
    return text;
}

std::string TableText(const std::string& title) {
    std::ostringstream text;
    WritePerformanceTable(title, text);
    return text.str();
}

// The propeller grids as interpolated at the current pitch.
std::vector<float> InterpolatedGrids() {
    const PropellerCharacteristic& p = PropellerTable;
    std::vector<float> grids(p.curAdvance, p.curAdvance + kMaxRows + 2);
    grids.insert(grids.end(), p.curPower, p.curPower + kMaxRows + 2);
    grids.insert(grids.end(), p.curEfficiency, p.curEfficiency + kMaxRows + 2);
    return grids;
}

using FileMenuSave = FilesTest;

TEST_F(FileMenuSave, WritesTheAircraftUnderTheTypedNameWithTheTypedTitle) {
    // "q" in the Cyrillic input of the title editor types "й".
    Key key = RunFileMenu('4', "1 \"PLANE\" Enter q Enter Esc");
    EXPECT_EQ(key, kEsc);
    EXPECT_EQ(CurrentFileName, "PLANE");
    EXPECT_EQ(FileTitle, "Самолетй"_cp);
    EXPECT_EQ(ReadFile("PLANE.AER"), CurrentAircraftText());
    EXPECT_EQ(DirectoryNames(), (std::vector<std::string>{"PLANE.AER"}));  // no temporary left
}

TEST_F(FileMenuSave, ExistingNameAsksAndAnyKeyButYesAsksForTheNameAgain) {
    MakeFile("PLANE.AER", "old");
    // "N": the name again (PLANE shown), changed to PLANX; the title follows only then.
    RunFileMenu('4', "1 \"PLANE\" Enter N Backspace X Enter Enter Esc");
    EXPECT_EQ(ReadFile("PLANE.AER"), "old");
    EXPECT_EQ(ReadFile("PLANX.AER"), CurrentAircraftText());
    // CurrentFileName is PLANX now: back to PLANE, and "y" overwrites.
    RunFileMenu('4', "1 Backspace E Enter y Enter Esc");
    EXPECT_EQ(ReadFile("PLANE.AER"), CurrentAircraftText());
}

TEST_F(FileMenuSave, CaseOfAnExistingFileIsKept) {
    MakeFile("plane.aer", "old");
    RunFileMenu('4', "1 \"plane\" Enter Y Enter Esc");
    EXPECT_EQ(ReadFile("plane.aer"), CurrentAircraftText());
    EXPECT_EQ(DirectoryNames(), (std::vector<std::string>{"plane.aer"}));
}

TEST_F(FileMenuSave, EmptyNameCancels) {
    RunFileMenu('4', "1 Enter Esc");
    EXPECT_TRUE(DirectoryNames().empty());
}

struct FailureCase {
    const char* name;
    const char* typed;     // the file name typed
    const char* prepare;   // a directory made beforehand ("" none)
};

class FileMenuSaveFailure : public FilesTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(FileMenuSaveFailure, ShowsTheErrorAndLeavesNoFileBehind) {
    if (*GetParam().prepare) fs::create_directory(dir / GetParam().prepare);
    std::vector<std::string> before = DirectoryNames();
    std::string saved = CurrentAircraftText();
    // After the error message a key, then the menu is shown again: Esc leaves.
    Key key = RunFileMenu('4', std::string("1 \"") + GetParam().typed + "\" Enter Enter x Esc");
    EXPECT_EQ(key, kEsc);
    EXPECT_EQ(DirectoryNames(), before);
    EXPECT_EQ(CurrentAircraftText(), saved);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileMenuSaveFailure,
    testing::Values(FailureCase{"NameIsADirectory", "D", "D.AER"},
                    FailureCase{"MissingDirectory", "none/PLANE", ""},
                    FailureCase{"ReadOnlyPlace", "/proc/PLANE", ""}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(FileMenuSave, ReadOnlyDirectoryForAnOrdinaryUser) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser";
    fs::create_directory(dir / "ro");
    fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    RunFileMenu('4', "1 \"ro/PLANE\" Enter Enter x Esc");
    EXPECT_FALSE(fs::exists(dir / "ro/PLANE.AER"));
    fs::permissions(dir / "ro", fs::perms::owner_all);
}

TEST_F(FileMenuSave, WriteThatFailsHalfwayLeavesTheOldFile) {
    MakeFile("PLANE.AER", "old");
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved;
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 64;  // the aircraft file is longer
    ::setrlimit(RLIMIT_FSIZE, &small);
    RunFileMenu('4', "1 \"PLANE\" Enter Y Enter x Esc");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(ReadFile("PLANE.AER"), "old");
    EXPECT_EQ(DirectoryNames(), (std::vector<std::string>{"PLANE.AER"}));
}

using FileMenuLoad = FilesTest;

TEST_F(FileMenuLoad, ReadsTheChosenFileAndInterpolatesAtItsPitch) {
    Aircraft.wingSpan = 9.5f;
    Aircraft.propPitch = 1.3f;
    MakeFile("B.AER", CurrentAircraftText());
    SetPropellerPitch(1.3);
    std::vector<float> atFilePitch = InterpolatedGrids();
    SetAircraftDefaults();
    Aircraft.propPitch = 1.0f;
    SetPropellerPitch(1.0);
    ASSERT_NE(atFilePitch, InterpolatedGrids());
    CurrentFileName = "OLD";
    Key key = RunFileMenu('4', "2 Enter Esc");
    EXPECT_EQ(key, kEsc);
    EXPECT_EQ(CurrentFileName, "B");
    EXPECT_FLOAT_EQ(Aircraft.wingSpan, 9.5f);
    EXPECT_EQ(InterpolatedGrids(), atFilePitch);
}

TEST_F(FileMenuLoad, MalformedFilesChangeNothing) {
    std::vector<std::string> lines = SplitLines(CurrentAircraftText());
    std::string truncated;
    for (int i = 0; i < 5; ++i) truncated += lines[static_cast<size_t>(i)] + "\r\n";
    const std::string cases[] = {truncated, "T\r\n0\r\nheavy\r\n", ""};
    Aircraft.wingSpan = 7.25f;
    FileTitle = "Мой"_cp;
    CurrentFileName = "MINE";
    std::string before = CurrentAircraftText();
    for (const std::string& text : cases) {
        MakeFile("BAD.AER", text);
        Key key = RunFileMenu('4', "2 Enter x Esc");  // x answers the message
        EXPECT_EQ(key, kEsc);
        EXPECT_EQ(CurrentAircraftText(), before);
        EXPECT_EQ(CurrentFileName, "MINE");
    }
}

TEST_F(FileMenuLoad, LeavingTheSelectorLeavesTheNameEmpty) {
    MakeFile("A.AER", CurrentAircraftText());
    CurrentFileName = "MINE";
    RunFileMenu('4', "2 Esc Esc");
    EXPECT_EQ(CurrentFileName, "");
}

using FileMenuLeave = FilesTest;

TEST_F(FileMenuLeave, CtrlZThenZeroEndsWithoutSaving) {
    EXPECT_EQ(RunFileMenu(26, "0"), '~');
    EXPECT_TRUE(DirectoryNames().empty());
}

TEST_F(FileMenuLeave, CtrlZThenOneSavesAndShowsTheFileMenu) {
    // After the save the file menu waits: "3" asks again, "0" ends.
    EXPECT_EQ(RunFileMenu(26, "1 \"P\" Enter Enter 3 0"), '~');
    EXPECT_EQ(ReadFile("P.AER"), CurrentAircraftText());
}

TEST_F(FileMenuLeave, AnyOtherKeyShowsTheMenu) {
    EXPECT_EQ(RunFileMenu('~', "x Esc"), kEsc);
}

using FileMenuOther = FilesTest;

TEST_F(FileMenuOther, EscReturnsToTheMenu) {
    MakeFile("A.AER", "not read");
    EXPECT_EQ(RunFileMenu('4', "4 Esc Esc"), kEsc);
}

TEST_F(FileMenuOther, AnswerOtherThanYesGoesStraightToTheSelector) {
    Aircraft.wingSpan = 8.0f;
    MakeFile("A.AER", CurrentAircraftText());
    SetAircraftDefaults();
    RunFileMenu('4', "4 n Enter Esc");
    EXPECT_FLOAT_EQ(Aircraft.wingSpan, 8.0f);
    EXPECT_EQ(DirectoryNames(), (std::vector<std::string>{"A.AER"}));
}

TEST_F(FileMenuOther, YesSavesWithoutQuestionsThenLoads) {
    Aircraft.wingSpan = 8.0f;
    MakeFile("A.AER", CurrentAircraftText());
    MakeFile("S.AER", "old");
    SetAircraftDefaults();
    std::string current = CurrentAircraftText();
    RunFileMenu('4', "4 y \"S\" Enter Enter Esc");  // save as S over the old one, then A
    EXPECT_EQ(ReadFile("S.AER"), current);
    EXPECT_FLOAT_EQ(Aircraft.wingSpan, 8.0f);
    EXPECT_EQ(CurrentFileName, "A");
}

TEST_F(FileMenuOther, EmptyNameSkipsTheSave) {
    MakeFile("A.AER", CurrentAircraftText());
    RunFileMenu('4', "4 y Enter Enter Esc");
    EXPECT_EQ(DirectoryNames(), (std::vector<std::string>{"A.AER"}));
    EXPECT_EQ(CurrentFileName, "A");
}

TEST_F(FileMenuOther, FailedSaveDoesNotLoadOverTheAircraft) {
    fs::create_directory(dir / "D.AER");
    Aircraft.wingSpan = 5.0f;
    MakeFile("A.AER", CurrentAircraftText());
    SetAircraftDefaults();
    std::string current = CurrentAircraftText();
    // x answers the message; the menu then takes Enter and leaves (a load would have
    // taken the Enter and read A).
    EXPECT_EQ(RunFileMenu('4', "4 y \"D\" Enter x Enter"), 13);
    EXPECT_EQ(CurrentAircraftText(), current);
}

using FileMenuPropeller = FilesTest;

TEST_F(FileMenuPropeller, ReadsTheChosenFile) {
    MakeFile("W.WNH", PropellerText(3));
    CurrentFileName = "KEEP";
    RunFileMenu('4', "6 Enter Esc");
    EXPECT_EQ(PropellerTable.pitchCount, 3);
    EXPECT_EQ(CurrentFileName, "KEEP");
}

TEST_F(FileMenuPropeller, ElevenPitchesAreRefusedAndTheTableStays) {
    MakeFile("W.WNH", PropellerText(11));
    PropellerCharacteristic before = PropellerTable;
    RunFileMenu('4', "6 Enter x Esc");
    EXPECT_EQ(std::memcmp(&before, &PropellerTable, sizeof before), 0);
}

using FileMenuTable = FilesTest;

TEST_F(FileMenuTable, ExistingTableAsksAndNoAsksTheNameAgain) {
    MakeFile("T.TXT", "old");
    RunFileMenu('4', "7 \"T\" Enter n Backspace U Enter Enter Esc");
    EXPECT_EQ(ReadFile("T.TXT"), "old");
    // The table from the state it was written in: the defaults, calculated once.
    SetAircraftDefaults();
    CalculateAircraft();
    EXPECT_EQ(ReadFile("U.TXT"), TableText(FileTitle));
}

TEST_F(FileMenuTable, TitleIsSharedWithTheAircraftFileBothWays) {
    RunFileMenu('4', "1 \"P\" Enter q Enter 7 Enter Enter Esc");  // table under the same name
    EXPECT_EQ(SplitLines(ReadFile("P.TXT")).front(), "Самолетй"_cp);
    FileTitle = "Другой"_cp;
    std::string other = CurrentAircraftText();
    SetAircraftDefaults();
    MakeFile("A.AER", other);
    RunFileMenu('4', "2 Enter 7 Enter Enter Esc");  // load A, then its table as A.TXT
    EXPECT_EQ(SplitLines(ReadFile("A.TXT")).front(), "Другой"_cp);
}

}  // namespace
