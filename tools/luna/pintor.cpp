#include "pintor.h"

#include <algorithm>
#include <cmath>

namespace selvora {
namespace {

constexpr int kNivelesLuz = 23;    // kLuzMinima … 255
constexpr int kNivelesOscuro = 8;  // 12 … kOscuroMaximo; with black, 32 levels in all

int NivelLuz(double valor) {
    const double paso = (255.0 - kLuzMinima) / (kNivelesLuz - 1);
    const int k = std::clamp(static_cast<int>(std::lround((valor - kLuzMinima) / paso)), 0, kNivelesLuz - 1);
    return static_cast<int>(std::lround(kLuzMinima + k * paso));
}

int NivelOscuro(double valor) {
    const double paso = (kOscuroMaximo - 12.0) / (kNivelesOscuro - 1);
    const int k = std::clamp(static_cast<int>(std::lround((valor - 12) / paso)), 0, kNivelesOscuro - 1);
    return static_cast<int>(std::lround(12 + k * paso));
}

}  // namespace

PintorLuna::PintorLuna(int lado, double diametro, int muestras)
    : lado_(lado),
      muestras_(muestras),
      cubiertas_(lado * lado, 0),
      enDisco_(lado * lado, false),
      radio_(diametro / 2) {
    const double centro = lado / 2.0, radio = diametro / 2.0;
    for (int fila = 0; fila < lado; ++fila) {
        for (int col = 0; col < lado; ++col) {
            const int pixel = fila * lado + col;
            const double dx = col + 0.5 - centro, dy = fila + 0.5 - centro;
            enDisco_[pixel] = dx * dx + dy * dy <= radio * radio;
            for (int i = 0; i < muestras; ++i) {
                for (int j = 0; j < muestras; ++j) {
                    const double x = (col + (j + 0.5) / muestras - centro) / radio;
                    const double y = -(fila + (i + 0.5) / muestras - centro) / radio;
                    const double r2 = x * x + y * y;
                    if (r2 >= 1) continue;
                    const Vec3 p{x, y, std::sqrt(1 - r2)};
                    puntos_.push_back({pixel, p, SueloLunar(p)});
                    ++cubiertas_[pixel];
                }
            }
            // A pixel of the outline whose samples all miss the sphere still
            // belongs to the disc: it takes the point nearest its centre.
            if (enDisco_[pixel] && cubiertas_[pixel] == 0) {
                const Vec3 p = Normalize({dx / radio, -dy / radio, 1e-3});
                puntos_.push_back({pixel, p, SueloLunar(p)});
                ++cubiertas_[pixel];
            }
        }
    }
}

QImage PintorLuna::Pintar(double angulo, bool derecha, bool conSol) const {
    const double a = angulo * M_PI / 180.0;
    const Vec3 sol{(derecha ? 1 : -1) * std::sin(a), 0, std::cos(a)};
    // Exposed like a photograph: the thinner the crescent, the longer the
    // exposure, so a young Moon is a bright sliver and not a grey one.
    const double exposicion = 228 * (1 + 0.8 * std::pow(angulo / 180, 3));
    std::vector<double> luz(lado_ * lado_, 0), sombra(lado_ * lado_, 0), maxima(lado_ * lado_, 0);
    std::vector<int> iluminadas(lado_ * lado_, 0);
    for (const Muestra& m : puntos_) {
        // Earthshine: the maria show faintly on the dark side too.
        sombra[m.pixel] += 13 + 13 * std::clamp((m.suelo.tono - 0.4) / 0.5, 0.0, 1.0);
        // Day or night follows the smooth sphere, so the lit share depends on the
        // phase angle alone; crater slopes only shade the day side.
        if (conSol && Dot(m.punto, sol) > 0) {
            // A slope tilted past the limb would show its back: it is seen flat.
            const Vec3 n = m.suelo.normal.z > 0.05 ? m.suelo.normal : m.punto;
            const double mu0 = std::max(0.0, Dot(n, sol));
            // Lommel-Seeliger: the full Moon looks flat, with no darkening at the limb.
            const double mu = std::max(0.02, Dot(n, Vec3{0, 0, 1}));
            const double valor = exposicion * m.suelo.albedo * 2 * mu0 / (mu0 + mu);
            luz[m.pixel] += valor;
            maxima[m.pixel] = std::max(maxima[m.pixel], valor);
            ++iluminadas[m.pixel];
        }
    }
    QImage imagen(lado_, lado_, QImage::Format_Grayscale8);
    imagen.fill(0);
    const double porPixel = muestras_ * muestras_;
    for (int pixel = 0; pixel < lado_ * lado_; ++pixel) {
        if (!enDisco_[pixel]) continue;
        const int cubiertas = cubiertas_[pixel];
        // Only a hint of smoothing at the limb: a pixel half off the sphere
        // keeps most of its light, so the outline has no dark specks.
        const double cobertura = 0.6 + 0.4 * std::min(1.0, cubiertas / porPixel);
        // A third of the pixel in daylight lights it, so the thinnest crescent
        // is an unbroken arc rather than a row of dots.
        const bool iluminado = 3 * iluminadas[pixel] >= cubiertas;
        // A lit pixel shows its lit samples only, and a pixel only partly in
        // daylight leans to its brightest: at the thinnest crescents the lit
        // pixels lie on the bright limb and must not be dimmed by the night
        // beside them, while whole pixels of day keep their mean.
        const double media = iluminado ? luz[pixel] / iluminadas[pixel] : 0;
        const double noche = 1.0 - double(iluminadas[pixel]) / cubiertas;
        const double dia = media + (maxima[pixel] - media) * noche;
        const int nivel =
            iluminado ? NivelLuz(dia * cobertura) : NivelOscuro(sombra[pixel] / cubiertas * cobertura);
        imagen.scanLine(pixel / lado_)[pixel % lado_] = static_cast<uchar>(nivel);
    }
    return imagen;
}

QImage PintorLuna::PintarHilo(bool derecha, double apertura) const {
    QImage imagen = Pintar(180, derecha, false);
    std::vector<double> albedo(lado_ * lado_, 0);
    for (const Muestra& m : puntos_) albedo[m.pixel] += m.suelo.albedo;
    const double centro = lado_ / 2.0, grosor = lado_ / 100.0;
    const double limite = std::cos(apertura * M_PI / 180);
    for (int pixel = 0; pixel < lado_ * lado_; ++pixel) {
        if (!enDisco_[pixel]) continue;
        const double dx = pixel % lado_ + 0.5 - centro, dy = pixel / lado_ + 0.5 - centro;
        const double r = std::hypot(dx, dy);
        if (r <= radio_ - grosor || (derecha ? dx : -dx) / r < limite) continue;
        imagen.scanLine(pixel / lado_)[pixel % lado_] =
            static_cast<uchar>(NivelLuz(250 * albedo[pixel] / cubiertas_[pixel]));
    }
    return imagen;
}

void PintorLuna::Contar(const QImage& imagen, int& iluminados, int& disco) {
    iluminados = disco = 0;
    for (int fila = 0; fila < imagen.height(); ++fila) {
        const uchar* linea = imagen.constScanLine(fila);
        for (int col = 0; col < imagen.width(); ++col) {
            if (linea[col] == 0) continue;
            ++disco;
            if (linea[col] > 51) ++iluminados;
        }
    }
}

}  // namespace selvora
