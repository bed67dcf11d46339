// The mass form: the take-off mass budget.
#include "base/cp866.h"
#include "model/aircraft_params.h"
#include "model/airframe.h"
#include "screens/form_entry.h"
#include "screens/forms.h"
#include "viewer/menu.h"

using A = AircraftParams;

// Items 1 to 7. Item 2 shows the structure mass (total surface × mass per m², as the
// pass's calculation has just stored it) and edits the mass per m²; item 6 shows the
// fuel mass and edits the specific consumption (EnterFuelConsumption).
constexpr FieldItem kMassItems[] = {
    {"Полезн.нагр.,кг "_cp, &A::payloadMass, 6, 1, " Полезная нагрузка,кг "_cp},
    {"Конструкция "_cp, &A::structureMass, 6, 1, nullptr},
    {"Двигатель, кг"_cp, &A::engineMass, 6, 1, "Масса одного двигателя, кг"_cp},
    {"Время полета, ч "_cp, &A::flightTime, 5, 1, "Время полета, ч "_cp},
    {"Высота полета, м "_cp, &A::flightAltitude, 5, 0, "Высота полета, м "_cp},
    {"Масса топлива "_cp, &A::fuelMass, 6, 1, nullptr},
    {"Дополн.масса,% "_cp, &A::extraMassPercent, 6, 1, "Дополнительная масса, % от взлетной "_cp},
};
constexpr int kItems = sizeof kMassItems / sizeof kMassItems[0];

static void FillMassItems() {
    SetMenuItem(0, "Взлетная масса,кг "_cp + ValueText(Aircraft.takeoffMass, 6, 1));
    for (int i = 0; i < kItems; ++i) ShowFieldItem(int16_t(i + 1), kMassItems[i]);
}

// Specific fuel consumption in kg per hp·h (propeller engine) or per kgf·h (constant
// thrust); stored per W·h and per N·h.
static void EnterFuelConsumption() {
    AircraftParams& a = Aircraft;
    if (a.engineKind == 0)
        EnterScaledField("Уд.расх.топлива, кг/л.с*ч "_cp, a.fuelPerPowerHour, kWattsPerHorsepower);
    else if (a.engineKind == 1)
        EnterScaledField("Уд.расх.топлива, кг/кгс*ч "_cp, a.fuelPerThrustHour, a.gravity);
}

// One entry of the budget; false for a key that leaves the form.
static bool EnterMassItem(Key key) {
    if (key == '2')
        EnterField("Удельная масса поверхности, кг/кв.м "_cp, Aircraft.surfaceMassPerArea);
    else if (key == '6')
        EnterFuelConsumption();
    else if (key >= '1' && key < '1' + kItems)
        EnterFieldItem(kMassItems[key - '1']);
    else
        return false;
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
        ChooseMenuItem(kItems, MenuItems, key);
        if (!EnterMassItem(key)) return;
        UpdateMassBudget();
    }
}
