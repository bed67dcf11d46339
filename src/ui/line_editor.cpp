// The line editor of the menu panel area: cursor movement, insertion, Backspace and Del,
// and Latin or Cyrillic input switched with Ctrl-A.
#include "ui/line_editor.h"

#include "base/cp866.h"
#include "device/device_table.h"
#include "device/keyboard_map.h"
#include "ui/text.h"
#include "ui/ui_toolkit.h"

namespace {

constexpr std::size_t kMaxLineLength = 255;
constexpr int kHintsX = 325;

// The line being edited.
struct EditedLine {
    std::string& text;
    int startColumn;  // c0: prompt length + 5
    int cursor;       // p: 1-based index of the character before which keys are inserted
};

int TextRow() { return TextMetrics.lineHeight; }
int CursorRow() { return 2 * TextMetrics.lineHeight + 1; }
int HintRow(int k) { return (3 + k) * TextMetrics.lineHeight + 1; }

void Write(std::string_view text, int x, int baseline) {
    DrawTextAt(text, x, baseline, TextMetrics.charHeight, TextMetrics.charWidth);
}

void DrawCursor(const EditedLine& line) {
    Write("-", (line.startColumn + line.cursor) * TextMetrics.charWidth, CursorRow());
}

void DrawLine(const EditedLine& line) {
    Write(line.text, (line.startColumn + 1) * TextMetrics.charWidth, TextRow());
    DrawCursor(line);
}

void DrawHints() {
    bool latin = InputLayout == 0;
    Write(latin ? "Lat.  Ctrl-A - Рус"_cp : "Рус.  Ctrl-A - Lat"_cp, 5, HintRow(0));
    Write(latin ? "      ! @ # $ % ^ & * ( )" : "      ! \" № ; % : ? * ( )"_cp, kHintsX, HintRow(0));
    Write("Shift 1 2 3 4 5 6 7 8 9 0", kHintsX, HintRow(1));
}

// Runs a drawing step in PanelColor, which removes what the same step drew before.
template <typename Step>
void Erase(Step step) {
    Device.SetColor(PanelColor);
    step();
    Device.SetColor(TextColor);
}

void MoveCursor(EditedLine& line, int step) {
    Erase([&] { DrawCursor(line); });
    line.cursor += step;
    DrawCursor(line);
}

// Replaces the line on the screen after a change of the text or the cursor.
template <typename Change>
void ChangeLine(EditedLine& line, Change change) {
    Erase([&] { DrawLine(line); });
    change();
    DrawLine(line);
}

void ActOnExtendedKey(EditedLine& line, Key scan) {
    int length = static_cast<int>(line.text.size());
    if (scan == ScanLeft && line.cursor > 1) MoveCursor(line, -1);
    else if (scan == ScanRight && line.cursor <= length) MoveCursor(line, 1);
    else if (scan == ScanDel && line.cursor <= length)
        ChangeLine(line, [&] { line.text.erase(line.cursor - 1, 1); });
}

void Insert(EditedLine& line, Key key) {
    if (InputLayout == 1) key = LatinToCyrillic(key);
    if (line.text.size() >= kMaxLineLength) return;
    ChangeLine(line, [&] {
        line.text.insert(line.text.begin() + (line.cursor - 1), static_cast<char>(key));
        ++line.cursor;
    });
}

void SwitchInputLayout() {
    Erase(DrawHints);
    InputLayout = static_cast<int16_t>(1 - InputLayout);
    DrawHints();
}

}  // namespace

void EditLine(std::string_view prompt, std::string& text) {
    TextEscapeMode = 1;
    int16_t enteredColour = Device.GetColor();
    if (text.size() > kMaxLineLength) text.resize(kMaxLineLength);
    ClearPanelArea();
    Write(std::string(prompt) + "    :", 5, TextRow());
    EditedLine line{text, static_cast<int>(prompt.size()) + 5, static_cast<int>(text.size()) + 1};
    DrawLine(line);
    DrawHints();
    for (;;) {
        Key key = Device.ReadKey();
        if (key == KeyExtended) {
            ActOnExtendedKey(line, Device.ReadKey());
        } else if (key == KeyBackspace) {
            if (line.cursor > 1)
                ChangeLine(line, [&] { line.text.erase(--line.cursor - 1, 1); });
        } else if (key == KeyEnter) {
            Write(line.text, (line.startColumn + line.cursor + 3) * TextMetrics.charWidth, TextRow());
            Device.Delay(100);
            break;
        } else if (key == KeyCtrlA) {
            SwitchInputLayout();
        } else {
            Insert(line, key);
        }
    }
    Device.SetColor(enteredColour);
    TextEscapeMode = 0;
    ClipToInnerWindow();
}
