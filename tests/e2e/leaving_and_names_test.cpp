// Through the whole program headless: leaving with and without unsaved changes, the
// names the file menu accepts, form fields that refuse nonsense, and the screen after an
// edit showing one settled aircraft.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

const std::string kPastHelp = "Space ";
const std::string kSpanTo9 = "1 1 1 \"9\" Enter Esc Esc ";
// Typed after the way out: had the program gone on, the span would be 99.
const std::string kWouldChangeSpan = " 1 1 1 \"99\" Enter Esc Esc";

// The names the program left (not the run's own output captures).
std::vector<std::string> NamesIn(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        if (name != ".stdout" && name != ".stderr") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Leaving, EscAsksWhetherToSaveOnlyWhenTheAircraftChanged) {
    const struct {
        const char* what;
        std::string keys;
        float span;         // at the end
        bool saved;         // S.AER written
    } cases[] = {
        {"nothing changed: Esc ends at once", "Esc" + kWouldChangeSpan, 6.6f, false},
        {"changed, Esc then 0 ends without saving", kSpanTo9 + "Esc 0" + kWouldChangeSpan, 9, false},
        {"changed, Esc then 1 saves; Esc then ends at once",
         kSpanTo9 + "Esc 1 \"S\" Enter Enter Esc Esc" + kWouldChangeSpan, 9, true},
        {"changed, Esc then another key goes on", kSpanTo9 + "Esc x Esc 1 1 1 \"7\" Enter Esc Esc Esc 0" +
                                                      kWouldChangeSpan, 7, false},
        {"saved from the file menu: Esc ends at once",
         kSpanTo9 + "4 1 \"S\" Enter Enter Esc Esc" + kWouldChangeSpan, 9, true},
        {"a load counts as saved", "4 1 \"S\" Enter Enter 2 Enter Esc Esc" + kWouldChangeSpan, 6.6f, true},
    };
    for (const auto& c : cases) {
        ScratchDirectory dir;
        ProgramRun run = RunKeys(kPastHelp + c.keys, dir.path);
        EXPECT_EQ(run.exitCode, 0) << c.what << "\n" << run.err;
        EXPECT_FLOAT_EQ(JsonNumber(ReadWholeFile(dir.path / "dump.json"), "wingSpan"), c.span) << c.what;
        EXPECT_EQ(std::filesystem::exists(dir.path / "S.AER"), c.saved) << c.what;
    }
}

TEST(Leaving, AnOutputCutShortLeavesNoTemporaryAndTheOldFileAsItWas) {
    const struct {
        const char* what;
        std::string keys;
        bool oldFile;  // pic.UGF written before, kept as it was
    } cases[] = {
        {"ends at the pen table", "Ctrl-Z 5 5 2 \"pic\" Enter", false},
        {"Esc at the pen table, ends at the header", "Ctrl-Z 5 5 2 \"pic\" Enter Esc", false},
        {"replacing a file, ends at the pen table", "Ctrl-Z 5 5 2 \"pic\" Enter y", true},
        {"geometry output, ends at the header", "Ctrl-Z 5 5 3 \"pic\" Enter", false},
    };
    for (const auto& c : cases) {
        ScratchDirectory dir;
        if (c.oldFile) WriteWholeFile(dir.path / "pic.UGF", "old");
        ProgramRun run = RunKeys(kPastHelp + c.keys, dir.path);
        EXPECT_EQ(run.exitCode, 0) << c.what << "\n" << run.err;
        std::vector<std::string> expected = {"dump.json"};
        if (c.oldFile) expected.push_back("pic.UGF");
        EXPECT_EQ(NamesIn(dir.path), expected) << c.what;
        if (c.oldFile) {
            EXPECT_EQ(ReadWholeFile(dir.path / "pic.UGF"), "old") << c.what;
        }
    }
}

