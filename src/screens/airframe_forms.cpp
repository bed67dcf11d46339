// The airframe menu with the wing and fuselage forms. Edits of the wing that change
// its mean chord or area resize the tails from their static moments at once. A sub-form
// left with Ctrl-Z leaves its caller too, so that the key reaches the main menu and the
// file menu from any depth.
#include <cmath>

#include "base/cp866.h"
#include "model/aircraft_params.h"
#include "model/airframe.h"
#include "model/geometry.h"
#include "screens/form_entry.h"
#include "screens/forms.h"
#include "viewer/menu.h"

constexpr Key kCtrlZ = 26;

void AirframeMenu(Key& key) {
    for (;;) {
        RecalculateAndRedraw();
        SetMenuItem(0, "Самолет"_cp);
        SetMenuItem(1, "Крыло"_cp);
        SetMenuItem(2, "Гориз. оперение"_cp);
        SetMenuItem(3, "Верт. оперение"_cp);
        SetMenuItem(4, "Фюзеляж"_cp);
        ChooseMenuItem(4, MenuItems, key);
        switch (key) {
            case '1': WingForm(key); break;
            case '2': HorizontalTailForm(key); break;
            case '3': VerticalTailForm(key); break;
            case '4': FuselageForm(key); break;
            default: return;
        }
        if (key == kCtrlZ) return;
    }
}

// ---- wing -------------------------------------------------------------------------

static bool IsMonoplane() { return Aircraft.wingLayout == 1; }

static void FillWingItems() {
    const AircraftParams& A = Aircraft;
    SetMenuItem(0, "Крыло"_cp);
    SetMenuItemValue(1, "Размах "_cp, A.wingSpan, 6, 3);
    SetMenuItemValue(2, "Корневая хорда "_cp, A.wingRootChord, 6, 3);
    if (IsMonoplane())
        SetMenuItemValue(3, "Сужение "_cp, A.wingTaper, 6, 3);
    else
        SetMenuItemValue(3, "Высота бипл.коробки"_cp, A.biplaneGap, 6, 3);
    SetMenuItemValue(4, "Толщина"_cp, A.wingThickness, 6, 3);
    SetMenuItem(5, IsMonoplane() ? "Моноплан"_cp : "Биплан"_cp);
    SetMenuItemValue(6, "Закрылки "_cp, A.flapSpanFraction, 6, 3);
    SetMenuItemValue(7, "Плечо оперения"_cp, A.tailArmFraction, 6, 2);
    SetMenuItemValue(8, "Стат. момент ГО"_cp, A.htVolume, 6, 4);
    SetMenuItemValue(9, "Стат. момент ВО"_cp, A.vtVolume, 6, 4);
}

// Monoplane to biplane: each biplane wing gets half the monoplane's mean chord; biplane
// to monoplane: the monoplane's mean chord becomes twice the biplane chord. A chord
// that cannot be converted (a taper of 0 or less) stays; the layout switches anyway.
static void SwitchWingLayout() {
    AircraftParams& A = Aircraft;
    const double taperTerm = 1.0 / A.wingTaper + 1.0;
    const double chord = IsMonoplane() ? (taperTerm * A.wingRootChord / 2) / 2
                                       : 2 * (2.0 * A.wingRootChord) / taperTerm;
    if (A.wingTaper > 0 && std::isfinite(chord) && std::fabs(chord) < 3.4e38)
        A.wingRootChord = static_cast<float>(chord);
    A.wingLayout = IsMonoplane() ? 2 : 1;
}

static void EnterWingItem3() {
    AircraftParams& A = Aircraft;
    if (IsMonoplane())
        EnterTaperKeepingChordSum("Сужение крыла "_cp, A.wingTaper, A.wingRootChord);
    else
        EnterField("Высота бипланной коробки "_cp, A.biplaneGap);
}

// One action of the wing form; false for a key that leaves it.
static bool ActOnWingItem(Key& key) {
    AircraftParams& A = Aircraft;
    switch (key) {
        case '1': EnterField("Размах крыла "_cp, A.wingSpan); break;
        case '2': EnterField("Корневая хорда "_cp, A.wingRootChord); break;
        case '3': EnterWingItem3(); break;
        case '4': EnterField("Относительная толщина профиля "_cp, A.wingThickness); return true;
        case '5': SwitchWingLayout(); break;
        case '6': FlapsForm(key); return key != kCtrlZ;
        case '7': EnterField("Плечо оперения (0..1 от дл.фюзеляжа)"_cp, A.tailArmFraction); break;
        case '8': EnterField("Стат. момент горизонтального оперения"_cp, A.htVolume); break;
        case '9': EnterField("Стат. момент вертикального оперения"_cp, A.vtVolume); break;
        default: return false;
    }
    SizeTailsFromVolumes();
    return true;
}

void WingForm(Key& key) {
    for (;;) {
        RecalculateAndRedraw();
        FillWingItems();
        ChooseMenuItem(9, MenuItems, key);
        if (!ActOnWingItem(key)) return;
    }
}

// ---- fuselage ---------------------------------------------------------------------

static void FillFuselageItems() {
    const AircraftParams& A = Aircraft;
    SetMenuItem(0, "Фюзеляж"_cp);
    SetMenuItemValue(1, "Длина  "_cp, A.fuselageLength, 6, 3);
    SetMenuItemValue(2, "Ширина "_cp, A.fuselageWidth, 6, 3);
    SetMenuItemValue(3, "Высота "_cp, A.fuselageHeight, 6, 3);
    SetMenuItemValue(4, "Высота фонаря "_cp, A.canopyHeight, 6, 3);
    SetMenuItemValue(5, "Донный срез "_cp, A.baseArea, 6, 3);
    SetMenuItem(6, A.openCockpit == 0 ? "Закрытая кабина"_cp : "Открытая кабина"_cp);
}

// The canopy's frontal area follows the canopy height only when that is entered.
static void EnterCanopyHeight() {
    AircraftParams& A = Aircraft;
    EnterField("Высота фонаря "_cp, A.canopyHeight);
    A.canopyArea = Single(0.8 * A.canopyHeight * A.fuselageWidth);
}

static bool ActOnFuselageItem(Key key) {
    AircraftParams& A = Aircraft;
    switch (key) {
        case '1': EnterField("Длина фюзеляжа "_cp, A.fuselageLength); break;
        case '2': EnterField("Ширина фюзеляжа "_cp, A.fuselageWidth); break;
        case '3': EnterField("Высота фюзеляжа "_cp, A.fuselageHeight); break;
        case '4': EnterCanopyHeight(); break;
        case '5': EnterField("Площадь донного среза "_cp, A.baseArea); break;
        case '6': A.openCockpit = A.openCockpit == 0 ? 1 : 0; break;
        default: return false;
    }
    return true;
}

void FuselageForm(Key& key) {
    for (;;) {
        RecalculateAndRedraw();
        FillFuselageItems();
        ChooseMenuItem(6, MenuItems, key);
        if (!ActOnFuselageItem(key)) return;
    }
}
