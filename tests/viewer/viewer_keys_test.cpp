// Which ordinary keys the menu key step and the cursor loop hand to the viewer, over
// every key code.
#include <gtest/gtest.h>

#include <string>

#include "viewer/viewer_keys.h"

namespace {

// The keys each loop passes on, as the menus and the cursor loop are documented.
const std::string kMenuKeys = std::string("BbRrZzVvGgEe;.>,<!@$Xx") +
                              char(KeyCtrlB) + char(KeyCtrlR) + char(KeyCtrlN) + char(KeyCtrlV) +
                              char(KeyCtrlD) + char(KeyCtrlZ) + char(KeyTab);
const std::string kCursorKeys = std::string("BbRrZzVv!@$") + char(KeyCtrlB) + char(KeyCtrlR) +
                                char(KeyCtrlN) + char(KeyCtrlV) + char(KeyCtrlE) + char(KeyCtrlD) +
                                char(KeyTab);

bool Passes(Pass ViewerKey::*loop, Key key) {
    const ViewerKey* row = FindViewerKey(key);
    return row != nullptr && row->*loop != Pass::No;
}

}  // namespace

TEST(ViewerKeys, EachLoopPassesExactlyItsKeys) {
    for (int code = 1; code < 256; ++code) {
        const Key key = static_cast<Key>(code);
        EXPECT_EQ(Passes(&ViewerKey::menu, key), kMenuKeys.find(char(key)) != std::string::npos) << code;
        EXPECT_EQ(Passes(&ViewerKey::cursor, key), kCursorKeys.find(char(key)) != std::string::npos) << code;
    }
}

TEST(ViewerKeys, OnlyCtrlZComesBackFromTheMenu) {
    for (int code = 1; code < 256; ++code) {
        const ViewerKey* row = FindViewerKey(static_cast<Key>(code));
        const bool back = row != nullptr && row->menu == Pass::OnAndBack;
        EXPECT_EQ(back, code == KeyCtrlZ) << code;
        if (row != nullptr) {
            EXPECT_NE(row->cursor, Pass::OnAndBack) << code;
        }
    }
}
