// The engine form in its two variants: engine with propeller, or constant-thrust
// engines. Its items are the label followed directly by the value text.
#include <string>

#include "base/cp866.h"
#include "base/numbers.h"
#include "model/aircraft_params.h"
#include "model/propeller.h"
#include "screens/form_entry.h"
#include "screens/forms.h"
#include "ui/prompt.h"
#include "viewer/menu.h"

namespace {

constexpr std::size_t kMaxValueText = 8;

// Label + value text, the value text cut at 8 characters.
void SetLabelledItem(int16_t index, const char* label, std::string value) {
    if (value.size() > kMaxValueText) value.resize(kMaxValueText);
    SetMenuItem(index, label + value);
}

void FillPropellerEngineItems() {
    const AircraftParams& A = Aircraft;
    SetMenuItem(0, "Двигатель и винт"_cp);
    SetLabelledItem(1, "Мощн. 1 дв., л.с. "_cp, ValueText(A.enginePower / kWattsPerHorsepower, 5, 2));
    SetLabelledItem(2, "Част.вращ.,об/мин."_cp, ValueText(A.nominalSpeed * kSecondsPerMinute, 5, 0));
    SetLabelledItem(3, "Коэф. дросселир.  "_cp, ValueText(A.throttle, 5, 3));
    SetLabelledItem(4, "Диаметр винта, м "_cp, ValueText(A.propDiameter, 6, 3));
    SetLabelledItem(5, "Шаг (угол) винта "_cp, ValueText(A.propPitch, 6, 3));
    SetLabelledItem(6, "Коэф. перекрытия "_cp, ValueText(A.propOverlap, 6, 3));
    SetLabelledItem(7, "Число винтов     "_cp, FormatInt(A.engineCount, 3));
    SetMenuItem(8, "Задать постоянную тягу"_cp);
}

void FillConstantThrustItems() {
    const AircraftParams& A = Aircraft;
    SetMenuItem(0, "Двигатель постоянной тяги"_cp);
    SetLabelledItem(1, "Тяга одного двигателя "_cp, ValueText(A.thrustPerEngine, 5, 2));
    SetLabelledItem(2, "Число двигателей   "_cp, FormatInt(A.engineCount, 3));
    SetMenuItem(3, "Задать двигатель и винт"_cp);
}

// The pitch entry shows the propeller's range and keeps the pitch inside it.
void EnterPropellerPitch() {
    EnterField(PropellerPitchPrompt(), Aircraft.propPitch);
    ApplyPropellerPitch();
}

void EnterEngineCount(const char* prompt) {
    int16_t result = 0;
    EnterInteger(prompt, Aircraft.engineCount, result);
}

bool ActOnPropellerEngineItem(Key key) {
    AircraftParams& A = Aircraft;
    switch (key) {
        case '1':
            EnterScaledField(" Мощность двигателя, л.с. (на один винт) "_cp, A.enginePower,
                             1.0 / kWattsPerHorsepower);
            break;
        case '2':
            EnterScaledField(" Частота вращения винта, об/мин. "_cp, A.nominalSpeed, kSecondsPerMinute);
            break;
        case '3': EnterField(" Коэф. дросселирования двигателя "_cp, A.throttle); break;
        case '4': EnterField(" Диаметр винта, м "_cp, A.propDiameter); break;
        case '5': EnterPropellerPitch(); break;
        case '6': EnterField(" Коэф. перекрытия винта "_cp, A.propOverlap); break;
        case '7': EnterEngineCount(" Число воздушных винтов "_cp); break;
        case '8': A.engineKind = 1; break;
        default: return false;
    }
    return true;
}

bool ActOnConstantThrustItem(Key key) {
    switch (key) {
        case '1': EnterField(" Тяга двигателя, Н "_cp, Aircraft.thrustPerEngine); break;
        case '2': EnterEngineCount(" Число двигателей "_cp); break;
        case '3': Aircraft.engineKind = 0; break;
        default: return false;
    }
    return true;
}

}  // namespace

std::string PropellerPitchPrompt() {
    return " Шаг винта (угол лопасти) ("_cp + FormatFixed(Aircraft.pitchMin, 6, 3) + " ..." +
           FormatFixed(Aircraft.pitchMax, 6, 3) + ") ";
}

void EngineForm(Key& key) {
    for (;;) {
        RecalculateAndRedraw();
        const bool constantThrust = Aircraft.engineKind == 1;
        if (constantThrust) {
            FillConstantThrustItems();
            ChooseMenuItem(3, MenuItems, key);
            if (!ActOnConstantThrustItem(key)) return;
        } else {
            FillPropellerEngineItems();
            ChooseMenuItem(8, MenuItems, key);
            if (!ActOnPropellerEngineItem(key)) return;
        }
    }
}
