// Just enough 3-vector arithmetic for lighting a sphere.
#pragma once

#include <cmath>

namespace selvora {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(double k, Vec3 a) {
    return {k * a.x, k * a.y, k * a.z};
}
inline double Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Vec3 Normalize(Vec3 a) {
    return (1.0 / std::sqrt(Dot(a, a))) * a;
}

/// The point of the unit sphere at selenographic latitude and longitude
/// (degrees, east positive), seen from Earth with north up and east to the
/// right: x right, y up, z towards the viewer.
inline Vec3 PuntoSelenografico(double latitud, double longitud) {
    const double la = latitud * M_PI / 180.0, lo = longitud * M_PI / 180.0;
    return {std::cos(la) * std::sin(lo), std::sin(la), std::cos(la) * std::cos(lo)};
}

}  // namespace selvora
