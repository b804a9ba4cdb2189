#include "ventana_consulta.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <optional>

#include "calc/phases/hora_local.h"
#include "calc/phases/tabla_fases.h"
#include "calc/program/avisos.h"
#include "calc/program/fecha_consulta.h"
#include "calc/program/paises.h"
#include "calc/program/textos.h"
#include "picture/casilla_por_luz.h"
#include "picture/control_luna.h"
#include "platform/reloj.h"
#include "services/timezones/eleccion_horaria.h"
#include "ui/accesibilidad.h"
#include "ui/consejo_luna.h"
#include "ui/controles.h"
#include "ui/eleccion_guardada.h"
#include "ui/fuentes.h"
#include "ui/panel.h"
#include "ui/twips.h"
#include "ui/ventana_principal.h"
#include "ui/ventanas.h"
#include "ui/vista_fases.h"

namespace selvora {

namespace {

// Room for a date padded with zeros and blanks, and no more: an endless
// pasted text would only make every repaint of the box slower.
constexpr int kLargoMaximo = 100;

}  // namespace

VentanaConsulta::VentanaConsulta(Ventanas& ventanas, Servicios& servicios)
    : VentanaSinBorde(QSize(Px(6075), Px(4230)), Arte("fondo"), servicios.sonidos),
      ventanas_(ventanas),
      servicios_(servicios) {
    // It stands in for the main window but, being a place to work, does not
    // stay above the user's other windows.
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    setWindowTitle("Selvora");
    // Built from the bottom of the stack up: later controls lie above earlier ones.
    CrearPaneles();
    CrearTabla();
    CrearEntradas();
    CrearBotones();
    OrdenDeTabulacion({cajaFecha, selectorPais, cajaHuso, botonCalcular.zona, botonSalir.zona,
                       botonMinimizar.zona, botonMaximizar.zona, botonCerrar.zona});
    // As the eye goes: the table row by row, the date's Moon, the message
    // above the boxes, the boxes, the buttons beside them and the credit under
    // them, and the glyphs.
    OrdenDeLectura({tituloTabla_,        cabeceras_[0],   cabeceras_[1],
                    cabeceras_[2],       columnaFase[0],  columnaFecha[0],
                    columnaHora[0],      columnaFase[1],  columnaFecha[1],
                    columnaHora[1],      columnaFase[2],  columnaFecha[2],
                    columnaHora[2],      columnaFase[3],  columnaFecha[3],
                    columnaHora[3],      fechaConsultada, lunaSur,
                    lunaNorte,           lineaAviso,      rotuloFecha_,
                    cajaFecha,           rotuloPais_,     selectorPais,
                    rotuloHuso_,         cajaHuso,        botonCalcular.zona,
                    botonSalir.zona,     creditos_,       botonMinimizar.zona,
                    botonMaximizar.zona, botonCerrar.zona});
    Cargar();
}

void VentanaConsulta::CrearPaneles() {
    const Estilo panel{kNegro, kNegro, SansSerif(), true};
    Decorativo(CrearEtiqueta(this, Twips(120, 720, 4095, 1695), "", panel));
    Decorativo(CrearEtiqueta(this, Twips(120, 2640, 4095, 1095), "", panel));
}

void VentanaConsulta::CrearTabla() {
    const Estilo cabecera{kNegro, kVerde, SansSerif(), true, Qt::AlignHCenter};
    tituloTabla_ = CrearEtiqueta(this, Twips(240, 840, 3855, 255),
                                 QCoreApplication::translate("Panel", "Próximas cuatro fases"), cabecera);
    cabeceras_[0] = CrearEtiqueta(this, Twips(240, 1080, 1215, 255),
                                  QCoreApplication::translate("Panel", "Luna"), cabecera);
    cabeceras_[1] = CrearEtiqueta(this, Twips(1440, 1080, 1335, 255),
                                  QCoreApplication::translate("Panel", "Fecha"), cabecera);
    cabeceras_[2] = CrearEtiqueta(this, Twips(2760, 1080, 1335, 255),
                                  QCoreApplication::translate("Panel", "Hora"), cabecera);
    const Estilo celda{kNegro, kCian, SansSerif(), true};
    for (int k = 0; k < 4; ++k) {
        const int arriba = 1320 + 240 * k;
        columnaFase[k] = CrearEtiqueta(this, Twips(240, arriba, 1215, 255), "", celda);
        columnaFecha[k] = CrearEtiqueta(this, Twips(1440, arriba, 1335, 255), "", celda);
        columnaHora[k] = CrearEtiqueta(this, Twips(2760, arriba, 1335, 255), "", celda);
    }
    fechaConsultada = CrearEtiqueta(this, Twips(4440, 720, 1455, 255), "", cabecera);

    // Both controls share one place; the first result shows one and hides the other.
    lunaSur = new ControlLuna(Hemisferio::kSur, this);
    lunaSur->setGeometry(Twips(4440, 960, 1455, 1455));
    TomarRaton(lunaSur);
    lunaNorte = new ControlLuna(Hemisferio::kNorte, this);
    lunaNorte->setGeometry(Twips(4440, 960, 1455, 1455));
    TomarRaton(lunaNorte);
}

void VentanaConsulta::CrearEntradas() {
    rotuloFecha_ = CrearEtiqueta(this, Twips(240, 2925, 1935, 255),
                                 QCoreApplication::translate("VentanaConsulta", "Fecha (dd/mm/aaaa):"),
                                 {kNegro, kVerde, SansSerif()});
    cajaFecha = CrearCajaTexto(this, Twips(2160, 2880, 1215, 285), kCianClaro);
    Nombrar(cajaFecha, rotuloFecha_->text());
    cajaFecha->setMaxLength(kLargoMaximo);
    cajaFecha->setFont(SansSerif());
    TomarRaton(cajaFecha);

    rotuloPais_ = CrearEtiqueta(
        this, Twips(240, 3285, 1815, 255), QCoreApplication::translate("Panel", "Ajuste horario según"),
        {Qt::transparent, kVerdeClaro, Fuente("Arial", 8.25, true), false, Qt::AlignHCenter});
    selectorPais = CrearSelectorPais(this, Twips(2040, 3240, 1215, 315));
    Nombrar(selectorPais, rotuloPais_->text());
    TomarRaton(selectorPais);
    connect(selectorPais, &QComboBox::activated, this, &VentanaConsulta::SeleccionarPais);

    rotuloHuso_ = CrearEtiqueta(this, Twips(3270, 3285, 495, 255),
                                QCoreApplication::translate("Panel", "GMT"), {kNegro, kVerde, SansSerif()});
    // Wide enough for "+12"; it grows to the right, short of the panel's edge.
    cajaHuso = CrearCajaHuso(this, Twips(3675, 3240, 510, 315));
    husoPanel_.emplace(cajaHuso, servicios_.zonas);
    Nombrar(cajaHuso, rotuloHuso_->text());
    cajaHuso->setMaxLength(kLargoMaximo);
    TomarRaton(cajaHuso);

    cajaFecha->setFocus();

    creditos_ = CrearEtiqueta(
        this, Twips(840, 3840, 4455, 255),
        QCoreApplication::translate("VentanaConsulta", "Diseño y programación: el equipo de Selvora"),
        {kNegro, kVerdeClaro, SansSerif(false), true, Qt::AlignHCenter});

    // In the strip of the input panel above the date box, where the message
    // sits next to the boxes it is about.
    lineaAviso = CrearEtiqueta(this, Twips(240, 2655, 3855, 225), "", {kNegro, kAmarillo, SansSerif(false)});
    Aviso(lineaAviso);
    QuitarAviso();
    // Whatever the message said no longer holds once either box changes.
    connect(cajaFecha, &QLineEdit::textChanged, this, &VentanaConsulta::QuitarAviso);
    connect(cajaHuso, &QLineEdit::textChanged, this, &VentanaConsulta::QuitarAviso);
}

void VentanaConsulta::QuitarAviso() {
    // Until the first result the line says what to do, rather than stand empty.
    if (calculada_) {
        lineaAviso->hide();
    } else {
        PonerTexto(lineaAviso, QString::fromStdString(AvisoAntesDeCalcular()));
        lineaAviso->show();
    }
}

void VentanaConsulta::CrearBotones() {
    const QRect lugarCalcular = Twips(4560, 2640, 1380, 480), lugarSalir = Twips(4560, 3240, 1380, 480);
    const QPixmap calcular = Arte("boton_calcular"), salir = Arte("boton_salir");
    botonCalcular =
        AgregarBoton(QCoreApplication::translate("VentanaConsulta", "Calcular"), Twips(4560, 2640, 1335, 495),
                     lugarCalcular, "boton_calcular_luz", lugarCalcular, &calcular);
    botonSalir =
        AgregarBoton(QCoreApplication::translate("VentanaConsulta", "Salir"), Twips(4560, 3240, 1335, 495),
                     lugarSalir, "boton_salir_luz", lugarSalir, &salir);
    // Left to right, so each glyph's hot area lies above the lit picture of
    // the glyph to its left, which overlaps it by a pixel.
    botonMinimizar =
        AgregarBoton(QCoreApplication::translate("Panel", "Minimizar"), Twips(5040, 120, 270, 270),
                     Twips(4995, 75, 345, 345), "glifo_minimizar_luz");
    botonMaximizar =
        AgregarBoton(QCoreApplication::translate("Panel", "Maximizar"), Twips(5340, 120, 270, 270),
                     Twips(5310, 75, 345, 345), "glifo_maximizar_luz");
    botonCerrar = AgregarBoton(QCoreApplication::translate("Panel", "Cerrar"), Twips(5640, 120, 270, 270),
                               Twips(5610, 75, 345, 345), "glifo_cerrar_luz");

    AlPulsar(botonCalcular, [this] { Calcular(); });
    // Enter in the date or the offset box is a click on "Calcular", sound and all.
    connect(cajaFecha, &QLineEdit::returnPressed, botonCalcular.zona, &ZonaActiva::Click);
    connect(cajaHuso, &QLineEdit::returnPressed, botonCalcular.zona, &ZonaActiva::Click);
    AlPulsar(botonSalir, [this] { Salir(); });
    AlPulsar(botonMinimizar, [this] { Minimizar(); });
    // Clicks like its look-alike on the main window, and does nothing else.
    AlPulsar(botonMaximizar);
    AlPulsar(botonCerrar, [this] { close(); });
    // F1 opens the help as on the main window, whichever control has the focus.
    connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this,
            [this] { ventanas_.MostrarAyuda(); });
}

