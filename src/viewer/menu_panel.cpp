// The menu panel: its table of clickable buttons (title bar, nine items, the letter row
// and the navigation keypad), drawing it, and the hit test of a click.
#include "device/device_table.h"
#include "ui/text.h"
#include "ui/ui_toolkit.h"
#include "viewer/menu.h"
#include "viewer/view_state.h"

MenuButtonTable MenuButtons{{}, -1};

namespace {

constexpr const char kLetterRow[] = "FPLAMSNTWQJ;";

// Panel geometry from the text metrics.
struct PanelGeometry {
    int L, P, C, q;
    int rows[5];  // -1, r1, r2, r3, r4
};

PanelGeometry MeasurePanel() {
    PanelGeometry g;
    g.L = TextMetrics.lineHeight;
    g.P = TextMetrics.panelHeight;
    g.C = (DrawingWindow.screenMaxX - g.P) / 3;
    g.q = g.P / 3;
    g.rows[0] = -1;
    g.rows[1] = g.L;
    for (int k = 2; k <= 4; ++k) g.rows[k] = k * (g.L + 1) - 1;
    return g;
}

// Adds a button; y is relative to the top of the panel.
void AddButton(int x1, int x2, int y1, int y2, Key key, Key ext, const char* label) {
    if (MenuButtons.last >= kMenuButtonCapacity - 1) return;
    MenuButton& b = MenuButtons.entries[++MenuButtons.last];
    b.x1 = static_cast<int16_t>(x1);
    b.x2 = static_cast<int16_t>(x2);
    b.y1 = static_cast<int16_t>(y1 + DrawingWindow.drawingHeight);
    b.y2 = static_cast<int16_t>(y2 + DrawingWindow.drawingHeight);
    b.key = key;
    b.ext = ext;
    b.label = label;
}

void AddKeypad(const PanelGeometry& g) {
    const int X0 = 3 * g.C, X1 = X0 + g.q, X2 = X1 + g.q, X3 = X2 + g.q, q = g.q;
    AddButton(X0, X1, 0, q, 'B', 0, "B");
    AddButton(X1, X2, 0, q, 0, ScanUp, "");
    AddButton(X2, X3, 0, q, 0, ScanPgUp, "Up");
    AddButton(X0, X1, q, 2 * q, 0, ScanLeft, "");
    AddButton(X1, X2, q, 2 * q, 'R', 0, "R");
    AddButton(X2, X3, q, 2 * q, 0, ScanRight, "");
    AddButton(X0, X1, 2 * q, 3 * q, 'Z', 0, "Z");
    AddButton(X1, X2, 2 * q, 3 * q, 0, ScanDown, "");
    AddButton(X2, X3, 2 * q, 3 * q, 0, ScanPgDn, "Dn");
}

int16_t PanelRow(int16_t absoluteY) {
    return static_cast<int16_t>(absoluteY - DrawingWindow.drawingHeight);
}

void DrawButton(const MenuButton& b, int d) {
    const int x1 = b.x1 + d, x2 = b.x2 - d, y1 = PanelRow(b.y1) + d, y2 = PanelRow(b.y2) - d;
    Device.SetColor(ButtonLightColor);
    Device.MoveTo(x1, y2);
    Device.LineTo(x1, y1);
    Device.LineTo(x2, y1);
    Device.SetColor(ButtonShadeColor);
    Device.LineTo(x2, y2);
    Device.LineTo(x1, y2);
    Device.SetColor(TextColor);
    DrawTextAt(b.label, b.x1 + 4, PanelRow(b.y2) - 4, TextMetrics.charHeight, TextMetrics.charWidth);
}

void DrawPolyline3(int x1, int y1, int x2, int y2, int x3, int y3) {
    Device.MoveTo(x1, y1);
    Device.LineTo(x2, y2);
    Device.LineTo(x3, y3);
}

void DrawKeypadArrows(const PanelGeometry& g) {
    const int X0 = 3 * g.C, X1 = X0 + g.q, X2 = X1 + g.q, X3 = X2 + g.q, q = g.q, r = q / 4;
    Device.SetColor(TextColor);
    DrawPolyline3(X1 - r, q + r, X0 + r, q + 2 * r, X1 - r, 2 * q - r);
    DrawPolyline3(X2 + r, q + r, X3 - r, q + 2 * r, X2 + r, 2 * q - r);
    DrawPolyline3(X1 + r, q - r, X1 + 2 * r, r, X2 - r, q - r);
    DrawPolyline3(X1 + r, 2 * q + r, X1 + 2 * r, g.P - r, X2 - r, 2 * q + r);
}

void DrawMenuTexts(const MenuTexts& items, const PanelGeometry& g) {
    const int h = TextMetrics.charHeight, w = TextMetrics.charWidth;
    DrawTextAt(items[0], 70, g.L - 3, h, w);
    for (int i = 1; i <= MenuItemCount && i <= 9 && i <= MenuButtons.last; ++i) {
        const MenuButton& b = MenuButtons.entries[i];
        const std::string text = std::string(" ") + static_cast<char>('0' + i) + " " + items[i];
        DrawTextAt(text, b.x1 + 1, PanelRow(b.y2) - 5, h, w);
    }
}

}  // namespace

void BuildMenuButtons() {
    const PanelGeometry g = MeasurePanel();
    MenuButtons.last = -1;
    AddButton(0, 2 * g.C, g.rows[0], g.rows[1], KeyEnter, 0, "");
    for (int k = 1; k <= 9; ++k) {
        const int column = (k - 1) / 3, row = (k - 1) % 3 + 1;
        AddButton(column * g.C, (column + 1) * g.C, g.rows[row], g.rows[row + 1],
                  static_cast<Key>('0' + k), 0, "");
    }
    const int s2 = 2 * (g.C / 24);
    for (int k = 1; k <= 12; ++k) {
        const char label[2] = {kLetterRow[k - 1], 0};
        AddButton(2 * g.C + (k - 1) * s2, 2 * g.C + k * s2, g.rows[0], g.rows[1],
                  static_cast<Key>(label[0]), 0, label);
    }
    AddKeypad(g);
}

void DrawMenuPanel() {
    BuildMenuButtons();
    const PanelGeometry g = MeasurePanel();
    ClearPanelArea();  // fills the panel, rows 0 to P, in the panel colour
    const int d = TextColor == 0 ? 1 : 0;
    for (int i = 0; i <= MenuButtons.last; ++i) DrawButton(MenuButtons.entries[i], d);
    DrawKeypadArrows(g);
    Device.SetColor(TextColor);
    DrawMenuTexts(MenuItems, g);
    ClipToInnerWindow();
    Device.SetColor(15);
}

// Every entry is tested, the title bar included (a click on it gives Enter); the last
// matching entry wins.
void HitMenuButton(Key& key, Key& ext) {
    if (key != KeyCtrlE && key != KeyBlank) return;
    ext = 0;
    int16_t x = 0, y = 0, buttons = 0;
    Device.GetMouse(x, y, buttons);
    for (int i = 0; i <= MenuButtons.last; ++i) {
        const MenuButton& b = MenuButtons.entries[i];
        if (b.x1 <= x && x < b.x2 && b.y1 <= y && y < b.y2) {
            key = b.key;
            ext = b.ext;
        }
    }
}
