// What the browser page asks the program: whether a file name fits the program's file
// names, which file is its scratch file, and whether the aircraft has changes that are
// not in a file yet.
#include <emscripten.h>

#include <string>
#include <string_view>

#include "base/cp866.h"
#include "files/unsaved_changes.h"
#include "kernel/paging_file.h"

namespace {

constexpr size_t kLongestName = 64;  // characters

bool FitsCodePage(std::string_view utf8, size_t& characters) {
    characters = 0;
    for (size_t at = 0; at < utf8.size(); ++characters) {
        const char32_t cp = cp866_detail::DecodeUtf8(utf8.data(), utf8.size(), at);
        if (cp < 0x20 || cp == 0x7F || (CodePointToCp866(cp) == '?' && cp != U'?')) return false;
        if (std::u32string_view(U"/\\:*?\"<>|").find(cp) != std::u32string_view::npos) return false;
    }
    return true;
}

}  // namespace

extern "C" {

// 1 when the UTF-8 name can be a name of the program's working folder: characters of
// its code page, none that a file name cannot hold, at most kLongestName of them.
EMSCRIPTEN_KEEPALIVE int ladomira_name_fits(const char* utf8) {
    const std::string_view name(utf8);
    size_t characters = 0;
    if (name.empty() || name == "." || name == ".." || name.front() == ' ' || name.back() == ' ') return 0;
    return FitsCodePage(name, characters) && characters <= kLongestName ? 1 : 0;
}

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