void VentanaConsulta::keyPressEvent(QKeyEvent* e) {
    // Esc, which no control here keeps, is a press of "Salir", sound and all,
    // as Enter is one of "Calcular". Not a shortcut: the open country list
    // takes its Esc first and only closes.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && !e->isAutoRepeat()) {
        emit botonSalir.zona->Click();
        return;
    }
    VentanaSinBorde::keyPressEvent(e);
}

void VentanaConsulta::Cargar() {
    Centrar(this);
    // A saved country that is not in the list, or no settings at all, leave
    // the first values: no country, offset kHusoSinPais, the northern hemisphere.
    const EleccionHoraria eleccion = EleccionGuardada(servicios_);
    husoPanel_->PonerHoraOficial(eleccion.horaOficial);
    if (ElegirPaisEnLista(selectorPais, eleccion.pais)) SeleccionarPais();
}

void VentanaConsulta::SeleccionarPais() {
    // The choice lasts while the window is open: nothing is saved, nothing recomputed.
    if (const auto hemisferio =
            husoPanel_->ElegirPais(PaisDelSelector(selectorPais), servicios_.reloj.AhoraUniversal()))
        hemisferio_ = *hemisferio;
}

void VentanaConsulta::Calcular() {
    // The date as it heads the picture: without the spaces around it.
    const QString escrita = cajaFecha->text().trimmed();
    if (escrita.isEmpty()) return Avisar(AvisoFechaVacia(), cajaFecha);

    // Nothing on the screen changes for a date or an offset that cannot be
    // read: the table, the picture and the date above it keep showing one
    // result that belongs together.
    const std::optional<Fecha> fecha = LeerFechaConsulta(cajaFecha->text().toStdString());
    const std::optional<Huso> huso = husoPanel_->Leer(servicios_.reloj.AhoraUniversal());
    if (!fecha && !huso) return Avisar(AvisoFechaYHusoIlegibles(), cajaFecha);
    if (!fecha) return Avisar(AvisoFechaIlegible(), cajaFecha);
    if (!huso) return Avisar(AvisoHusoIlegible(), cajaHuso);
    // An offset of years can carry the phases past the last year the
    // calendar knows; the search then has no answer to show.
    const TablaFases tabla = CalcularTablaFases(*fecha, *huso);
    for (const ColumnaFase& columna : tabla)
        if (!columna.local) return Avisar(AvisoFasesFueraDeAnios(), cajaHuso);
    calculada_ = true;
    QuitarAviso();

    PonerTexto(fechaConsultada, escrita);
    MostrarTabla(columnaFase, columnaFecha, columnaHora, tabla,
                 LugarGuardado(servicios_, kHusoSinPais).ubicacion);
    // The box shows the country's offset now; phases of another season are
    // at another, and the line says which.
    if (husoPanel_->EnZona()) {
        std::vector<int32_t> horas;
        for (const ColumnaFase& columna : tabla) horas.push_back(columna.local->segundosAlEste);
        const std::string linea = AvisoHusoDeLasFases(
            husoPanel_->PaisMostrado(), huso->SegundosEn(servicios_.reloj.AhoraUniversal()), horas);
        if (!linea.empty()) {
            lineaAviso->setText(QString::fromStdString(linea));
            Anunciar(lineaAviso);
        }
    }
    // The picture stands for the whole day: it and its numbers are those of
    // the day's local noon, half a day from either end.
    const double mediodia = JulianoDeHoraLocal(*fecha, std::chrono::hours(12), *huso);
    //: The Moon picture's name: %1 the date as typed.
    MostrarLuna(lunaSur, lunaNorte, hemisferio_, CasillaDelInstante(mediodia),
                QCoreApplication::translate("VentanaConsulta", "La Luna el %1").arg(escrita));
    PonerConsejoLuna(lunaSur, lunaNorte, mediodia);
    DescribirLuna(lunaSur, lunaNorte, mediodia);
}

void VentanaConsulta::Avisar(const std::string& texto, QLineEdit* caja) {
    lineaAviso->setText(QString::fromStdString(texto));
    Anunciar(lineaAviso);
    // Ready for the correction: the box in question has the focus, its text selected.
    caja->setFocus();
    caja->selectAll();
}

void VentanaConsulta::Salir() {
    ventanas_.Mostrar<VentanaPrincipal>(Sitio::DondeEstabaElPanel);
    close();
}

}  // namespace selvora

#include "moc_ventana_consulta.cpp"  // Qt's meta-object code, compiled here rather than apart