TEST(FileNames, ControlCharactersAreRefusedAndTakenOutOfTheName) {
    const struct {
        const char* what;
        std::string typed;  // keys typed into the name
    } cases[] = {
        {"Esc inside the name", "\"A\" Esc \"B\""},
        {"Tab at the end", "\"AB\" Tab"},
    };
    for (const auto& c : cases) {
        ScratchDirectory dir;
        // The message waits for a key ("x"); the editor comes back with the rest, "AB".
        ProgramRun run = RunKeys(kPastHelp + "4 1 " + c.typed + " Enter x Enter Enter Esc Esc", dir.path);
        EXPECT_EQ(run.exitCode, 0) << c.what << "\n" << run.err;
        EXPECT_EQ(NamesIn(dir.path), (std::vector<std::string>{"AB.AER", "dump.json"})) << c.what;
    }
}

TEST(FileNames, NamesUpToTheLongestADirectoryHoldsAreSaved) {
    for (std::size_t length : {244u, 248u, 251u}) {  // 248, 252 and 255 bytes with ".AER"
        ScratchDirectory dir;
        const std::string name(length, 'N');
        ProgramRun run = RunKeys(kPastHelp + "4 1 \"" + name + "\" Enter Enter Esc Esc", dir.path);
        EXPECT_EQ(run.exitCode, 0) << length << "\n" << run.err;
        EXPECT_TRUE(std::filesystem::exists(dir.path / (name + ".AER"))) << length;
        EXPECT_EQ(NamesIn(dir.path).size(), 2u) << length;  // no temporary file left
    }
}


// Nonsense typed into a form field is refused and the field keeps its value.
TEST(FormFields, ValuesOutsideTheirPhysicalRangeAreRefused) {
    const std::string huge(70, '9');
    const struct {
        const char* what;
        std::string keys;   // from the main menu back to it
        const char* field;
    } cases[] = {
        {"letters for the span", "1 1 1 \"abc\" Enter Esc Esc", "wingSpan"},
        {"a negative span", "1 1 1 \"-5\" Enter Esc Esc", "wingSpan"},
        {"a 70-digit span", "1 1 1 \"" + huge + "\" Enter Esc Esc", "wingSpan"},
        {"a zero root chord", "1 1 2 0 Enter Esc Esc", "wingRootChord"},
        {"a profile thicker than its chord", "1 1 4 2 Enter Esc Esc", "wingThickness"},
        {"a tail arm beyond the fuselage", "1 1 7 \"1.5\" Enter Esc Esc", "tailArmFraction"},
        {"a flap angle of 120", "1 1 6 2 \"120\" Enter Esc Esc Esc", "takeoffFlapAngle"},
        {"a negative fuselage width", "1 4 2 \"-1\" Enter Esc Esc", "fuselageWidth"},
        {"no propellers", "2 7 0 Enter Esc", "engineCount"},
        {"a negative power", "2 1 \"-20\" Enter Esc", "enginePower"},
        {"extra mass of all the aircraft", "3 7 \"100\" Enter Esc", "extraMassPercent"},
        {"a negative payload", "3 1 \"-80\" Enter Esc", "payloadMass"},
    };
    ScratchDirectory defaults;
    RunKeys(kPastHelp + "Esc", defaults.path);
    const std::string defaultJson = ReadWholeFile(defaults.path / "dump.json");
    for (const auto& c : cases) {
        ScratchDirectory dir;
        ProgramRun run = RunKeys(kPastHelp + c.keys, dir.path);
        EXPECT_EQ(run.exitCode, 0) << c.what << "\n" << run.err;
        const double kept = JsonNumber(ReadWholeFile(dir.path / "dump.json"), c.field);
        EXPECT_EQ(kept, JsonNumber(defaultJson, c.field)) << c.what;
    }
}


// The screen after an edit shows the aircraft whose take-off mass has settled: the wing
// form drawn right after the entry equals the same form drawn again a pass later.
TEST(Settling, TheFirstScreenAfterAnEditShowsTheSettledAircraft) {
    const char* const edits[] = {"1 \"12.5\"", "2 \"1.6\""};  // span, root chord
    for (const char* edit : edits) {
        ScratchDirectory dir;
        ProgramRun run =
            RunKeys(kPastHelp + "1 1 " + edit + " Enter shot first.png Esc 1 shot again.png", dir.path);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(ReadWholeFile(dir.path / "first.png"), ReadWholeFile(dir.path / "again.png")) << edit;
    }
}

}  // namespace
