// The aircraft data file (.AER): the title line and the stored inputs of Aircraft in
// fixed-width text lines, CP866, CR LF. No user interface: the batch tool uses it too.
#pragma once

#include <istream>
#include <ostream>
#include <string>

// Writes all eleven lines of the current Aircraft and FileTitle.
void WriteAircraftFile(std::ostream& file);

// Reads an aircraft file (CR LF or LF) into Aircraft and FileTitle. The file is read
// into a copy and applied only when it is complete and sound: on a file that ends
// before line 9 is complete, a malformed number or an integer field outside its
// defined values, nothing changes, false is returned and `error` gets a one-line
// CP866 message naming the line. Lines 10 and 11 are optional.
bool ReadAircraftFile(std::istream& file, std::string& error);
