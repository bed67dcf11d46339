// The ViewState record, the standard views and the transforms between world, view,
// pixel and working-plane coordinates; line coefficients and FitView.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/numbers.h"
#include "viewer/view_state.h"

// World points go through the rotation into view coordinates, then through centre and scale into
// pixels; plane coordinates pass through the world first. The scales are zero until ResetView has
// run, and ViewToPixel divides by them.
ViewState View{};

namespace {

constexpr float s2 = 0.7071068f, s3 = 0.8660254f, q3 = 0.4330127f;

double Dot(const double row[3], double x, double y, double z) {
    return row[0] * x + row[1] * y + row[2] * z;
}

// A pixel coordinate from a whole number of pixels (a rounded offset plus the centre),
// clamped to 16 bits; rounding it again would change nothing but cost time.
int16_t ToPixel(double whole) {
    // NaN would fail both comparisons below, and casting an out-of-range value is undefined, so
    // both cases are settled before the cast: 40000 becomes 32767.
    if (std::isnan(whole)) return 0;
    if (whole <= INT16_MIN) return INT16_MIN;
    if (whole >= INT16_MAX) return INT16_MAX;
    return static_cast<int16_t>(whole);
}

}  // namespace

// Each row is a view axis in world coordinates: view 3 gives u = x, v = z, w = -y. The rows have
// to be of unit length and at right angles, because ViewToWorld uses the transpose as the inverse.
const float StandardViews[10][3][3] = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
    {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
    {{s2, 0, s2}, {0.5f, s2, -0.5f}, {-0.5f, s2, 0.5f}},
    {{s3, 0, 0.5f}, {0.25f, s3, -q3}, {-q3, 0.5f, 0.75f}},
    {{s3, 0, -0.5f}, {-0.25f, s3, -q3}, {q3, 0.5f, 0.75f}},
    {{s2, s2, 0}, {-0.5f, 0.5f, s2}, {0.5f, -0.5f, s2}},
    {{s3, 0.5f, 0}, {-0.25f, q3, s3}, {q3, -0.75f, 0.5f}},
    {{s3, -0.5f, 0}, {0.25f, q3, s3}, {-q3, -0.75f, 0.5f}},
};

void WorldToView(float x, float y, float z, float& u, float& v) {
    u = static_cast<float>(Dot(View.rotation[0], x, y, z));
    v = static_cast<float>(Dot(View.rotation[1], x, y, z));
}

void WorldToView3(float x, float y, float z, float& u, float& v, float& w) {
    WorldToView(x, y, z, u, v);
    w = static_cast<float>(Dot(View.rotation[2], x, y, z));
}

void ViewToWorld(float u, float v, float w, float& x, float& y, float& z) {
    const double(&r)[3][3] = View.rotation;
    x = static_cast<float>(r[0][0] * u + r[1][0] * v + r[2][0] * w);
    y = static_cast<float>(r[0][1] * u + r[1][1] * v + r[2][1] * w);
    z = static_cast<float>(r[0][2] * u + r[1][2] * v + r[2][2] * w);
}

// Rounding to nearest takes a half to the even neighbour; the sign of a zero offset
// does not matter once the centre is added.
void ViewToPixel(float u, float v, int16_t& px, int16_t& py) {
    const ViewState& w = View;
    const int16_t(&centre)[3] = DrawingWindow.pixelCentre;
    // The offset is rounded before the centre is added, since an odd centre would turn halves the
    // other way: 2.5 gives 2 + 101 = 103, but 103.5 would round to 104.
    px = ToPixel(std::nearbyint((double(u) - w.viewCentre[0]) / w.scaleX) + centre[0]);
    py = ToPixel(centre[1] - std::nearbyint((double(v) - w.viewCentre[1]) / w.scaleY));
}

void WorldToPixel(float x, float y, float z, int16_t& px, int16_t& py) {
    float u, v;
    WorldToView(x, y, z, u, v);
    ViewToPixel(u, v, px, py);
}

void WorldToPixel3(float x, float y, float z, int16_t& px, int16_t& py, int16_t& pz) {
    float u, v, w;
    WorldToView3(x, y, z, u, v, w);
    ViewToPixel(u, v, px, py);
    pz = ToPixel(RoundHalfEven((double(w) - View.viewCentre[2]) / View.scaleZ) +
                 DrawingWindow.pixelCentre[2]);
}

void PixelToView(int16_t px, int16_t py, float& u, float& v) {
    const int16_t* centre = DrawingWindow.pixelCentre;
    // Undoes ViewToPixel except for its rounding: with scale 2 and view centre 0, u = 5 falls 2
    // pixels right of the centre, and that pixel gives back u = 4.
    u = static_cast<float>((px - centre[0]) * double(View.scaleX) + View.viewCentre[0]);
    v = static_cast<float>(View.viewCentre[1] - (py - centre[1]) * double(View.scaleY));
}

void PlaneToWorld(float a, float b, float c, float& x, float& y, float& z) {
    const double(&p)[3][3] = View.planeAxes;
    x = static_cast<float>(View.planeOrigin[0] + a * p[0][0] + b * p[1][0] + c * p[2][0]);
    y = static_cast<float>(View.planeOrigin[1] + a * p[0][1] + b * p[1][1] + c * p[2][1]);
    z = static_cast<float>(View.planeOrigin[2] + a * p[0][2] + b * p[1][2] + c * p[2][2]);
}

