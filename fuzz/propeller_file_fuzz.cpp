// The propeller file reader on arbitrary bytes: a refused file leaves the propeller
// table and the pitch as they were; an accepted one interpolates to no negative
// coefficient anywhere and the aircraft can be calculated with it.
#include <cstring>
#include <sstream>
#include <string>

#include "fuzz_entries.h"
#include "model/aircraft_params.h"
#include "model/airframe.h"
#include "model/propeller.h"

namespace {

void StartWithTheDefaultPropeller() {
    StartModelWithDefaults();
    LoadDefaultPropeller();
}

void CheckInterpolation() {
    for (double advance = -0.5; advance <= 3.0; advance += 0.125) {
        const AdvanceValues values = InterpolateAdvance(1.0, advance);
        FuzzCheck(!(values.power < 0) && !(values.efficiency < 0),
                  "a propeller interpolates to a negative coefficient");
    }
}

}  // namespace

int FuzzPropellerFile(const uint8_t* data, size_t size) {
    StartWithTheDefaultPropeller();
    static PropellerCharacteristic before;
    std::memcpy(&before, &PropellerTable, sizeof before);
    const float pitchBefore = Aircraft.propPitch;
    std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
    std::string error;
    if (!ReadPropellerFile(file, error)) {
        FuzzCheck(std::memcmp(&before, &PropellerTable, sizeof before) == 0,
                  "a refused propeller file changed the table");
        FuzzCheck(Aircraft.propPitch == pitchBefore, "a refused propeller file changed the pitch");
        FuzzCheck(!error.empty() && error.find('\n') == std::string::npos,
                  "a refused propeller file gave no one-line message");
        return 0;
    }
    CheckInterpolation();
    CalculateAircraft();
    return 0;
}
