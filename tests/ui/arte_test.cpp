// The artwork the windows load in each language: an image button's own
// picture where its caption differs from Spanish's, Spanish's otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QString>
#include <string>

#include "services/idioma/traduccion_qt.h"
#include "ui/controles.h"

namespace selvora {
namespace {

// The rest of the suite expects Spanish: set back however a case ends.
struct IdiomaDeLaPrueba {
    explicit IdiomaDeLaPrueba(Idioma idioma) : elegido(ElegirIdioma(idioma)) {}
    ~IdiomaDeLaPrueba() { ElegirIdioma(Idioma::kEspanol); }
    const Idioma elegido;
};

QImage Pixeles(const QImage& imagen) {
    return imagen.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(Arte, ButtonsInTheProgramsLanguage) {
    const struct {
        Idioma idioma;
        const char* nombre;
        const char* propio;  // what the resource expected adds to the name: nothing for Spanish's
    } casos[] = {
        {Idioma::kEspanol, "boton_calcular_fase", ""},
        {Idioma::kEspanol, "boton_ayuda", ""},
        {Idioma::kEspanol, "boton_acerca", ""},
        {Idioma::kEspanol, "boton_calcular", ""},
        {Idioma::kEspanol, "boton_salir", ""},
        // Brazil and Portugal share "Ajuda" and "Sair", and "Calcular Fase..."
        // and "Calcular" with Spanish; Portugal's "Acerca de..." too.
        {Idioma::kPortuguesDeBrasil, "boton_calcular_fase", ""},
        {Idioma::kPortuguesDeBrasil, "boton_ayuda", ".pt"},
        {Idioma::kPortuguesDeBrasil, "boton_acerca", ".pt_BR"},
        {Idioma::kPortuguesDeBrasil, "boton_calcular", ""},
        {Idioma::kPortuguesDeBrasil, "boton_salir", ".pt"},
        {Idioma::kPortuguesDePortugal, "boton_calcular_fase", ""},
        {Idioma::kPortuguesDePortugal, "boton_ayuda", ".pt"},
        {Idioma::kPortuguesDePortugal, "boton_acerca", ""},
        {Idioma::kPortuguesDePortugal, "boton_calcular", ""},
        {Idioma::kPortuguesDePortugal, "boton_salir", ".pt"},
        {Idioma::kIngles, "boton_calcular_fase", ".en"},
        {Idioma::kIngles, "boton_ayuda", ".en"},
        {Idioma::kIngles, "boton_acerca", ".en"},
        {Idioma::kIngles, "boton_calcular", ".en"},
        {Idioma::kIngles, "boton_salir", ".en"},
        // Pictures without a caption are the same in every language.
        {Idioma::kIngles, "icono", ""},
        {Idioma::kPortuguesDeBrasil, "casilla_marca", ""},
        {Idioma::kPortuguesDePortugal, "flecha_lista", ""},
    };
    // Arte gives the picture the screen asks for; the suite's screen is 1x or 2x.
    const QString doble = qApp->devicePixelRatio() > 1.0 ? "@2x" : "";
    for (const auto& caso : casos) {
        const IdiomaDeLaPrueba idioma(caso.idioma);
        const std::string codigo(CodigoDeIdioma(caso.idioma));
        ASSERT_EQ(idioma.elegido, caso.idioma) << "no translation loaded for " << codigo;
        const QString nombre = caso.nombre;
        // The lit picture of a button follows the plain one.
        for (const QString luz : {"", "_luz"}) {
            if (!luz.isEmpty() && !nombre.startsWith("boton_")) continue;
            SCOPED_TRACE(codigo + " " + (nombre + luz).toStdString());
            // Loaded first: the artwork's resources are there once Arte has run.
            const QImage arte = Pixeles(Arte(nombre + luz).toImage());
            const QImage simple = Pixeles(ArteEnPixeles(nombre + luz).toImage());
            const QImage dos = Pixeles(ArteEnPixeles(nombre + luz + "@2x").toImage());
            const QString archivo = ":/arte/" + nombre + luz + caso.propio;
            ASSERT_FALSE(QImage(archivo + ".png").isNull()) << archivo.toStdString();
            EXPECT_TRUE(arte == Pixeles(QImage(archivo + doble + ".png")));
            EXPECT_TRUE(simple == Pixeles(QImage(archivo + ".png")));
            EXPECT_TRUE(dos == Pixeles(QImage(archivo + "@2x.png")));
            // A language's own picture is not Spanish's under another name.
            const QString espanol = ":/arte/" + nombre + luz;
            if (*caso.propio != '\0') {
                EXPECT_FALSE(simple == Pixeles(QImage(espanol + ".png")));
                EXPECT_FALSE(dos == Pixeles(QImage(espanol + "@2x.png")));
            }
        }
    }
    EXPECT_EQ(IdiomaDelPrograma(), Idioma::kEspanol);
}

}  // namespace
}  // namespace selvora
