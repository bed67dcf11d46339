// File names between the program and the disk, and the two output prompts.
#include "fileselect/disk_names.h"

#include <cerrno>

#include "base/cp866.h"
#include "fileselect/output_prompts.h"
#include "selector_fixture.h"

namespace {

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
    EXPECT_TRUE(FileReadable(DiskPath("Самолет.AER"_cp)));
}

TEST_F(DiskNames, ReadableMeansAFileThatOpens) {
    MakeFile("A.AER");
    MakeDirectory("D.AER");
    EXPECT_TRUE(FileReadable("A.AER"));
    EXPECT_FALSE(FileReadable("D.AER"));
    EXPECT_FALSE(FileReadable("NONE.AER"));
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
