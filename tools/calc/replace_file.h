// Writing an output file so that it is never left half-written: the text goes to a
// temporary file beside the target, which then replaces the target in one rename.
#pragma once

#include <string>

// False with a one-line reason when the file cannot be written; the target is then
// unchanged and no temporary file is left behind.
bool ReplaceFile(const std::string& path, const std::string& contents, std::string& error);
