// The two searches the Moon's events are found with: where a smooth quantity
// is least, and where it crosses zero.
#pragma once

#include <cmath>

namespace selvora {

/// Where f is least on [a, b], f having one minimum there, to within
/// `tolerancia` (golden-section search).
template <class F>
double MinimoEntre(F f, double a, double b, double tolerancia) {
    const double g = (std::sqrt(5.0) - 1) / 2;
    double c = b - g * (b - a), d = a + g * (b - a), fc = f(c), fd = f(d);
    while (b - a > tolerancia) {
        if (fc < fd) {
            b = d, d = c, fd = fc;
            c = b - g * (b - a), fc = f(c);
        } else {
            a = c, c = d, fc = fd;
            d = a + g * (b - a), fd = f(d);
        }
    }
    return (a + b) / 2;
}

/// The root of f between a and b, where f changes sign, to within
/// `tolerancia`: regula falsi with the Illinois step, which meets the root of
/// a smooth function in a handful of steps where halving takes twenty.
template <class F>
double RaizEntre(F f, double a, double b, double tolerancia) {
    double fa = f(a), fb = f(b);
    double c = (a + b) / 2;
    int lado = 0;
    for (int paso = 0; paso < 100 && b - a > tolerancia; ++paso) {
        const double anterior = c;
        c = fb == fa ? (a + b) / 2 : (a * fb - b * fa) / (fb - fa);
        const double fc = f(c);
        if (fc == 0 || std::abs(c - anterior) < tolerancia / 2) return c;
        if ((fc < 0) == (fa < 0)) {
            a = c, fa = fc;
            if (lado == -1) fb /= 2;
            lado = -1;
        } else {
            b = c, fb = fc;
            if (lado == 1) fa /= 2;
            lado = 1;
        }
    }
    return c;
}

}  // namespace selvora
