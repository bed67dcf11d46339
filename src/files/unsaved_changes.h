// Whether the aircraft has changed since it was last loaded or saved: the ways out of
// the program ask whether to save only then, and the window title marks it.
#pragma once

#include <string>

// The aircraft as it is now counts as saved (after a save).
void NoteAircraftSaved();
// The aircraft as the next calculated pass leaves it counts as saved (at start-up and
// after a load: the first pass may still size the tails from their static moments).
void NoteAircraftLoaded();
// Called after every calculated and redrawn pass.
void NoteAircraftPass();
// Each of the three also titles the window: "Ладомира — NAME.AER", "Ладомира — без
// имени" before any name was given, with " *" while there are unsaved changes (UTF-8).
std::string AircraftWindowTitle();
// True when the aircraft file written now would differ from the one last loaded or saved.
bool AircraftChanged();
