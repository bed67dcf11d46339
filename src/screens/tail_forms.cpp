// The horizontal and vertical tail forms. Inside them the tail's geometry is what the
// user sets and its static moment follows; everywhere else the static moment stays and
// the tail's root chord follows it.
#include <cmath>

#include "base/cp866.h"
#include "model/aircraft_params.h"
#include "model/airframe.h"
#include "model/geometry.h"
#include "screens/form_entry.h"
#include "screens/forms.h"
#include "viewer/menu.h"

namespace {

struct TailFields {
    const char* title;
    float AircraftParams::*span;
    float AircraftParams::*rootChord;
    float AircraftParams::*taper;
    float AircraftParams::*thickness;
    float AircraftParams::*volume;
    void (*volumeFromGeometry)();
};

const TailFields kHorizontalTail = {"Горизонтальное оперение"_cp, &AircraftParams::htSpan,
                                    &AircraftParams::htRootChord, &AircraftParams::htTaper,
                                    &AircraftParams::htThickness, &AircraftParams::htVolume,
                                    HtVolumeFromGeometry};
const TailFields kVerticalTail = {"Вертикальное оперение"_cp, &AircraftParams::vtSpan,
                                  &AircraftParams::vtRootChord, &AircraftParams::vtTaper,
                                  &AircraftParams::vtThickness, &AircraftParams::vtVolume,
                                  VtVolumeFromGeometry};

// volume = area × tail arm / wing area / wing length; an unusable result keeps the
// stored moment, so that a degenerate wing does not wipe out the tail's sizing.
void StoreVolume(float& volume, double area, double wingLength) {
    const AircraftParams& A = Aircraft;
    const double v = area * A.tailArmFraction * A.fuselageLength / A.wingArea / wingLength;
    if (std::isfinite(Single(v))) volume = Single(v);
}

void FillTailItems(const TailFields& tail) {
    const AircraftParams& A = Aircraft;
    SetMenuItem(0, tail.title);
    SetMenuItemValue(1, "Размах"_cp, A.*tail.span, 6, 3);
    SetMenuItemValue(2, "Корневая хорда"_cp, A.*tail.rootChord, 6, 3);
    SetMenuItemValue(3, "Сужение"_cp, A.*tail.taper, 6, 3);
    SetMenuItemValue(4, "Толщина "_cp, A.*tail.thickness, 6, 3);
    SetMenuItemValue(5, "Статический момент"_cp, A.*tail.volume, 6, 3);
}

bool ActOnTailItem(const TailFields& tail, Key key) {
    AircraftParams& A = Aircraft;
    switch (key) {
        case '1': EnterField("Размах оперения "_cp, A.*tail.span); break;
        case '2': EnterField("Корневая хорда "_cp, A.*tail.rootChord); break;
        case '3': EnterTaperKeepingChordSum("Сужение "_cp, A.*tail.taper, A.*tail.rootChord); break;
        case '4': EnterField("Относительная толщина профиля "_cp, A.*tail.thickness); return true;
        case '5':
            EnterField("Статический момент"_cp, A.*tail.volume);
            SizeTailsFromVolumes();
            return true;
        default: return false;
    }
    tail.volumeFromGeometry();
    return true;
}

void TailForm(const TailFields& tail, Key& key) {
    for (;;) {
        tail.volumeFromGeometry();
        RecalculateAndRedraw();
        FillTailItems(tail);
        ChooseMenuItem(5, MenuItems, key);
        if (!ActOnTailItem(tail, key)) return;
    }
}

}  // namespace

void HtVolumeFromGeometry() {
    AircraftParams& A = Aircraft;
    const double meanChord = A.wingLayout == 1 ? (1.0 / A.wingTaper + 1.0) * A.wingRootChord / 2
                                               : double(A.wingRootChord);
    const double area = TrapezoidArea(A.htSpan, A.htRootChord, A.htTaper);
    A.htArea = Single(area);
    StoreVolume(A.htVolume, area, meanChord);
}

void VtVolumeFromGeometry() {
    AircraftParams& A = Aircraft;
    const double area = TrapezoidArea(A.vtSpan, A.vtRootChord, A.vtTaper);
    A.vtArea = Single(area);
    StoreVolume(A.vtVolume, area, A.wingSpan);
}

void HorizontalTailForm(Key& key) { TailForm(kHorizontalTail, key); }
void VerticalTailForm(Key& key) { TailForm(kVerticalTail, key); }
