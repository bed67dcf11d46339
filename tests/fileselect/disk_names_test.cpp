// File names between the program and the disk, and the two output prompts.
#include "fileselect/disk_names.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "base/cp866.h"
#include "fileselect/output_prompts.h"
#include "selector_fixture.h"

namespace {

namespace fs = std::filesystem;

using DiskNames = SelectorTest;

TEST_F(DiskNames, ResolvesTheCaseOfTheNameOnDisk) {
    MakeFile("plane.aer");
    MakeFile("BOTH.AER");
    MakeFile("both.aer");
    MakeDirectory("sub");
    MakeFile("sub/Wing.WNH");
    EXPECT_EQ(DiskPath("plane.AER"), "plane.aer");
    EXPECT_EQ(DiskPath("BOTH.AER"), "BOTH.AER");  // an exact name wins
    EXPECT_EQ(DiskPath("sub/WING.wnh"), "sub/Wing.WNH");
    EXPECT_EQ(DiskPath("NEW.AER"), "NEW.AER");    // nothing there: unchanged
    EXPECT_EQ(DiskPath(""), "");
}

TEST_F(DiskNames, CyrillicNamesAreUtf8OnDisk) {
    MakeFile("Самолет.AER", "x");
    EXPECT_EQ(DiskPath("Самолет.AER"_cp), "Самолет.AER");
    EXPECT_TRUE(FileExists(DiskPath("Самолет.AER"_cp)));
}

// Anything but a directory counts, without reading it: a file this user may not read and
// a named pipe (which would block a reader) are there all the same.
TEST_F(DiskNames, ExistsMeansSomethingOtherThanADirectory) {
    MakeFile("A.AER");
    MakeFile("LOCKED.AER", "x");
    fs::permissions(dir / "LOCKED.AER", fs::perms::none);
    MakeDirectory("D.AER");
    ASSERT_EQ(::mkfifo((dir / "PIPE.AER").c_str(), 0644), 0);
    EXPECT_TRUE(FileExists("A.AER"));
    EXPECT_TRUE(FileExists("LOCKED.AER"));
    EXPECT_TRUE(FileExists("PIPE.AER"));
    EXPECT_FALSE(FileExists("D.AER"));
    EXPECT_FALSE(FileExists("NONE.AER"));
}

TEST_F(DiskNames, FirstLineOfARegularFileOnly) {
    MakeFile("A.AER", "Title\r\nsecond\r\n");
    MakeFile("LONG.AER", std::string(50, 'H') + "\n");
    MakeFile("EMPTY.AER");
    MakeDirectory("D.AER");
    ASSERT_EQ(::mkfifo((dir / "PIPE.AER").c_str(), 0644), 0);
    std::string line;
    EXPECT_TRUE(ReadFirstLine("A.AER", 34, line));
    EXPECT_EQ(line, "Title");
    EXPECT_TRUE(ReadFirstLine("LONG.AER", 34, line));
    EXPECT_EQ(line, std::string(34, 'H'));
    EXPECT_TRUE(ReadFirstLine("EMPTY.AER", 34, line));
    EXPECT_EQ(line, "");
    for (const char* refused : {"D.AER", "PIPE.AER", "NONE.AER"})
        EXPECT_FALSE(ReadFirstLine(refused, 34, line)) << refused;
}

TEST(OutsideNameTest, NamesOfTheCodePageFitAndOthersAreRefused) {
    const struct { const char* name; bool fits; } cases[] = {
        {"PLANE.AER", true},           {"план-2 (копия).aer", true}, {"Ёлка.WNH", true},
        {"notes", true},               {"", false},                  {".", false},
        {"..", false},                 {"a/b.AER", false},           {"a\\b.AER", false},
        {"what?.AER", false},          {"a:b", false},               {"tab\there", false},
        {" lead.AER", false},          {"trail.AER ", false},        {"план€.AER", false},
        {"bad\xff.AER", false},       {"日本.AER", false},
        {"1234567890123456789012345678901234567890123456789012345678901234", true},
        {"12345678901234567890123456789012345678901234567890123456789012345", false},
    };
    for (auto c : cases) EXPECT_EQ(OutsideNameFits(c.name), c.fits) << c.name;
    std::string cyrillic;  // characters are counted, not bytes
    for (int i = 0; i < 64; ++i) cyrillic += "я";
    EXPECT_TRUE(OutsideNameFits(cyrillic));
    EXPECT_FALSE(OutsideNameFits(cyrillic + "я"));
}

TEST(FailureReasonTest, RussianForTheCommonCausesAndTheSystemTextOtherwise) {
    EXPECT_EQ(FailureReason(EACCES), "нет доступа"_cp);
    EXPECT_EQ(FailureReason(EISDIR), "это каталог"_cp);
    EXPECT_FALSE(FailureReason(EXDEV).empty());
}

using OutputPrompts = SelectorTest;

TEST_F(OutputPrompts, OverwriteQuestionReturnsWhateverKeyIsPressed) {
    for (const char* key : {"Y", "y", "N", "Esc", "1"}) {
        Keys(key);
        Key answer = 0;
        OutputOverwritePrompt("PLANE.UGF", answer);
        EXPECT_EQ(IsYes(answer), std::string(key) == "Y" || std::string(key) == "y") << key;
    }
}

TEST_F(OutputPrompts, DoneMessageWaitsForOneKey) {
    Keys("x Y");
    OutputDoneMessage();
    EXPECT_EQ(Device.GetKey(), 'Y');
}

}  // namespace
