// The window title: the program, the aircraft's file name and a mark while the aircraft
// has changes that are not saved.
#pragma once

#include <string>

// "Ладомира — NAME.AER", "Ладомира — без имени" before any name was given, with " *"
// appended while there are unsaved changes (UTF-8).
std::string AircraftWindowTitle();

// End of every pass of the main menu and the forms: the aircraft as saved is noted when
// due, and the window titled.
void FinishAircraftPass();