void WorldToPlane(float x, float y, float z, float& a, float& b, float& c) {
    double dx = double(x) - View.planeOrigin[0];
    double dy = double(y) - View.planeOrigin[1];
    double dz = double(z) - View.planeOrigin[2];
    a = static_cast<float>(Dot(View.planeAxes[0], dx, dy, dz));
    b = static_cast<float>(Dot(View.planeAxes[1], dx, dy, dz));
    c = static_cast<float>(Dot(View.planeAxes[2], dx, dy, dz));
}

void ProjectOntoPlane(float x, float y, float z, float& xp, float& yp, float& zp) {
    const double* n = View.planeAxes[2];
    // e is the signed height above the plane; going back by e along the unit normal drops the
    // point onto it. With normal (0, 0, 1) and origin 0, (3, 4, 5) gives (3, 4, 0).
    double e = AsSingle(Dot(n, double(x) - View.planeOrigin[0], double(y) - View.planeOrigin[1],
                            double(z) - View.planeOrigin[2]));
    xp = static_cast<float>(x - e * n[0]);
    yp = static_cast<float>(y - e * n[1]);
    zp = static_cast<float>(z - e * n[2]);
}

void PlaneToPixel(float a, float b, float c, int16_t& px, int16_t& py) {
    float x, y, z;
    PlaneToWorld(a, b, c, x, y, z);
    WorldToPixel(x, y, z, px, py);
}

void PixelToPlane(int16_t px, int16_t py, float& a, float& b, float& c) {
    const double height = c;
    float u, v, mx, my, mz;
    PixelToView(px, py, u, v);
    ViewToWorld(u, v, 0, mx, my, mz);
    const double* n = View.planeAxes[2];
    const double* r = View.rotation[2];
    const double l = n[0] * r[0] + n[1] * r[1] + n[2] * r[2];
    float x, y, z;
    // l is the cosine between the plane normal and the viewing axis. Near zero, dividing by it
    // would throw the point far away; 0.01 corresponds to about 89.4 degrees.
    if (std::fabs(l) > 0.01) {
        // The line of sight starts at m, where w = 0, and runs along r; t solves n . (m + t * r) =
        // planeDepth + height. planeDepth must equal n . planeOrigin, or the c computed at the end
        // would differ from the height passed in.
        double t = (View.planeDepth + height - Dot(n, mx, my, mz)) / l;
        x = static_cast<float>(mx + t * r[0]);
        y = static_cast<float>(my + t * r[1]);
        z = static_cast<float>(mz + t * r[2]);
    } else {  // the plane is seen nearly edge-on
        double e = Dot(r, double(mx) - View.planeOrigin[0], double(my) - View.planeOrigin[1],
                       double(mz) - View.planeOrigin[2]);
        ViewToWorld(u, v, static_cast<float>(e), x, y, z);
    }
    WorldToPlane(x, y, z, a, b, c);
}

bool LineThrough(double x1, double y1, double x2, double y2, double& A, double& B, double& C,
                 double& length) {
    A = y2 - y1;
    B = x2 - x1;
    length = 0;
    double squared = A * A + B * B;
    // Written as a negation so that NaN coordinates end up here along with coincident points.
    if (!(squared > 0)) {
        A = B = 0;
        return false;
    }
    length = std::sqrt(squared);
    A /= length;
    B /= length;
    // Puts (x1, y1) on the line. For (1, 0) and (4, 4), A = 0.8, B = 0.6 and C = -0.8, and (4, 4)
    // checks as 3.2 - 2.4 - 0.8 = 0.
    C = -x1 * A + y1 * B;
    return true;
}

bool LineThroughSingle(float x1, float y1, float x2, float y2, float& A, float& B, float& C,
                       float& length) {
    // c starts from C because LineThrough does not set it for coincident points; the caller's
    // value then comes back unchanged.
    double a, b, c = C, l;
    bool ok = LineThrough(x1, y1, x2, y2, a, b, c, l);
    A = static_cast<float>(a);
    B = static_cast<float>(b);
    C = static_cast<float>(c);
    length = static_cast<float>(l);
    return ok;
}

void FitView(float umin, float vmin, float umax, float vmax) {
    if (!std::isfinite(umin) || !std::isfinite(vmin) || !std::isfinite(umax) ||
        !std::isfinite(vmax))
        return;  // nothing sensible to fit
    // 7 pixels of margin in total; a window too small for it counts as one pixel.
    double sx = (double(umax) - umin) / std::max(1, DrawingWindow.windowWidth - 7);
    double sy = (double(vmax) - vmin) / std::max(1, DrawingWindow.windowHeight - 7);
    // The coarser scale wins, so the whole rectangle fits. With aspect 1, a 200 by 100 rectangle
    // in a 107 by 107 window gives sx = 2 and sy = 1, and both scales become 2.
    if (View.aspect * sy < sx) sy = sx / View.aspect;
    // A rectangle of no size would leave a scale of 0, by which ViewToPixel divides.
    if (sy == 0 || !std::isfinite(sy)) sy = 1;
    View.scaleY = static_cast<float>(sy);
    View.scaleX = static_cast<float>(sy * View.aspect);
    View.scaleZ = View.scaleX;
    View.viewCentre[0] = static_cast<float>((double(umin) + umax) / 2);
    View.viewCentre[1] = static_cast<float>((double(vmin) + vmax) / 2);
}
