// The two prompts of file output: may an existing file be overwritten, and output done.
#pragma once

#include <string>

#include "device/device_table.h"

// "Файл <name> уже есть." and "Выводить в старый файл? (Y/N)"; key receives the key read.
// Only "Y" and "y" mean yes.
void OutputOverwritePrompt(const std::string& fileName, Key& key);

// "Вывод завершен", then waits for one key.
void OutputDoneMessage();

// True for the two keys that answer yes.
inline bool IsYes(Key key) { return key == 'Y' || key == 'y'; }
