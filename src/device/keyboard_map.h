// The two fixed mappings between Latin and Cyrillic characters of the Russian (ЙЦУКЕН)
// key layout, in code page 866: GetKey turns a Cyrillic letter into the Latin capital
// of its key, so commands work whichever layout is active; the line editor's Cyrillic
// input turns a typed Latin character into the Cyrillic character of its key.
#pragma once

#include "device/device_table.h"

// Cyrillic letter (capital or small) to the Latin capital, "[" or "]" of the same key;
// every other character is returned unchanged (Ж, Э, Б, Ю and Ё among them).
Key CyrillicToLatin(Key key);
// In place, as GetKey uses it.
inline void MapCyrillicToLatin(Key& key) { key = CyrillicToLatin(key); }

// The character stored for a typed character 20h..7Eh in Cyrillic input; characters
// outside that range are returned unchanged.
Key LatinToCyrillic(Key typed);
