// The flaps form: flaps, lift coefficients and take-off parameters.
#include "base/cp866.h"
#include "model/aircraft_params.h"
#include "screens/form_entry.h"
#include "screens/forms.h"
#include "viewer/menu.h"

using A = AircraftParams;

// Items 1 to 8; the maximum lift coefficients with flaps (5 and 6) are results.
constexpr FieldItem kFlapsItems[] = {
    {"Отн.размах "_cp, &A::flapSpanFraction, 6, 3, "Относительный размах закрылков (0...1) "_cp},
    {"Взлетный угол "_cp, &A::takeoffFlapAngle, 6, 3, "Взлетный угол закрылков "_cp},
    {"Посадочный угол "_cp, &A::landingFlapAngle, 6, 3, "Посадочный угол закрылков "_cp},
    {"Cymax профиля "_cp, &A::profileCyMax, 6, 3, "Cymax без механизации "_cp},
    {"Cymax взл. "_cp, &A::takeoffCyMax, 6, 3, nullptr},
    {"Cymax пос. "_cp, &A::landingCyMax, 6, 3, nullptr},
    {"Коэф.трения шасси"_cp, &A::groundFriction, 6, 3, "Коэф.трения шасси"_cp},
    {"Высота взл.дист."_cp, &A::takeoffScreenHeight, 6, 1, "Высота взлетной дистанции "_cp},
};
constexpr int kFieldItems = sizeof kFlapsItems / sizeof kFlapsItems[0];

static void FillFlapsItems() {
    SetMenuItem(0, "Закрылки"_cp);
    for (int i = 0; i < kFieldItems; ++i) ShowFieldItem(int16_t(i + 1), kFlapsItems[i]);
    SetMenuItem(9, Aircraft.flapKind == 0 ? "Щиток"_cp : "Закрылок"_cp);
}

// One action of the form; false for a key that leaves it. Item 9 switches between the
// split flap and the slotted flap.
static bool ActOnFlapsItem(Key key) {
    if (key >= '1' && key < '1' + kFieldItems) {
        EnterFieldItem(kFlapsItems[key - '1']);
        return true;
    }
    if (key != '9') return false;
    Aircraft.flapKind = Aircraft.flapKind >= 1 ? 0 : Aircraft.flapKind + 1;
    return true;
}

void FlapsForm(Key& key) {
    for (;;) {
        RecalculateAndRedraw();
        FillFlapsItems();
        ChooseMenuItem(9, MenuItems, key);
        if (!ActOnFlapsItem(key)) return;
    }
}
