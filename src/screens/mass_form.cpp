// The mass form: the take-off mass budget.
#include <string>

#include "base/cp866.h"
#include "model/aircraft_params.h"
#include "model/airframe.h"
#include "model/geometry.h"
#include "screens/form_entry.h"
#include "screens/forms.h"
#include "viewer/menu.h"

static void FillMassItems() {
    const AircraftParams& A = Aircraft;
    SetMenuItem(0, "Взлетная масса,кг "_cp + ValueText(A.takeoffMass, 6, 1));
    SetMenuItemValue(1, "Полезн.нагр.,кг "_cp, A.payloadMass, 6, 1);
    SetMenuItemValue(2, "Конструкция "_cp,
                     Single(double(A.totalSurfaceArea) * A.surfaceMassPerArea), 6, 1);
    SetMenuItemValue(3, "Двигатель, кг"_cp, A.engineMass, 6, 1);
    SetMenuItemValue(4, "Время полета, ч "_cp, A.flightTime, 5, 1);
    SetMenuItemValue(5, "Высота полета, м "_cp, A.flightAltitude, 5, 0);
    SetMenuItemValue(6, "Масса топлива "_cp, A.fuelMass, 6, 1);
    SetMenuItemValue(7, "Дополн.масса,% "_cp, A.extraMassPercent, 6, 1);
}

// Item 6 shows the fuel mass; the entry edits the specific consumption in kg per hp·h
// (propeller engine) or per kgf·h (constant thrust).
static void EnterFuelConsumption() {
    AircraftParams& A = Aircraft;
    if (A.engineKind == 0)
        EnterScaledField("Уд.расх.топлива, кг/л.с*ч "_cp, A.fuelPerPowerHour, kWattsPerHorsepower);
    else if (A.engineKind == 1)
        EnterScaledField("Уд.расх.топлива, кг/кгс*ч "_cp, A.fuelPerThrustHour, A.gravity);
}

// One entry of the budget; false for a key that leaves the form.
static bool EnterMassItem(Key key) {
    AircraftParams& A = Aircraft;
    switch (key) {
        case '1': EnterField(" Полезная нагрузка,кг "_cp, A.payloadMass); break;
        case '2': EnterField("Удельная масса поверхности, кг/кв.м "_cp, A.surfaceMassPerArea); break;
        case '3': EnterField("Масса одного двигателя, кг"_cp, A.engineMass); break;
        case '4': EnterField("Время полета, ч "_cp, A.flightTime); break;
        case '5': EnterField("Высота полета, м "_cp, A.flightAltitude); break;
        case '6': EnterFuelConsumption(); break;
        case '7': EnterField("Дополнительная масса, % от взлетной "_cp, A.extraMassPercent); break;
        default: return false;
    }
    return true;
}

void MassForm(Key& key) {
    if (Aircraft.massFromBudget == 0) {
        EnterField("Взлетная масса,кг "_cp, Aircraft.takeoffMass);
        return;
    }
    for (;;) {
        RecalculateAndRedraw();
        FillMassItems();
        ChooseMenuItem(7, MenuItems, key);
        if (!EnterMassItem(key)) return;
        UpdateMassBudget();
    }
}
