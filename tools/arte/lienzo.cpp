/*
 * Builds the shared pieces of the artwork pictures on a hashed value noise: lattice hashes are
 * smoothly interpolated and summed over octaves into the stone colour, which depends only on
 * window coordinates, so every picture and scale agrees. Beside it sit the transparent canvas, the
 * title-strip gradient, the glyph-button drawing and the file saving, which picks BMP or PNG and
 * an @2x name.
 */
#include "lienzo.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace selvora {
namespace {

// Hashes a lattice point repeatably; unsigned arithmetic wraps, so the multiplications' overflow
// is defined.
double Azar(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Keeps 24 bits and divides by their maximum, giving 0 to 1 inclusive.
    return ((h ^ (h >> 16)) & 0xffffff) / double(0xffffff);
}

// Blends the four surrounding lattice hashes, eased by t²(3−2t) so slopes flatten at lattice
// lines; x = 2.5 gives fx = 0.5.
double Ruido(double x, double y) {
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    auto suave = [](double t) { return t * t * (3 - 2 * t); };
    const double fx = suave(x - ix), fy = suave(y - iy);
    const double a = Azar(ix, iy) + (Azar(ix + 1, iy) - Azar(ix, iy)) * fx;
    const double b = Azar(ix, iy + 1) + (Azar(ix + 1, iy + 1) - Azar(ix, iy + 1)) * fx;
    return a + (b - a) * fy;
}

// Each octave has half the weight at 2.1 times the frequency; dividing by the total weight keeps
// the result in 0 to 1. octavas must be at least 1.
double Fractal(double x, double y, int octavas) {
    double suma = 0, peso = 0.5, total = 0;
    for (int i = 0; i < octavas; ++i) {
        suma += peso * Ruido(x, y);
        total += peso;
        peso *= 0.5;
        x *= 2.1;
        y *= 2.1;
    }
    return suma / total;
}

}  // namespace

QImage Lienzo(int ancho, int alto, int escala) {
    QImage imagen(ancho * escala, alto * escala, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::transparent);
    return imagen;
}

QColor Piedra(double x, double y) {
    // Broad mottling, a sandy grain, and a few faint veins where a ridged
    // noise peaks: weathered stone rather than a map.
    const double manchas = Fractal(x / 45, y / 45, 5);
    const double grano = Fractal(x / 2.5, y / 2.5, 2);
    const double arena = Azar(static_cast<int>(std::floor(x * 2)), static_cast<int>(std::floor(y * 2)));
    // Ridged: 1 where the fractal is 0.5, 0 at 0 or 1; only values above 0.93 darken, by up to 22%
    // at 1.
    const double vena = 1 - std::abs(2 * Fractal(x / 70 + 7, y / 38 + 3, 4) - 1);
    // With manchas, grano and arena all 0.5, luz is 0.95 and the red channel 214 becomes 203.
    double luz = 0.7 + 0.5 * manchas + 0.16 * (grano - 0.5) + 0.08 * (arena - 0.5);
    luz *= 1 - 0.22 * std::pow(std::clamp((vena - 0.93) / 0.07, 0.0, 1.0), 2);
    // luz can reach 1.32, so channels are clamped to 255.
    auto canal = [luz](double base) { return std::clamp(static_cast<int>(base * luz), 0, 255); };
    return QColor(canal(214), canal(168), canal(72));
}

QColor Franja(double y) {
    // t is 0 at y = 4 and 1 at y = 30; y = 17 gives t = 0.5 and colour (26, 20, 47).
    const double t = std::clamp((y - kFranjaArriba) / (kFranjaAbajo - kFranjaArriba), 0.0, 1.0);
    return QColor(static_cast<int>(34 - 16 * t), static_cast<int>(26 - 12 * t),
                  static_cast<int>(58 - 22 * t));
}

void PintarGlifo(QPainter& p, double x, double y, Glifo glifo, bool encendido) {
    const QRectF caja(x, y, kLadoGlifo, kLadoGlifo);
    // Restored at the end so the antialiasing, pen and brush set here do not leak to the caller.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient marco(caja.topLeft(), caja.bottomRight());
    marco.setColorAt(0, encendido ? QColor(255, 250, 150) : QColor(250, 220, 120));
    marco.setColorAt(1, encendido ? QColor(230, 190, 0) : QColor(150, 105, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(marco);
    p.drawRect(caja);
    const QRectF dentro = caja.adjusted(2, 2, -2, -2);
    QLinearGradient fondo(dentro.topLeft(), dentro.bottomLeft());
    fondo.setColorAt(0, encendido ? QColor(120, 190, 255) : QColor(20, 40, 150));
    fondo.setColorAt(1, encendido ? QColor(60, 140, 240) : QColor(5, 15, 90));
    p.setBrush(fondo);
    p.drawRect(dentro);
    QPen trazo(encendido ? QColor(255, 255, 255) : QColor(215, 220, 240), 1.6);
    trazo.setCapStyle(Qt::SquareCap);
    p.setPen(trazo);
    p.setBrush(Qt::NoBrush);
    // With kLadoGlifo 17, the 2-pixel frame and 3-pixel inset leave a 7-pixel glyph square.
    const QRectF g = dentro.adjusted(3, 3, -3, -3);
    switch (glifo) {
        case Glifo::kMinimizar:
            p.drawLine(QPointF(g.left(), g.bottom() - 0.5), QPointF(g.right(), g.bottom() - 0.5));
            break;
        case Glifo::kMaximizar:
            p.drawRect(g.adjusted(0, 0.5, 0, 0));
            p.drawLine(QPointF(g.left(), g.top() + 1.5), QPointF(g.right(), g.top() + 1.5));
            break;
        case Glifo::kCerrar:
            p.drawLine(g.topLeft(), g.bottomRight());
            p.drawLine(g.topRight(), g.bottomLeft());
            break;
    }
    p.restore();
}

bool Guardar(const QImage& imagen, const QString& carpeta, const QString& nombre, int escala,
             Guardado guardado) {
    // A folder that cannot be made shows up as the save failing below.
    QDir().mkpath(carpeta);
    const bool talCual = guardado == Guardado::kTalCual;
    const QString ruta = carpeta + "/" + nombre + (escala == 2 ? "@2x" : "") + (talCual ? ".bmp" : ".png");
    const bool guardada =
        talCual ? imagen.convertToFormat(QImage::Format_RGB32).save(ruta, "BMP") : imagen.save(ruta, "PNG");
    if (guardada) return true;
    std::fprintf(stderr, "no se pudo escribir %s\n", qPrintable(ruta));
    return false;
}

}  // namespace selvora
