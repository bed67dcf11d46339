// The line editor: editing keys, Latin and Cyrillic input, the hints and the echo.
#include "ui/line_editor.h"

#include <gtest/gtest.h>

#include "base/cp866.h"
#include "platform/platform.h"
#include "ui/text.h"
#include "ui/ui_toolkit.h"
#include "ui_fixture.h"

namespace {

class LineEditorTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        EndScriptWithEnter();  // the editor ends only on Enter
    }
    std::string Edit(std::string_view script, std::string text, int16_t layout = 0) {
        ResetKeys();
        Keys(script);
        InputLayout = layout;
        EditLine("Имя файла"_cp, text);
        return text;
    }
};

TEST_F(LineEditorTest, EditingKeys) {
    const struct {
        const char* script;
        const char* start;
        const char* expected;
    } cases[] = {
        {"Enter", "PLANE", "PLANE"},
        {"Backspace Backspace Enter", "PLANE", "PLA"},
        {"Left Left X Enter", "PLANE", "PLAXNE"},
        {"Home Left Left Left Left Left Left Backspace Enter", "PLANE", "PLANE"},  // nothing before the start
        {"Left Left Left Left Left Backspace Del Enter", "PLANE", "LANE"},
        {"Del Right Enter", "PLANE", "PLANE"},  // nothing after the end
        {"Left Del Del Enter", "PLANE", "PLAN"},
        {"Esc Tab \"1\" Enter", "", "\x1B\t1"},  // Esc does not cancel: it is a character
        {"click 5 5 click-right 5 5 \"z\"", "A", "A "},  // left click a blank, right click ends
        {"\"ab\"", "", "ab"},                            // the script's end gives Enter
    };
    for (const auto& c : cases) EXPECT_EQ(Edit(c.script, c.start), c.expected) << c.script;
}

TEST_F(LineEditorTest, CyrillicInputAndTheLayoutSwitch) {
    EXPECT_EQ(Edit("q \"Hello\" Enter", "", 1), "йРуддщ"_cp);
    EXPECT_EQ(Edit("\"~`#\" Enter", "", 1), "ЕеN"_cp);
    // Ctrl-A switches to Latin for the keys after it; the switch outlives the call.
    EXPECT_EQ(Edit("q Ctrl-A q Enter", "", 1), "йq"_cp);
    EXPECT_EQ(InputLayout, 0);
    EXPECT_EQ(Edit("Ctrl-A w Enter", ""), "ц"_cp);
    EXPECT_EQ(InputLayout, 1);
    // With Latin input, Cyrillic letters from a keyboard driver come in as they are.
    EXPECT_EQ(Edit("\"Жук\" Enter", ""), "Жук"_cp);
}

TEST_F(LineEditorTest, TextStopsAt255Characters) {
    std::string script = "\"" + std::string(300, 'a') + "\" Enter";
    EXPECT_EQ(Edit(script, "").size(), 255u);
    EXPECT_EQ(Edit("Enter", std::string(400, 'b')), std::string(255, 'b'));
}

TEST_F(LineEditorTest, ShowsPromptTextCursorHintsAndEcho) {
    ResetKeys();
    Keys("Left Ctrl-A Enter");
    InputLayout = 0;
    std::string text = "AB";
    const int cw = TextMetrics.charWidth, line = TextMetrics.lineHeight, c0 = 4 + 5;
    StartRecording();
    EditLine("File"_cp, text);
    StopRecording();
    EXPECT_TRUE(RecordedText("File    :", 5, line, TextColor));
    EXPECT_TRUE(RecordedText("AB", (c0 + 1) * cw, line, TextColor));
    EXPECT_TRUE(RecordedText("-", (c0 + 3) * cw, 2 * line + 1, TextColor));  // after the last letter
    EXPECT_TRUE(RecordedText("-", (c0 + 3) * cw, 2 * line + 1, PanelColor));  // erased by Left
    EXPECT_TRUE(RecordedText("-", (c0 + 2) * cw, 2 * line + 1, TextColor));
    EXPECT_TRUE(RecordedText("Lat.  Ctrl-A - Рус"_cp, 5, 3 * line + 1, TextColor));
    EXPECT_TRUE(RecordedText("Lat.  Ctrl-A - Рус"_cp, 5, 3 * line + 1, PanelColor));
    EXPECT_TRUE(RecordedText("Рус.  Ctrl-A - Lat"_cp, 5, 3 * line + 1, TextColor));
    EXPECT_TRUE(RecordedText("      ! @ # $ % ^ & * ( )", 325, 3 * line + 1, TextColor));
    EXPECT_TRUE(RecordedText("      ! \" № ; % : ? * ( )"_cp, 325, 3 * line + 1, TextColor));
    EXPECT_TRUE(RecordedText("Shift 1 2 3 4 5 6 7 8 9 0", 325, 4 * line + 1, TextColor));
    EXPECT_TRUE(RecordedText("AB", (c0 + 2 + 3) * cw, line, TextColor));  // the echo on Enter
    EXPECT_EQ(TextEscapeMode, 0);
}

TEST_F(LineEditorTest, BackslashIsShownWhileEditingAndColourIsRestored) {
    ResetKeys();
    Keys("Enter");
    std::string text = "C:\\A";
    Device.SetColor(3);
    StartRecording();
    EditLine("x", text);
    StopRecording();
    // Escape mode 1 while editing: the backslash is drawn and starts a smaller index.
    int16_t saved = TextEscapeMode;
    TextEscapeMode = 1;
    EXPECT_TRUE(RecordedText("C:\\A", (1 + 5 + 1) * TextMetrics.charWidth, TextMetrics.lineHeight, TextColor));
    TextEscapeMode = saved;
    EXPECT_EQ(Device.GetColor(), 3);
}

}  // namespace
