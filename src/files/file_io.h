// The file menus' file operations on CP866 names: existence, whole reads and safe
// writes, each failure shown as "Ошибка ввода-вывода: " with the name and the reason on
// prompt line 0, followed by a wait for one key.
#pragma once

#include <string>

// True when something other than a directory is there under the name (readable or not).
bool FileExistsByName(const std::string& fileName);

// Reads the whole file; false after the message.
bool ReadNamedFile(const std::string& fileName, std::string& content);

// Replaces the file by `content` (temporary file beside it, then rename); false after
// the message, with any old file left as it was.
bool WriteNamedFile(const std::string& fileName, const std::string& content);

// "Ошибка ввода-вывода: " with the name and the reason, cut to one panel line: a long
// name loses its start first, so that the reason stays whole.
std::string IoErrorLine(const std::string& fileName, int error);

// Shows the I/O failure of fileName with the errno value `error`, then waits for a key.
void ShowIoError(const std::string& fileName, int error);
