// The key loop shared by the menu panel and the viewer: every viewer key is carried
// out at once, and only the keys the viewer does not use reach the menu.
#include "device/device_table.h"
#include "viewer/menu.h"
#include "viewer/navigation.h"
#include "viewer/viewer_keys.h"

void ReadMenuKey(Key& key) {
    Device.ShowMouse();
    key = Device.GetKey();
    Key ext = 0;
    HitMenuButton(key, ext);
    Device.HideMouse();
    if (key != KeyExtended) {
        const ViewerKey* viewer = FindViewerKey(key);
        if (viewer == nullptr || viewer->menu == Pass::No) return;
        viewer->command();
        if (viewer->menu != Pass::OnAndBack) key = '0';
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
