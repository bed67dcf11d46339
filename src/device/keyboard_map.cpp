// The Cyrillic-to-Latin and Latin-to-Cyrillic key tables.
#include "device/keyboard_map.h"

#include "base/cp866.h"

namespace {

// For each key letter (A..Z, then "[" and "]") the Cyrillic letter on that key.
struct KeyPair {
    const char* cyrillicCapital;  // CP866, one character
    const char* cyrillicSmall;
    Key latin;
};

const KeyPair kCyrillicKeys[] = {
    {"Ф"_cp, "ф"_cp, 'A'}, {"И"_cp, "и"_cp, 'B'}, {"С"_cp, "с"_cp, 'C'}, {"В"_cp, "в"_cp, 'D'},
    {"У"_cp, "у"_cp, 'E'}, {"А"_cp, "а"_cp, 'F'}, {"П"_cp, "п"_cp, 'G'}, {"Р"_cp, "р"_cp, 'H'},
    {"Ш"_cp, "ш"_cp, 'I'}, {"О"_cp, "о"_cp, 'J'}, {"Л"_cp, "л"_cp, 'K'}, {"Д"_cp, "д"_cp, 'L'},
    {"Ь"_cp, "ь"_cp, 'M'}, {"Т"_cp, "т"_cp, 'N'}, {"Щ"_cp, "щ"_cp, 'O'}, {"З"_cp, "з"_cp, 'P'},
    {"Й"_cp, "й"_cp, 'Q'}, {"К"_cp, "к"_cp, 'R'}, {"Ы"_cp, "ы"_cp, 'S'}, {"Е"_cp, "е"_cp, 'T'},
    {"Г"_cp, "г"_cp, 'U'}, {"М"_cp, "м"_cp, 'V'}, {"Ц"_cp, "ц"_cp, 'W'}, {"Ч"_cp, "ч"_cp, 'X'},
    {"Н"_cp, "н"_cp, 'Y'}, {"Я"_cp, "я"_cp, 'Z'}, {"Х"_cp, "х"_cp, '['}, {"Ъ"_cp, "ъ"_cp, ']'},
};

// Stored characters for typed 20h..7Eh, written in UTF-8 and converted once.
const char* const kLatinToCyrillicUtf8 =
    " !ЭN;%?э()*+б-ю.0123456789ЖжБ=Ю,"      // 20h..3Fh
    "\"ФИСВУАПРШОЛДЬТЩЗЙКЫЕГМЦЧНЯх\\ъ:_"  // 40h..5Fh
    "ефисвуапршолдьтщзйкыегмцчняХ/ЪЕ";      // 60h..7Eh

}  // namespace

Key CyrillicToLatin(Key key) {
    for (const KeyPair& pair : kCyrillicKeys)
        if (key == static_cast<Key>(pair.cyrillicCapital[0]) || key == static_cast<Key>(pair.cyrillicSmall[0]))
            return pair.latin;
    return key;
}

Key LatinToCyrillic(Key typed) {
    static const std::string table = Utf8ToCp866(kLatinToCyrillicUtf8);
    if (typed < 0x20 || typed > 0x7E || table.size() != 95) return typed;
    return static_cast<Key>(table[typed - 0x20]);
}
