// What the browser page asks the program: whether a file name fits the program's file
// names, which file is its scratch file, and whether the aircraft has changes that are
// not in a file yet.
#include <emscripten.h>

#include <string>

#include "fileselect/disk_names.h"
#include "files/unsaved_changes.h"
#include "kernel/paging_file.h"

extern "C" {

// 1 when the UTF-8 name can be a name of the program's working folder.
EMSCRIPTEN_KEEPALIVE int ladomira_name_fits(const char* utf8) { return OutsideNameFits(utf8) ? 1 : 0; }

// The program's own scratch file while it is open (the page neither lists nor keeps it).
EMSCRIPTEN_KEEPALIVE const char* ladomira_paging_file() {
    static std::string path;
    path = PagingFilePath();
    return path.c_str();
}

// 1 when the aircraft has changed since it was last loaded or saved (the fact the
// program's own ways out ask about).
EMSCRIPTEN_KEEPALIVE int ladomira_unsaved_changes() { return AircraftChanged() ? 1 : 0; }

}  // extern "C"
