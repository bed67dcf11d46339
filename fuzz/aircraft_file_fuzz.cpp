// The aircraft file reader on arbitrary bytes: a refused file leaves the aircraft and its
// title as they were and says why in one line; an accepted file is calculated, and written
// and read again it gives the same file.
#include <sstream>
#include <string>

#include "base/cp866.h"
#include "files/aer_file.h"
#include "fuzz_entries.h"
#include "model/aircraft_params.h"
#include "model/airframe.h"

namespace {

std::string WrittenAircraft() {
    std::ostringstream text;
    WriteAircraftFile(text);
    return text.str();
}

void StartWithTheDefaults() {
    StartModelWithDefaults();
    FileTitle = "Самолет"_cp;
}

}  // namespace

int FuzzAircraftFile(const uint8_t* data, size_t size) {
    StartWithTheDefaults();
    const std::string before = WrittenAircraft();
    std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
    std::string error;
    if (!ReadAircraftFile(file, error)) {
        FuzzCheck(WrittenAircraft() == before, "a refused aircraft file changed the aircraft");
        FuzzCheck(!error.empty() && error.find('\n') == std::string::npos,
                  "a refused aircraft file gave no one-line message");
        return 0;
    }
    CalculateAircraft();
    const std::string once = WrittenAircraft();
    std::istringstream again(once);
    FuzzCheck(ReadAircraftFile(again, error), "a written aircraft file is refused");
    FuzzCheck(WrittenAircraft() == once, "writing a read aircraft file changes it");
    return 0;
}
