// The window title of the aircraft program.
#include "shell/window_title.h"

#include "base/cp866.h"
#include "files/file_menu.h"
#include "files/unsaved_changes.h"
#include "platform/platform.h"

std::string AircraftWindowTitle() {
    std::string title = "Ладомира — ";
    title += CurrentFileName.empty() ? std::string("без имени") : Cp866ToUtf8(CurrentFileName) + ".AER";
    if (AircraftChanged()) title += " *";
    return title;
}

void FinishAircraftPass() {
    NoteAircraftPass();
    platform::SetWindowTitle(AircraftWindowTitle());
}
