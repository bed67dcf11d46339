// Both keyboard tables, every pair.
#include "device/keyboard_map.h"

#include <gtest/gtest.h>

#include <map>

#include "base/cp866.h"

namespace {

// Compares both keyboard mappings with tables written out by key. The tables are in UTF-8 and go
// through Utf8ToCp866, since the mappings work on CP866 codes. Codes outside a table are checked
// as well and must come back unchanged.
TEST(KeyboardMap, CyrillicToLatinWholeTable) {
    // Capital and small Cyrillic letter of each key, and the Latin capital of the key.
    const struct {
        const char* letters;
        char latin;
    } keys[] = {{"Фф", 'A'}, {"Ии", 'B'}, {"Сс", 'C'}, {"Вв", 'D'}, {"Уу", 'E'}, {"Аа", 'F'}, {"Пп", 'G'},
                {"Рр", 'H'}, {"Шш", 'I'}, {"Оо", 'J'}, {"Лл", 'K'}, {"Дд", 'L'}, {"Ьь", 'M'}, {"Тт", 'N'},
                {"Щщ", 'O'}, {"Зз", 'P'}, {"Йй", 'Q'}, {"Кк", 'R'}, {"Ыы", 'S'}, {"Ее", 'T'}, {"Гг", 'U'},
                {"Мм", 'V'}, {"Цц", 'W'}, {"Чч", 'X'}, {"Нн", 'Y'}, {"Яя", 'Z'}, {"Хх", '['}, {"Ъъ", ']'}};
    std::map<int, int> expected;
    for (const auto& k : keys) {
        const std::string cp = Utf8ToCp866(k.letters);
        ASSERT_EQ(cp.size(), 2u);
        // CP866 letters lie above 7Fh, where a plain char may be negative; the cast keeps the map
        // key within 0 to 255.
        for (char c : cp) expected[static_cast<unsigned char>(c)] = k.latin;
    }
    for (int code = 0; code < 256; ++code) {
        const auto it = expected.find(code);
        // A code missing from the table is expected to map to itself, so a stray extra mapping
        // fails too.
        const int want = it == expected.end() ? code : it->second;
        EXPECT_EQ(CyrillicToLatin(static_cast<Key>(code)), want) << code;
    }
    // The letters without a Latin key stay Cyrillic.
    for (char c : Utf8ToCp866("ЖжЭэБбЮюЁё")) EXPECT_EQ(CyrillicToLatin(static_cast<Key>(c)), static_cast<Key>(c));
    Key key = static_cast<Key>("н"_cp[0]);
    // This form changes its argument in place; the small "н" sits on the Y key and gives the
    // capital.
    MapCyrillicToLatin(key);
    EXPECT_EQ(key, 'Y');
}

TEST(KeyboardMap, LatinToCyrillicWholeTable) {
    // Typed characters and what Cyrillic input stores, row by row of the key layout.
    const struct {
        const char* typed;
        const char* stored;
    } rows[] = {
        {"qwertyuiop[]", "йцукенгшщзхъ"},
        {"asdfghjkl;'", "фывапролджэ"},
        {"zxcvbnm,./", "ячсмитьбю."},
        {"QWERTYUIOP{}", "ЙЦУКЕНГШЩЗХЪ"},
        {"ASDFGHJKL:\"", "ФЫВАПРОЛДЖЭ"},
        {"ZXCVBNM<>?", "ЯЧСМИТЬБЮ,"},
        {"`~@#$^&|", "еЕ\"N;:?/"},
        {" 0123456789!%()*+-=_\\", " 0123456789!%()*+-=_\\"},
    };
    std::map<int, int> expected;
    for (const auto& r : rows) {
        const std::string typed = r.typed, stored = Utf8ToCp866(r.stored);
        // Typed and stored characters are paired by position, so both texts need one byte per
        // character.
        ASSERT_EQ(typed.size(), stored.size()) << r.typed;
        for (size_t i = 0; i < typed.size(); ++i) expected[typed[i]] = static_cast<unsigned char>(stored[i]);
    }
    // A character listed twice would fall together in the map and leave the count short.
    ASSERT_EQ(expected.size(), 95u);  // every character from 20h to 7Eh
    for (const auto& [typed, stored] : expected)
        EXPECT_EQ(LatinToCyrillic(static_cast<Key>(typed)), stored) << static_cast<char>(typed);
    const int outside[] = {0, 13, 0x1F, 0x7F, 0x80, 0xE0, 0xFF};
    for (int c : outside) EXPECT_EQ(LatinToCyrillic(static_cast<Key>(c)), c);
    std::string hello;
    for (char c : std::string("Hello")) hello += static_cast<char>(LatinToCyrillic(static_cast<Key>(c)));
    // H, e, l and o give Р, у, д and щ, so here the case of the typed letter is kept.
    EXPECT_EQ(hello, Utf8ToCp866("Руддщ"));
}

}  // namespace
