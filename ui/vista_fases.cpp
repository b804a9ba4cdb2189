#include "vista_fases.h"

#include <QCoreApplication>

#include "calc/phases/fase.h"
#include "calc/phases/hora_local.h"
#include "calc/program/eclipses_del_periodo.h"
#include "calc/program/traduccion.h"
#include "picture/control_luna.h"
#include "platform/registros_avx.h"
#include "ui/accesibilidad.h"
#include "ui/controles.h"

namespace selvora {

namespace {

constexpr const char* kMarca = "marcaEclipse";

// The dot beside a phase's name that says its row is an eclipse: a child of
// the name's label, so the name's text stays what it is.
QLabel* MarcaDeEclipse(QLabel* nombre) {
    if (auto* marca = nombre->findChild<QLabel*>(kMarca, Qt::FindDirectChildrenOnly)) return marca;
    auto* marca = new QLabel(QStringLiteral("\u25CF"), nombre);
    marca->setObjectName(kMarca);
    marca->setStyleSheet(QString("color: %1; background: transparent;").arg(kAmarillo.name()));
    marca->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    marca->setGeometry(nombre->rect().adjusted(0, 0, -2, 0));
    marca->setAttribute(Qt::WA_TransparentForMouseEvents);
    Decorativo(marca);
    return marca;
}

// The words of a row that is an eclipse; empty for one that is not.
std::string PalabrasDelEclipse(const ColumnaFase& columna, const std::optional<Ubicacion>& lugar) {
    if (!columna.local) return {};
    const std::optional<Eclipse> eclipse =
        EclipseDeLaFase(columna.fase, JulianoDeInstante(InstanteUniversal(*columna.local)));
    if (!eclipse) return {};
    std::string eclipseYLugar = NombreDeEclipse(*eclipse);
    if (const auto* luna = std::get_if<EclipseLuna>(&*eclipse); luna && lugar) {
        const std::string visible = TextoVisibilidad(*luna, *lugar);
        //: An eclipse and whether the place sees it: "Eclipse total de Luna, visible desde Madrid".
        eclipseYLugar = Completar(Traducir("Eclipses", "%1, %2"), {eclipseYLugar, visible});
    }
    //: A row of the phase table that is an eclipse: %1 the phase, %2 the eclipse.
    return Completar(Traducir("Eclipses", "%1 · %2"), {NombreDeFase(columna.fase), eclipseYLugar});
}

}  // namespace

void MostrarTabla(const ColumnaEtiquetas& nombres, const ColumnaEtiquetas& fechas,
                  const ColumnaEtiquetas& horas, const TablaFases& tabla,
                  const std::optional<Ubicacion>& lugar) {
    // The eclipse searches that follow run clean of what the toolkit left in the vector registers.
    LimpiarRegistrosAvx();
    for (size_t k = 0; k < tabla.size(); ++k) {
        const TextosColumna textos = Textos(tabla[k]);
        PonerTexto(nombres[k], QString::fromStdString(textos.nombre));
        PonerTexto(fechas[k], QString::fromStdString(textos.fecha));
        PonerTexto(horas[k], QString::fromStdString(textos.hora));
        const QString eclipse = QString::fromStdString(PalabrasDelEclipse(tabla[k], lugar));
        for (QLabel* celda : {nombres[k], fechas[k], horas[k]}) {
            celda->setToolTip(eclipse);
            celda->setAccessibleDescription(eclipse);
        }
        if (!eclipse.isEmpty())
            MarcaDeEclipse(nombres[k])->show();
        else if (auto* marca = nombres[k]->findChild<QLabel*>(kMarca, Qt::FindDirectChildrenOnly))
            marca->hide();
    }
}

void MostrarLuna(ControlLuna* sur, ControlLuna* norte, Hemisferio hemisferio, const Casilla& casilla,
                 const QString& titulo) {
    const bool esSur = hemisferio == Hemisferio::kSur;
    ControlLuna* visible = esSur ? sur : norte;
    visible->show();
    visible->BorrarFases();
    visible->MostrarCasilla(casilla);
    (esSur ? norte : sur)->hide();
    const std::vector<Casilla> casillas = visible->CasillasVisibles();
    const QString descripcion = casillas.empty()
                                    ? QCoreApplication::translate("VistaFases", "sin imagen")
                                    : QString::fromStdString(DescripcionCasilla(casillas.back()));
    visible->setAccessibleName(titulo + ": " + descripcion);
}

}  // namespace selvora
