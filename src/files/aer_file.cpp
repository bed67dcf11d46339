// The aircraft data file: writer and reader of the eleven text lines.
#include "files/aer_file.h"

#include <cmath>
#include <string_view>

#include "base/cp866.h"
#include "base/numbers.h"
#include "model/aircraft_fields.h"
#include "model/aircraft_params.h"
#include "model/text_reader.h"

namespace {

// ---- Writing ----

// A stored real in its field; a value that cannot be computed is stored as 0 so that
// the file stays readable (the calculation recomputes it).
// A small negative value that rounds to zero is written as 0.000, without a sign.
std::string Real(float value, int width = 6, int decimals = 3) {
    std::string text = FormatFixed(std::isfinite(value) ? value : 0.0f, width, decimals);
    if (text.find_first_of("123456789") == std::string::npos) text = FormatFixed(0.0, width, decimals);
    return text + " ";
}

std::string Int(int16_t value, int width = 0) { return FormatInt(value, width) + " "; }

// A line without the blank after its last value.
std::string Line(std::string text) {
    if (!text.empty() && text.back() == ' ') text.pop_back();
    return text + "\r\n";
}

}  // namespace

void WriteAircraftFile(std::ostream& file) {
    const AircraftParams& a = Aircraft;
    file << FileTitle << "\r\n" << "0\r\n" << Real(a.takeoffMass) << "\r\n";
    file << Line(Real(a.wingSpan) + Real(a.wingRootChord) + Real(a.wingTaper) +
                 Real(a.wingThickness) + Real(a.biplaneGap) + Real(a.wingDragFactor) +
                 Real(a.inducedDragFactor) + Int(a.wingLayout, 3));
    file << Line(Real(a.htSpan) + Real(a.htRootChord) + Real(a.htTaper) + Real(a.htThickness) +
                 Real(a.htDragFactor));
    file << Line(Real(a.vtSpan) + Real(a.vtRootChord) + Real(a.vtTaper) + Real(a.vtThickness) +
                 Real(a.vtDragFactor));
    file << Line(Real(a.fuselageLength) + Real(a.fuselageWidth) + Real(a.fuselageHeight) +
                 Real(a.canopyHeight) + Real(a.baseArea) + Int(a.openCockpit, 2) +
                 Real(a.fuselageDragFactor));
    file << Line(Real(a.propDiameter) + Real(a.propPitch) + Real(a.propOverlap) +
                 Real(a.propSpeed) + Real(a.enginePower) + Real(a.nominalSpeed) + Real(a.throttle));
    file << Line(Real(a.flapSpanFraction) + Real(a.flapAngle) + Real(a.takeoffFlapAngle) +
                 Real(a.landingFlapAngle) + Real(a.groundFriction));
    file << Line(Real(a.payloadMass) + Real(a.extraMassPercent) + Real(a.engineMass) +
                 Real(a.surfaceMassPerArea) + Real(a.fuelPerPowerHour, 8, 6) +
                 Real(a.fuelPerThrustHour, 6, 4) + Real(a.flightAltitude) + Real(a.flightTime) +
                 Int(a.engineKind) + Int(a.massFromBudget));
    file << Line(Real(a.tailArmFraction) + Int(a.flapKind));
}

// ---- Reading ----

namespace {

struct AircraftFileReader {
    TextReader text;
    AircraftParams aircraft;
};

bool Reals(AircraftFileReader& r, std::initializer_list<float AircraftParams::*> fields) {
    for (float AircraftParams::*field : fields) {
        double value = 0.0;
        if (!ReadReal(r.text, value)) return false;
        r.aircraft.*field = static_cast<float>(value);
    }
    return true;
}

// An integer field, refused when it holds none of the field's defined values.
bool Integer(AircraftFileReader& r, const char* name, std::string_view meaning) {
    const AircraftField* field = FindAircraftField(name);
    long value = 0;
    if (!ReadInteger(r.text, value)) return false;
    if (!IntegerValueDefined(*field, value))
        return FailAtLine(r.text, "недопустимое значение "_cp + std::string(meaning) + " " +
                                      std::to_string(value));
    r.aircraft.*field->integer = static_cast<int16_t>(value);
    return true;
}

bool EndOfLine(AircraftFileReader& r) {
    SkipLine(r.text);
    return true;
}

using A = AircraftParams;

bool ReadRequiredLines(AircraftFileReader& r) {
    return Reals(r, {&A::takeoffMass}) && EndOfLine(r) &&
           Reals(r, {&A::wingSpan, &A::wingRootChord, &A::wingTaper, &A::wingThickness,
                     &A::biplaneGap, &A::wingDragFactor, &A::inducedDragFactor}) &&
           Integer(r, "wingLayout", "схемы крыла"_cp) && EndOfLine(r) &&
           Reals(r, {&A::htSpan, &A::htRootChord, &A::htTaper, &A::htThickness, &A::htDragFactor}) &&
           EndOfLine(r) &&
           Reals(r, {&A::vtSpan, &A::vtRootChord, &A::vtTaper, &A::vtThickness, &A::vtDragFactor}) &&
           EndOfLine(r) &&
           Reals(r, {&A::fuselageLength, &A::fuselageWidth, &A::fuselageHeight, &A::canopyHeight,
                     &A::baseArea}) &&
           Integer(r, "openCockpit", "типа кабины"_cp) && Reals(r, {&A::fuselageDragFactor}) &&
           EndOfLine(r) &&
           Reals(r, {&A::propDiameter, &A::propPitch, &A::propOverlap, &A::propSpeed,
                     &A::enginePower, &A::nominalSpeed, &A::throttle}) &&
           EndOfLine(r) &&
           Reals(r, {&A::flapSpanFraction, &A::flapAngle, &A::takeoffFlapAngle,
                     &A::landingFlapAngle, &A::groundFriction}) &&
           EndOfLine(r);
}

bool ReadMassLine(AircraftFileReader& r) {
    return Reals(r, {&A::payloadMass, &A::extraMassPercent, &A::engineMass, &A::surfaceMassPerArea,
                     &A::fuelPerPowerHour, &A::fuelPerThrustHour, &A::flightAltitude,
                     &A::flightTime}) &&
           Integer(r, "engineKind", "типа двигателя"_cp) &&
           Integer(r, "massFromBudget", "способа расчета массы"_cp) && EndOfLine(r);
}

bool ReadTailLine(AircraftFileReader& r) {
    return Reals(r, {&A::tailArmFraction}) && Integer(r, "flapKind", "типа закрылков"_cp) &&
           EndOfLine(r);
}

}  // namespace

bool ReadAircraftFile(std::istream& file, std::string& error) {
    AircraftFileReader r{{}, Aircraft};
    if (!LoadTextReader(r.text, file)) {
        error = r.text.error;
        return false;
    }
    std::string title = ReadLineText(r.text, kMaxTitleLength);
    SkipLine(r.text);
    bool read = ReadRequiredLines(r) && (AtTextEnd(r.text) || ReadMassLine(r)) &&
                (AtTextEnd(r.text) || ReadTailLine(r));
    if (!read) {
        error = r.text.error;
        return false;
    }
    Aircraft = r.aircraft;
    FileTitle = title;
    return true;
}
