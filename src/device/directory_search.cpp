// FindFirst / FindNext / SplitFileName on std::filesystem.
#include "device/directory_search.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/cp866.h"

namespace {

struct FoundEntry {
    std::string name;  // CP866
    int16_t attribute;
};

// The entries of the current search, sorted, and the next one to give.
struct DirectorySearch {
    std::vector<FoundEntry> entries;
    size_t next = 0;
};

// One search exists at a time: FindFirstEntry refills it and FindNextEntry moves through it, so
// starting a second search drops the rest of the first.
DirectorySearch Search;

// The cast matters because toupper is undefined for negative values, and CP866 Cyrillic bytes are
// negative where char is signed.
char Folded(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// Glob of one part: "*" any run of characters, "?" any one character.
bool MatchPart(const std::string& pattern, size_t p, const std::string& text, size_t t) {
    for (; p < pattern.size(); ++p, ++t) {
        if (pattern[p] == '*') {
            // Tries each tail of the text, the empty one included, so a final "*" also matches
            // nothing. For "*B" on "AB", k = 0 fails at "A" and k = 1 matches.
            for (size_t k = t; k <= text.size(); ++k)
                if (MatchPart(pattern, p + 1, text, k)) return true;
            return false;
        }
        if (t >= text.size() || (pattern[p] != '?' && Folded(pattern[p]) != Folded(text[t]))) return false;
    }
    // The pattern is used up, so the text must be too: "A" does not match "AB".
    return t == text.size();
}

// The name in CP866 if the code page spells it exactly. A name that is no UTF-8 at all
// keeps its bytes, shown as the code page shows them, so that it can still be chosen
// and opened (DiskPath finds it by those bytes).
bool Cp866Name(const std::filesystem::path& path, std::string& name) {
    const std::string onDisk = path.filename().string();
    if (!IsValidUtf8(onDisk)) {
        name = onDisk;
        return true;
    }
    name = Utf8ToCp866(onDisk);
    // The round trip shows whether anything was lost in the conversion; a name that comes back
    // different could not be reopened by its CP866 form.
    return Cp866ToUtf8(name) == onDisk;
}

void SplitDirectory(const std::string& pattern, std::string& directory, std::string& mask) {
    const size_t slash = pattern.find_last_of("/\\");
    directory = slash == std::string::npos ? "." : pattern.substr(0, slash + 1);
    mask = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
}

void CollectEntries(bool directories, const std::string& pattern) {
    std::string directory, mask;
    // A directory search ignores the caller's pattern and lists the current directory.
    SplitDirectory(directories ? "*.*" : pattern, directory, mask);
    Search = {};
    if (directories) Search.entries = {{".", kDirectoryAttribute}, {"..", kDirectoryAttribute}};
    std::error_code error;
    std::filesystem::directory_iterator it(Cp866ToUtf8(directory), error), end;
    for (; !error && it != end; it.increment(error)) {
        std::string name;
        const bool isDirectory = it->is_directory(error);
        // An entry whose type cannot be read is skipped; the increment then sets the error anew,
        // so the loop goes on.
        if (error || !Cp866Name(it->path(), name) || name[0] == '.' || !MatchesDosPattern(mask, name)) continue;
        // Plain files stay in a directory search, told apart by attribute 0.
        if (isDirectory && !directories) continue;
        Search.entries.push_back({name, isDirectory ? kDirectoryAttribute : int16_t{0}});
    }
    // Directory iteration has no defined order; sorting by byte value gives a repeatable one,
    // capitals before small letters.
    std::sort(Search.entries.begin(), Search.entries.end(),
              [](const FoundEntry& a, const FoundEntry& b) { return a.name < b.name; });
}

}  // namespace

bool MatchesDosPattern(const std::string& pattern, const std::string& entry) {
    const size_t patternDot = pattern.rfind('.');
    // Without a dot the pattern covers the whole entry, so "*" matches "WING.AER", while "*."
    // needs an empty extension.
    if (patternDot == std::string::npos) return MatchPart(pattern, 0, entry, 0);
    const size_t entryDot = entry.rfind('.');
    const std::string entryName = entryDot == std::string::npos ? entry : entry.substr(0, entryDot);
    const std::string entryExt = entryDot == std::string::npos ? "" : entry.substr(entryDot + 1);
    return MatchPart(pattern.substr(0, patternDot), 0, entryName, 0) &&
           MatchPart(pattern.substr(patternDot + 1), 0, entryExt, 0);
}

void SplitFileName(const std::string& entry, std::string& name, std::string& extension) {
    const size_t dot = entry.rfind('.');
    // Both parts are built before either output is written, so entry may be the same string as
    // name or extension.
    std::string namePart = dot == std::string::npos ? entry : entry.substr(0, dot);
    std::string extensionPart = dot == std::string::npos ? std::string(1, '.') : entry.substr(dot);
    name = std::move(namePart);
    extension = std::move(extensionPart);
}

void FindNextEntry(std::string& name, std::string& extension, int16_t& attribute) {
    // Set first, so an exhausted or empty search returns -1 and empty strings, however often it is
    // called.
    attribute = -1;
    name.clear();
    extension.clear();
    if (Search.next >= Search.entries.size()) return;
    const FoundEntry& found = Search.entries[Search.next++];
    SplitFileName(found.name, name, extension);
    attribute = found.attribute;
}

void FindFirstEntry(bool directories, const std::string& pattern, std::string& name, std::string& extension,
                    int16_t& attribute) {
    CollectEntries(directories, pattern);
    FindNextEntry(name, extension, attribute);
}
