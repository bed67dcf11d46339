// The flaps form: flaps, lift coefficients and take-off parameters.
#include "base/cp866.h"
#include "model/aircraft_params.h"
#include "screens/form_entry.h"
#include "screens/forms.h"
#include "viewer/menu.h"

static void FillFlapsItems() {
    const AircraftParams& A = Aircraft;
    SetMenuItem(0, "Закрылки"_cp);
    SetMenuItemValue(1, "Отн.размах "_cp, A.flapSpanFraction, 6, 3);
    SetMenuItemValue(2, "Взлетный угол "_cp, A.takeoffFlapAngle, 6, 3);
    SetMenuItemValue(3, "Посадочный угол "_cp, A.landingFlapAngle, 6, 3);
    SetMenuItemValue(4, "Cymax профиля "_cp, A.profileCyMax, 6, 3);
    SetMenuItemValue(5, "Cymax взл. "_cp, A.takeoffCyMax, 6, 3);
    SetMenuItemValue(6, "Cymax пос. "_cp, A.landingCyMax, 6, 3);
    SetMenuItemValue(7, "Коэф.трения шасси"_cp, A.groundFriction, 6, 3);
    SetMenuItemValue(8, "Высота взл.дист."_cp, A.takeoffScreenHeight, 6, 1);
    SetMenuItem(9, A.flapKind == 0 ? "Щиток"_cp : "Закрылок"_cp);
}

// One action of the form; false for a key that leaves it. Items 5 and 6 are results.
static bool ActOnFlapsItem(Key key) {
    AircraftParams& A = Aircraft;
    switch (key) {
        case '1': EnterField("Относительный размах закрылков (0...1) "_cp, A.flapSpanFraction); break;
        case '2': EnterField("Взлетный угол закрылков "_cp, A.takeoffFlapAngle); break;
        case '3': EnterField("Посадочный угол закрылков "_cp, A.landingFlapAngle); break;
        case '4': EnterField("Cymax без механизации "_cp, A.profileCyMax); break;
        case '5':
        case '6': break;
        case '7': EnterField("Коэф.трения шасси"_cp, A.groundFriction); break;
        case '8': EnterField("Высота взлетной дистанции "_cp, A.takeoffScreenHeight); break;
        case '9': A.flapKind = A.flapKind >= 1 ? 0 : A.flapKind + 1; break;
        default: return false;
    }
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
