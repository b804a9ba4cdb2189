// The picture of the Moon as the sky has it: every 9 days from 1900 to 2100,
// and at each new and every third full moon, the picture chosen for the
// instant is measured on its drawn pixels and held against PyEphem's lit
// fraction and side (tests/calc/datos, tools/iluminacion_verdadera.py).
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdio>
#include <map>

#include "picture/casilla.h"
#include "picture/casilla_por_luz.h"
#include "picture/catalogo.h"
#include "tests/calc/tabla_csv.h"

namespace selvora {
namespace {

struct Dibujada {
    double parte;  // percent of the disc drawn lit
    double luzX;   // mean x of the lit pixels, 0 to 100
};

// The lit share and side of a picture as drawn: the disc is every pixel that
// is not black, the lit part every pixel brighter than the night side.
Dibujada Medir(const std::string& archivo) {
    const QImage imagen(QString(SELVORA_ASSETS "/luna/%1.png").arg(QString::fromStdString(archivo)));
    int disco = 0, iluminados = 0;
    double sumaX = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) {
            const int g = qGray(imagen.pixel(x, y));
            if (g == 0) continue;
            ++disco;
            if (g > 51) {
                ++iluminados;
                sumaX += x + 0.5;
            }
        }
    return {100.0 * iluminados / disco, iluminados ? 100.0 * sumaX / iluminados / imagen.width() : 50.0};
}

std::string Archivo(const Casilla& casilla) {
    for (const Lamina& lamina : Catalogo())
        if (lamina.nombre == casilla.nombre && lamina.elemento == casilla.elemento) return lamina.archivo;
    ADD_FAILURE() << "no picture " << casilla.nombre << " " << casilla.elemento;
    return "nueva";
}

// The widest gap between the shares of two pictures lit from one side: no
// choice can come nearer the sky than half of it.
double MayorHueco() {
    double mayor = 0;
    for (const Lado lado : {Lado::kDerecha, Lado::kIzquierda}) {
        std::vector<int> partes;
        for (const Lamina& l : Catalogo())
            if (l.lado == lado || l.lado == Lado::kNinguno || l.lado == Lado::kTodo)
                partes.push_back(l.parte);
        std::sort(partes.begin(), partes.end());
        for (size_t i = 1; i < partes.size(); ++i) mayor = std::max(mayor, double(partes[i] - partes[i - 1]));
    }
    return mayor;
}

TEST(CasillaPorLuz, TheDrawnShareAndSideFollowTheSky) {
    const prueba::TablaCsv<6> tabla = prueba::LeerTablaCsv<6>(SELVORA_DATOS "/iluminacion_1900_2100.csv");
    ASSERT_EQ(static_cast<long>(tabla.filas.size()), tabla.declaradas);
    const double tope = MayorHueco() / 2 + 1;  // and a point for the drawing itself
    std::map<std::string, Dibujada> medidas;
    double peor = 0, peorJd = 0;
    int dentroDe5 = 0;
    for (const auto& fila : tabla.filas) {
        const double jd = fila[1], cielo = 100 * fila[3], elongacion = fila[5];
        const std::string archivo = Archivo(CasillaDelInstante(jd));
        auto [donde, nueva] = medidas.try_emplace(archivo);
        if (nueva) donde->second = Medir(archivo);
        const Dibujada& d = donde->second;
        const double error = std::abs(d.parte - cielo);
        EXPECT_LE(error, tope) << "JD " << jd << ": " << archivo;
        if (error > peor) peor = error, peorJd = jd;
        dentroDe5 += error <= 5;
        // The lit part on the side the Sun is: the right while the Moon
        // waxes (east of the Sun), in the northern set.
        if (cielo > 3 && cielo < 97) {
            EXPECT_EQ(d.luzX > 50, elongacion > 0) << "JD " << jd << ": " << archivo;
        }
    }
    std::printf(
        "drawn share against PyEphem, %zu instants: largest error %.2f points (JD %.4f), "
        "%d within 5 points; no picture is nearer than %.1f\n",
        tabla.filas.size(), peor, peorJd, dentroDe5, MayorHueco() / 2);
}

// The nearest picture, ties to the first of the catalogue: a new and a full
// Moon show their own pictures, not the arrays' copies of them.
TEST(CasillaPorLuz, NearestShareOnTheLitSide) {
    const struct {
        double fraccion;
        bool creciente;
        Casilla casilla;
    } casos[] = {
        {0.0, true, {"nueva", -1}},      {0.0, false, {"nueva", -1}},     {1.0, true, {"llena", -1}},
        {1.0, false, {"llena", -1}},     {0.50, true, {"creciente", -1}}, {0.50, false, {"menguante", -1}},
        {0.54, true, {"creciente", -1}}, {0.18, true, {"NC6", 3}},        {0.62, false, {"LLM8", 6}},
        {0.39, false, {"MN9", 0}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CasillaPorLuz(c.fraccion, c.creciente), c.casilla) << c.fraccion << " " << c.creciente;
}

}  // namespace
}  // namespace selvora
