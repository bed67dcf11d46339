// Directory search and name splitting with the DOS rules, on a fresh directory.
#include "device/directory_search.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "base/cp866.h"
#include "support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;

// Checks how an entry name is split, how a DOS pattern matches, and what a directory search
// returns. The search tests share a fixture that fills a scratch directory and a List helper that
// steps through FindFirstEntry and FindNextEntry until the attribute turns negative. Names come
// back in CP866, whatever their bytes on disk.
TEST(SplitFileName, NamesAndExtensions) {
    // The split is at the last dot, which stays with the extension: "A.B.C" gives "A.B" and ".C".
    // A name without a dot gets "." as its extension, and by the same rule ".." becomes "." and
    // ".".
    const struct {
        const char* entry;
        const char* name;
        const char* extension;
    } cases[] = {
        {"PLANE.AER", "PLANE", ".AER"}, {"README", "README", "."},  {".", "", "."},
        {"..", ".", "."},               {"A.B.C", "A.B", ".C"},     {"X.", "X", "."},
        {"longer_name.json", "longer_name", ".json"},  // whole names are kept
    };
    for (const auto& c : cases) {
        // The old contents show that both strings are overwritten, even where the result is an
        // empty name.
        std::string name = "junk", extension = "junk";
        SplitFileName(c.entry, name, extension);
        EXPECT_EQ(name, c.name) << c.entry;
        EXPECT_EQ(extension, c.extension) << c.entry;
    }
}

TEST(DosPattern, Matching) {
    // Case does not count, "*.*" also takes a name without a dot, '*' may run across dots as in
    // "x.y.aer", '?' stands for one character, and an empty pattern does not match "x".
    const struct {
        const char* pattern;
        const char* entry;
        bool matches;
    } cases[] = {
        {"*.AER", "plane.aer", true}, {"*.AER", "PLANE.AER", true}, {"*.AER", "plane.wnh", false},
        {"*.AER", "README", false},   {"*.*", "README", true},      {"*.*", "a.b", true},
        {"A?.*", "AB.TXT", true},     {"A?.*", "ABC.TXT", false},   {"*", "anything.x", true},
        {"*.AER", "x.y.aer", true},   {"P*E.A*", "PLANE.AER", true}, {"", "x", false},
    };
    for (const auto& c : cases) EXPECT_EQ(MatchesDosPattern(c.pattern, c.entry), c.matches) << c.pattern << " " << c.entry;
}

class DirectorySearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.empty());
        fs::create_directories(dir / "SUB");
        for (const char* f : {"B.AER", "a.aer", "C.AER", "README", "long_aircraft_name.AER", ".hidden.AER", "x.WNH"})
            std::ofstream(dir / f) << "x";
        std::ofstream(dir / "Самолет.AER") << "x";  // UTF-8 on disk, CP866 in the list
        std::ofstream(dir / "\xE2\x82\xAC.AER") << "x";  // a name the code page cannot spell
    }

    // Every entry of a search as "name|extension|attribute".
    std::vector<std::string> List(bool directories, const std::string& pattern) {
        std::vector<std::string> out;
        std::string name, extension;
        int16_t attribute = 0;
        // The attribute both gives the kind of entry and ends the loop: it is negative once
        // nothing is left, and then name and extension must be empty.
        FindFirstEntry(directories, pattern, name, extension, attribute);
        while (attribute >= 0) {
            out.push_back(name + "|" + extension + "|" + std::to_string(attribute));
            FindNextEntry(name, extension, attribute);
        }
        EXPECT_TRUE(name.empty());
        EXPECT_TRUE(extension.empty());
        return out;
    }
    // Must stay declared before dir, which is initialised from it; members are set up in the order
    // of their declaration.
    ScratchDirectory scratch{"ladomira-dir"};
    const fs::path dir = scratch.path;
};

TEST_F(DirectorySearchTest, FilesMatchingAPatternSortedWithWholeNames) {
    const auto found = List(false, (dir / "*.AER").string());
    // The order is by byte value: capitals, then small letters, then Cyrillic, which lies above
    // 7Fh in CP866. The hidden file and the name with no CP866 spelling are absent.
    const std::vector<std::string> expected = {"B|.AER|0", "C|.AER|0", "a|.aer|0", "long_aircraft_name|.AER|0",
                                               Utf8ToCp866("Самолет") + "|.AER|0"};
    EXPECT_EQ(found, expected);
}

// A name that is no UTF-8 is listed by its bytes, each shown as the code page shows it.
TEST_F(DirectorySearchTest, NamesThatAreNoUtf8AreListedByTheirBytes) {
    std::ofstream(dir / "\xFF\x80\xE0.AER") << "x";
    const auto found = List(false, (dir / "*.AER").string());
    EXPECT_NE(std::find(found.begin(), found.end(), "\xFF\x80\xE0|.AER|0"), found.end());
    // The five names of the test above and this one.
    EXPECT_EQ(found.size(), 6u);  // the name outside the code page is still left out
}

TEST_F(DirectorySearchTest, NoMatchAndMissingDirectoryGiveMinusOne) {
    EXPECT_TRUE(List(false, (dir / "*.XYZ").string()).empty());
    // A missing directory looks to the caller just like a search without a match.
    EXPECT_TRUE(List(false, (dir / "nowhere" / "*.AER").string()).empty());
    const auto readme = List(false, (dir / "READ*").string());
    ASSERT_EQ(readme.size(), 1u);
    EXPECT_EQ(readme[0], "README|.|0");
}

TEST_F(DirectorySearchTest, DirectorySearchListsDotEntriesDirectoriesAndFiles) {
    const fs::path old = fs::current_path();
    // The pattern has no directory part, so the search works in the current one. It is restored
    // before the first ASSERT, as an early return would leave the process in a directory about to
    // be removed.
    fs::current_path(dir);
    const auto found = List(true, "*.IGNORED");
    fs::current_path(old);
    ASSERT_GE(found.size(), 3u);
    // 16 marks a directory and 0 a file. "." and ".." appear as SplitFileName cuts them, and
    // README is listed though the pattern would not match it.
    EXPECT_EQ(found[0], "|.|16");
    EXPECT_EQ(found[1], ".|.|16");
    EXPECT_NE(std::find(found.begin(), found.end(), "SUB|.|16"), found.end());
    EXPECT_NE(std::find(found.begin(), found.end(), "README|.|0"), found.end());
    EXPECT_NE(std::find(found.begin(), found.end(), "x|.WNH|0"), found.end());
}

}  // namespace
