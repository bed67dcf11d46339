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
        if (key == KeyCtrlZ) return;
    }
}

// ---- wing -------------------------------------------------------------------------

using A = AircraftParams;

static bool IsMonoplane() { return Aircraft.wingLayout == 1; }

// Items 1 to 9; item 3 depends on the layout and item 5 is the layout itself, item 6
// opens the flaps form.
constexpr FieldItem kWingItems[] = {
    {"Размах "_cp, &A::wingSpan, 6, 3, "Размах крыла "_cp},
    {"Корневая хорда "_cp, &A::wingRootChord, 6, 3, "Корневая хорда "_cp},
    {nullptr, nullptr, 0, 0, nullptr},
    {"Толщина"_cp, &A::wingThickness, 6, 3, "Относительная толщина профиля "_cp},
    {nullptr, nullptr, 0, 0, nullptr},
    {"Закрылки "_cp, &A::flapSpanFraction, 6, 3, nullptr},
    {"Плечо оперения"_cp, &A::tailArmFraction, 6, 2, "Плечо оперения (0..1 от дл.фюзеляжа)"_cp},
    {"Стат. момент ГО"_cp, &A::htVolume, 6, 4, "Стат. момент горизонтального оперения"_cp},
    {"Стат. момент ВО"_cp, &A::vtVolume, 6, 4, "Стат. момент вертикального оперения"_cp},
};

static void FillWingItems() {
    SetMenuItem(0, "Крыло"_cp);
    for (int i = 0; i < 9; ++i)
        if (kWingItems[i].label) ShowFieldItem(int16_t(i + 1), kWingItems[i]);
    if (IsMonoplane())
        SetMenuItemValue(3, "Сужение "_cp, Aircraft.wingTaper, 6, 3);
    else
        SetMenuItemValue(3, "Высота бипл.коробки"_cp, Aircraft.biplaneGap, 6, 3);
    SetMenuItem(5, IsMonoplane() ? "Моноплан"_cp : "Биплан"_cp);
}

// Monoplane to biplane: each biplane wing gets half the monoplane's mean chord; biplane
// to monoplane: the monoplane's mean chord becomes twice the biplane chord. A chord
// that cannot be converted (a taper of 0 or less) stays; the layout switches anyway.
static void SwitchWingLayout() {
    AircraftParams& a = Aircraft;
    const double taperTerm = 1.0 / a.wingTaper + 1.0;
    const double chord = IsMonoplane() ? (taperTerm * a.wingRootChord / 2) / 2
                                       : 2 * (2.0 * a.wingRootChord) / taperTerm;
    if (a.wingTaper > 0 && std::isfinite(Single(chord))) a.wingRootChord = Single(chord);
    a.wingLayout = IsMonoplane() ? 2 : 1;
}

static void EnterWingItem3() {
    AircraftParams& a = Aircraft;
    if (IsMonoplane())
        EnterTaperKeepingChordSum("Сужение крыла "_cp, a.wingTaper, a.wingRootChord);
    else
        EnterField("Высота бипланной коробки "_cp, a.biplaneGap);
}

// One action of the wing form; false for a key that leaves it. Every change of the
// wing or the tail arm resizes the tails; the thickness and the flaps do not.
static bool ActOnWingItem(Key& key) {
    switch (key) {
        case '3': EnterWingItem3(); break;
        case '4': EnterFieldItem(kWingItems[3]); return true;
        case '5': SwitchWingLayout(); break;
        case '6': FlapsForm(key); return key != KeyCtrlZ;
        case '1': case '2': case '7': case '8': case '9':
            EnterFieldItem(kWingItems[key - '1']);
            break;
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

// Items 1 to 5; item 6 switches between closed canopy and open cockpit.
constexpr FieldItem kFuselageItems[] = {
    {"Длина  "_cp, &A::fuselageLength, 6, 3, "Длина фюзеляжа "_cp},
    {"Ширина "_cp, &A::fuselageWidth, 6, 3, "Ширина фюзеляжа "_cp},
    {"Высота "_cp, &A::fuselageHeight, 6, 3, "Высота фюзеляжа "_cp},
    {"Высота фонаря "_cp, &A::canopyHeight, 6, 3, "Высота фонаря "_cp},
    {"Донный срез "_cp, &A::baseArea, 6, 3, "Площадь донного среза "_cp},
};
constexpr int kFuselageFieldItems = sizeof kFuselageItems / sizeof kFuselageItems[0];

static void FillFuselageItems() {
    SetMenuItem(0, "Фюзеляж"_cp);
    for (int i = 0; i < kFuselageFieldItems; ++i) ShowFieldItem(int16_t(i + 1), kFuselageItems[i]);
    SetMenuItem(6, Aircraft.openCockpit == 0 ? "Закрытая кабина"_cp : "Открытая кабина"_cp);
}

static bool ActOnFuselageItem(Key key) {
    AircraftParams& a = Aircraft;
    if (key == '6') {
        a.openCockpit = a.openCockpit == 0 ? 1 : 0;
    } else if (key >= '1' && key < '1' + kFuselageFieldItems) {
        EnterFieldItem(kFuselageItems[key - '1']);
        // The canopy's frontal area follows the canopy height only when that is entered.
        if (key == '4') a.canopyArea = Single(0.8 * a.canopyHeight * a.fuselageWidth);
    } else {
        return false;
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
