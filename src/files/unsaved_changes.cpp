// The aircraft last loaded or saved, as the text of its aircraft file, compared with
// the text the aircraft would give now.
#include "files/unsaved_changes.h"

#include <sstream>
#include <string>

#include "files/aer_file.h"

namespace {

struct SavedAircraftRecord {
    std::string text;       // the aircraft file of the aircraft last loaded or saved
    bool takeAtNextPass;    // text is still to be taken
};

SavedAircraftRecord SavedAircraft{std::string(), true};

std::string CurrentAircraftText() {
    std::ostringstream text;
    WriteAircraftFile(text);
    return text.str();
}

}  // namespace

void NoteAircraftSaved() {
    SavedAircraft.text = CurrentAircraftText();
    SavedAircraft.takeAtNextPass = false;
}

void NoteAircraftLoaded() { SavedAircraft.takeAtNextPass = true; }

void NoteAircraftPass() {
    if (SavedAircraft.takeAtNextPass) NoteAircraftSaved();
}

bool AircraftChanged() {
    return !SavedAircraft.takeAtNextPass && CurrentAircraftText() != SavedAircraft.text;
}
