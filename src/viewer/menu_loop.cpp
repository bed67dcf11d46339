// The key loop shared by the menu panel and the viewer: every viewer key is carried
// out at once, and only the keys the viewer does not use reach the menu.
#include "device/device_table.h"
#include "viewer/grid.h"
#include "viewer/menu.h"
#include "viewer/navigation.h"

namespace {

bool IsMenuViewerKey(Key key) {
    switch (key) {
        case 'B': case 'b': case 2: case 'R': case 'r': case 18: case 14: case 'Z': case 'z':
        case 'V': case 'v': case 22: case 'G': case 'g': case 'E': case 'e': case 4: case 26:
        case ';': case '.': case '>': case ',': case '<': case 9: case '!': case 64: case '$':
            return true;
        default:
            return false;
    }
}

}  // namespace

void ReadMenuKey(Key& key) {
    Device.ShowMouse();
    key = Device.GetKey();
    Key ext = 0;
    HitMenuButton(key, ext);
    Device.HideMouse();
    if (key != 0) {
        if (IsMenuViewerKey(key)) {
            ViewCommand(key);
            if (key != 26) key = '0';
        } else if (key == 'X' || key == 'x') {
            GridStepCommand();
            key = '0';
        }
        return;
    }
    ExtendedKeyCommand(ext != 0 ? ext : Device.ReadKey());
    key = 0;
}

void ChooseMenuItem(int16_t count, MenuTexts& items, Key& key) {
    (void)items;  // the panel always shows the shared table, which callers pass here
    MenuItemCount = count;
    BuildMenuButtons();
    for (;;) {
        DrawMenuPanel();
        do {
            ReadMenuKey(key);
        } while (key == 0);
        const int d = key - '0';
        if ((d >= 1 && d <= count) || d < 0 || d > 9) break;
    }
    Device.SetColor(15);
}
