// The display list's tables: recording polylines, points and texts of one batch, and
// reading them back. Points 1..1400 live in memory, higher numbers in the paging file.
// A batch that goes beyond the tables loses the extra points and texts (counted; a
// debug build stops), and a 201st polyline joins the 200th as the original did.
#include "kernel/display_list.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "kernel/paging_file.h"

DisplayList List{};
ValueColumnLayout ValueColumn{};
int16_t OutputMode = DrawMode;

void ClearList() {
    List.pointCount = 0;
    List.polylineCount = 0;
    List.polylineStart[0] = 0;
    List.textCount = 0;
}

void BeginPolyline() {
    if (List.polylineCount < kMaxPolylines) ++List.polylineCount;
    else ++List.droppedPolylines;
    List.polylineStart[0] = List.polylineCount;
    List.polylineStart[List.polylineCount] = List.pointCount + 1;
}

void AddPoint(float x, float y, float z) {
    if (List.pointCount >= kMaxPoints) {
        ++List.droppedPoints;
        assert(!"a batch holds at most 32767 points");
        return;
    }
    ++List.pointCount;
    PutPoint(List.pointCount, x, y, z);
}

void FinishList() {
    List.polylineStart[0] = List.polylineCount;
    List.polylineStart[List.polylineCount + 1] = List.pointCount + 1;
    FlushPagingFile();
}

void AddText(const std::string& text, float x0, float y0, float z0, float x1, float y1,
             float z1, float x2, float y2, float z2, uint8_t font) {
    if (List.textCount >= kMaxTexts) {
        ++List.droppedTexts;
        assert(!"a batch holds at most 32 texts");
        return;
    }
    ListText& t = List.texts[++List.textCount];
    t.text = text.substr(0, kMaxTextLength);
    t.x0 = x0, t.y0 = y0, t.z0 = z0;
    t.x1 = x1, t.y1 = y1, t.z1 = z1;
    t.x2 = x2, t.y2 = y2, t.z2 = z2;
    t.font = font;
}

void PutPoint(int32_t n, float x, float y, float z) {
    if (n < 1 || n > kMaxPoints) return;
    if (n <= kMemoryPoints) {
        List.x[n] = x, List.y[n] = y, List.z[n] = z;
        return;
    }
    PagePutPoint(n, x, y, z);
}

void GetPoint(int32_t n, float& x, float& y, float& z) {
    if (n < 1 || n > kMaxPoints) {
        x = y = z = 0;
        return;
    }
    if (n <= kMemoryPoints) {
        x = List.x[n], y = List.y[n], z = List.z[n];
        return;
    }
    PageGetPoint(n, x, y, z);
}

void PolylineRange(int16_t i, int32_t& first, int32_t& last) {
    const bool known = i >= 0 && i <= kMaxPolylines;
    first = known ? List.polylineStart[i] : 1;
    last = known ? std::min<int32_t>(std::abs(List.polylineStart[i + 1]) - 1, kMaxPoints) : 0;
    if (first < 1 || first > kMaxPoints || last < first) {
        first = 1, last = 0;  // empty: begun when the batch was already full, or unknown
    }
}

void PolylineRange(int16_t i, int16_t& first, int16_t& last) {
    int32_t wideFirst, wideLast;
    PolylineRange(i, wideFirst, wideLast);
    first = static_cast<int16_t>(wideFirst);
    last = static_cast<int16_t>(wideLast);
}

void GetText(int16_t k, std::string& text, float coords[9], uint8_t& font) {
    if (k < 1 || k > List.textCount) {
        text.clear();
        for (int i = 0; i < 9; ++i) coords[i] = 0;
        font = 0;
        return;
    }
    const ListText& t = List.texts[k];
    text = t.text;
    const float values[9] = {t.x0, t.y0, t.z0, t.x1, t.y1, t.z1, t.x2, t.y2, t.z2};
    for (int i = 0; i < 9; ++i) coords[i] = values[i];
    font = t.font;
}
