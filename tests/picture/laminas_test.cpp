// The stored moon pictures, measured as a person would judge them: size, grey
// levels, the disc, how much of it is lit and from which side.
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace selvora {
namespace {

// Lit share of the disc, percent, for each array element of the northern set.
// The shares the pictures were drawn to: kSeries in picture/catalogo.h, written out again here.
const std::map<std::string, std::vector<int>> kPartes = {
    {"NC6", {0, 1, 6, 17, 32}},
    {"NC7", {0, 0, 3, 9, 19, 34}},
    {"NC8", {0, 0, 1, 3, 10, 19, 34}},
    {"NC9", {0, 0, 0, 3, 7, 13, 25, 37}},
    {"CLL6", {69, 82, 94, 99, 100}},
    {"CLL7", {64, 78, 89, 97, 100, 100}},
    {"CLL8", {64, 78, 89, 96, 100, 100, 100}},
    {"CLL9", {61, 74, 82, 94, 97, 100, 100, 100}},
    {"LLM6", {100, 100, 98, 91, 78}},
    {"LLM7", {100, 100, 99, 94, 86, 73}},
    {"LLM8", {100, 100, 99, 96, 91, 80, 66}},
    {"LLM9", {100, 100, 100, 98, 93, 84, 73, 66}},
    {"MN6", {31, 14, 4, 0, 0}},
    {"MN7", {37, 22, 10, 3, 0, 0}},
    {"MN8", {37, 22, 13, 5, 1, 0, 0}},
    {"MN9", {39, 27, 18, 10, 4, 1, 0, 0}},
};

// The days around a new moon that show the new-moon picture itself.
// From kSeries' nuevasAlPrincipio and nuevasAlFinal in picture/catalogo.h, as file names.
const std::set<std::string> kComoNueva = {"NC6_0", "NC7_0", "NC8_0", "NC8_1", "NC9_0",
                                          "NC9_1", "MN7_5", "MN8_6", "MN9_6", "MN9_7"};

struct Esperada {
    std::string archivo;
    int parte;
    int lado;  // +1 lit from the right, -1 from the left, 0 no side
};

std::vector<Esperada> Todas() {
    // The four single pictures: a dark disc, a half lit from either side, a full disc.
    std::vector<Esperada> todas = {
        {"nueva", 0, 0}, {"creciente", 50, 1}, {"llena", 100, 0}, {"menguante", 50, -1}};
    for (const auto& [serie, partes] : kPartes) {
        const int lado = serie.rfind("NC", 0) == 0 || serie.rfind("CLL", 0) == 0 ? 1 : -1;
        for (std::size_t i = 0; i < partes.size(); ++i)
            todas.push_back({serie + "_" + std::to_string(i), partes[i], partes[i] == 100 ? 0 : lado});
    }
    return todas;
}

QImage Cargar(const std::string& archivo, bool doble) {
    return QImage(
        QString(SELVORA_ASSETS "/luna/%1%2.png").arg(QString::fromStdString(archivo), doble ? "@2x" : ""));
}

struct Medida {
    int disco = 0, iluminados = 0, niveles = 0, fueraDelDisco = 0, huecos = 0;
    double centroX = 0, centroY = 0, luzX = 0, sombraX = 0;
};

Medida Medir(const QImage& imagen) {
    Medida m;
    const double escala = imagen.width() / 100.0, centro = imagen.width() / 2.0;
    QSet<int> niveles;
    double sumaLuzX = 0, sumaSombraX = 0;
    for (int y = 0; y < imagen.height(); ++y) {
        for (int x = 0; x < imagen.width(); ++x) {
            const int g = qGray(imagen.pixel(x, y));
            niveles.insert(g);
            const double r = std::hypot(x + 0.5 - centro, y + 0.5 - centro) / escala;
            if (g == 0) {
                if (r < 37.5) ++m.huecos;
                continue;
            }
            if (r > 39.5) ++m.fueraDelDisco;
            ++m.disco;
            m.centroX += x + 0.5;
            m.centroY += y + 0.5;
            if (g > 51) {
                ++m.iluminados;
                sumaLuzX += x + 0.5;
            } else {
                sumaSombraX += x + 0.5;
            }
        }
    }
    m.niveles = niveles.size();
    m.centroX = m.centroX / m.disco / escala;
    m.centroY = m.centroY / m.disco / escala;
    m.luzX = m.iluminados ? sumaLuzX / m.iluminados / escala : 50;
    m.sombraX = m.disco > m.iluminados ? sumaSombraX / (m.disco - m.iluminados) / escala : 50;
    return m;
}

TEST(Laminas, SizeLevelsAndDisc) {
    for (const Esperada& e : Todas()) {
        for (bool doble : {false, true}) {
            const QImage imagen = Cargar(e.archivo, doble);
            const int lado = doble ? 200 : 100;
            ASSERT_EQ(imagen.size(), QSize(lado, lado)) << e.archivo << (doble ? "@2x" : "");
            EXPECT_TRUE(imagen.isGrayscale()) << e.archivo;
            const Medida m = Medir(imagen);
            EXPECT_LE(m.niveles, 32) << e.archivo;
            EXPECT_EQ(m.fueraDelDisco, 0) << e.archivo << ": the sky is black";
            EXPECT_EQ(m.huecos, 0) << e.archivo << ": the night side stays faintly visible";
            const double diametro = 2 * std::sqrt(m.disco / M_PI) / (lado / 100.0);
            EXPECT_NEAR(diametro, 77, 1) << e.archivo;
            EXPECT_NEAR(m.centroX, 50, 0.5) << e.archivo;
            EXPECT_NEAR(m.centroY, 50, 0.5) << e.archivo;
        }
    }
}

TEST(Laminas, LitShareAndSide) {
    double peor[2] = {0, 0};
    std::string peorArchivo[2];
    for (const Esperada& e : Todas()) {
        if (kComoNueva.count(e.archivo)) continue;
        for (bool doble : {false, true}) {
            const Medida m = Medir(Cargar(e.archivo, doble));
            const double parte = 100.0 * m.iluminados / m.disco;
            EXPECT_NEAR(parte, e.parte, doble ? 1.0 : 0.6) << e.archivo << (doble ? "@2x" : "");
            if (std::abs(parte - e.parte) > peor[doble]) {
                peor[doble] = std::abs(parte - e.parte);
                peorArchivo[doble] = e.archivo;
            }
            if (e.parte == 0 && e.archivo != "nueva") {
                EXPECT_GT(m.iluminados, 4) << e.archivo << ": a hairline crescent";
                EXPECT_LT(parte, 0.5) << e.archivo;
            }
            // The smaller part, lit or dark, lies well over to its side.
            const double lado = e.parte <= 50 ? m.luzX - 50 : 50 - m.sombraX;
            if (e.lado != 0) {
                EXPECT_GT(e.lado * lado, 5) << e.archivo << ": lit side";
            }
        }
    }
    std::printf("largest share error: %.2f points (%s), @2x %.2f points (%s)\n", peor[0],
                peorArchivo[0].c_str(), peor[1], peorArchivo[1].c_str());
}

TEST(Laminas, DaysAroundNewMoonReuseTheNewMoonPicture) {
    for (bool doble : {false, true}) {
        const QImage nueva = Cargar("nueva", doble);
        EXPECT_EQ(Medir(nueva).iluminados, 0);
        for (const Esperada& e : Todas()) {
            const bool igual = Cargar(e.archivo, doble) == nueva;
            EXPECT_EQ(igual, e.archivo == "nueva" || kComoNueva.count(e.archivo) > 0) << e.archivo;
        }
    }
}

}  // namespace
}  // namespace selvora
