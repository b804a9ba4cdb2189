#include "form2.h"

#include <optional>

#include "calc/textos.h"
#include "picture/control_luna.h"
#include "picture/twips.h"
#include "ui/accesibilidad.h"
#include "ui/controles.h"
#include "ui/fecha_consulta.h"
#include "ui/fuentes.h"
#include "ui/paises.h"
#include "ui/panel.h"
#include "ui/tabla_fases.h"
#include "ui/ventanas.h"
#include "ui/vista_fases.h"

namespace selvora {

namespace {

// Room for a date padded with zeros and blanks, and no more: an endless
// pasted text would only make every repaint of the box slower.
constexpr int kLargoMaximo = 100;

}  // namespace

Form2::Form2(Ventanas& ventanas, Servicios& servicios)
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
    OrdenDeTabulacion({Text1, Combo1, Text2, botonCalcular.zona, botonSalir.zona, botonMinimizar.zona,
                       botonMaximizar.zona, botonCerrar.zona});
    Cargar();
}

void Form2::CrearPaneles() {
    const Estilo panel{kNegro, kNegro, SansSerif(), true};
    Decorativo(CrearEtiqueta(this, Twips(120, 720, 4095, 1695), "", panel));         // Label25
    Decorativo(CrearEtiqueta(this, Twips(120, 2640, 4095, 1095), "Label2", panel));  // drawn black on black
}

void Form2::CrearTabla() {
    const Estilo cabecera{kNegro, kVerde, SansSerif(), true, Qt::AlignHCenter};
    CrearEtiqueta(this, Twips(240, 840, 3855, 255), "Próximas cuatro fases", cabecera);  // Label5
    CrearEtiqueta(this, Twips(240, 1080, 1215, 255), "Luna", cabecera);                  // Label24
    CrearEtiqueta(this, Twips(1440, 1080, 1335, 255), "Fecha", cabecera);                // Label7
    CrearEtiqueta(this, Twips(2760, 1080, 1335, 255), "Hora", cabecera);                 // Label6
    const Estilo celda{kNegro, kCian, SansSerif(), true};
    for (int k = 0; k < 4; ++k) {
        const int arriba = 1320 + 240 * k;
        tabla1[k] = CrearEtiqueta(this, Twips(240, arriba, 1215, 255), "", celda);
        tabla2[k] = CrearEtiqueta(this, Twips(1440, arriba, 1335, 255), "", celda);
        tabla3[k] = CrearEtiqueta(this, Twips(2760, arriba, 1335, 255), "", celda);
    }
    Label4 = CrearEtiqueta(this, Twips(4440, 720, 1455, 255), "", cabecera);

    // Both controls share one place; the first result shows one and hides the other.
    UserControl11 = new ControlLuna(Hemisferio::kSur, this);
    UserControl11->setGeometry(Twips(4440, 960, 1455, 1455));
    TomarRaton(UserControl11);
    UserControl21 = new ControlLuna(Hemisferio::kNorte, this);
    UserControl21->setGeometry(Twips(4440, 960, 1455, 1455));
    TomarRaton(UserControl21);
}

void Form2::CrearEntradas() {
    CrearEtiqueta(this, Twips(240, 2925, 1935, 255), "Fecha: (dd/mm/aaaa):", {kNegro, kVerde, SansSerif()});
    Text1 = CrearCajaTexto(this, Twips(2160, 2880, 1215, 285), kCianClaro);
    Nombrar(Text1, "Fecha: (dd/mm/aaaa):");
    Text1->setMaxLength(kLargoMaximo);
    Text1->setFont(SansSerif());
    TomarRaton(Text1);

    CrearEtiqueta(this, Twips(240, 3285, 1815, 255), "Ajuste horario según",
                  {Qt::transparent, kVerdeClaro, Fuente("Arial", 8.25, true), false, Qt::AlignHCenter});
    Combo1 = CrearSelectorPais(this, Twips(2040, 3240, 1215, 315));
    Nombrar(Combo1, "Ajuste horario según");
    TomarRaton(Combo1);
    connect(Combo1, &QComboBox::activated, this, &Form2::SeleccionarPais);

    CrearEtiqueta(this, Twips(3270, 3285, 495, 255), "GMT", {kNegro, kVerde, SansSerif()});  // Label9
    Text2 = CrearCajaHuso(this, Twips(3675, 3240, 375, 315));
    Nombrar(Text2, "GMT");
    Text2->setMaxLength(kLargoMaximo);
    TomarRaton(Text2);

    Text1->setFocus();

    CrearEtiqueta(this, Twips(840, 3840, 4455, 255), "Diseño y programación: el equipo de Selvora",
                  {kNegro, kVerdeClaro, SansSerif(false), true, Qt::AlignHCenter});  // Label8

    // In the strip of the input panel above the date box, where the message
    // sits next to the boxes it is about.
    Aviso = CrearEtiqueta(this, Twips(240, 2655, 3855, 225), "", {kNegro, kAmarillo, SansSerif(false)});
    Aviso->hide();
    // Whatever the message said no longer holds once either box changes.
    connect(Text1, &QLineEdit::textChanged, Aviso, &QLabel::hide);
    connect(Text2, &QLineEdit::textChanged, Aviso, &QLabel::hide);
}

void Form2::CrearBotones() {
    const QRect lugarCalcular = Twips(4560, 2640, 1380, 480), lugarSalir = Twips(4560, 3240, 1380, 480);
    const QPixmap calcular = Arte("boton_calcular"), salir = Arte("boton_salir");
    botonCalcular = AgregarBoton("Calcular", Twips(4560, 2640, 1335, 495), lugarCalcular, "boton_calcular_luz",
                                 lugarCalcular, &calcular);
    botonSalir =
        AgregarBoton("Salir", Twips(4560, 3240, 1335, 495), lugarSalir, "boton_salir_luz", lugarSalir, &salir);
    // Left to right, so each glyph's hot area lies above the lit picture of
    // the glyph to its left, which overlaps it by a pixel.
    botonMinimizar =
        AgregarBoton("Minimizar", Twips(5040, 120, 270, 270), Twips(4995, 75, 345, 345), "glifo_minimizar_luz");
    botonMaximizar =
        AgregarBoton("Maximizar", Twips(5340, 120, 270, 270), Twips(5310, 75, 345, 345), "glifo_maximizar_luz");
    botonCerrar =
        AgregarBoton("Cerrar", Twips(5640, 120, 270, 270), Twips(5610, 75, 345, 345), "glifo_cerrar_luz");

    AlPulsar(botonCalcular, [this] { Calcular(); });
    // Enter in the date or the offset box is a click on "Calcular", sound and all.
    connect(Text1, &QLineEdit::returnPressed, botonCalcular.zona, &ZonaActiva::Click);
    connect(Text2, &QLineEdit::returnPressed, botonCalcular.zona, &ZonaActiva::Click);
    AlPulsar(botonSalir, [this] { Salir(); });
    AlPulsar(botonMinimizar, [this] { Minimizar(); });
    // Clicks like its look-alike on the main window, and does nothing else.
    AlPulsar(botonMaximizar);
    AlPulsar(botonCerrar, [this] { close(); });
}

void Form2::Cargar() {
    Centrar(this);
    // A saved country that is not in the list, or no settings at all, leave
    // the design values: no country, offset "-3", the northern hemisphere.
    if (ElegirPaisGuardado(Combo1, servicios_.ajustes)) SeleccionarPais();
}

void Form2::SeleccionarPais() {
    // The choice lasts while the window is open: nothing is saved, nothing recomputed.
    const AjustePais ajuste = AjustarPais(Combo1->currentText().toStdString());
    if (ajuste.hemisferio) hemisferio_ = *ajuste.hemisferio;
    Text2->setText(QString::fromStdString(ajuste.husoTexto));
}

void Form2::Calcular() {
    // The date as it heads the picture: without the spaces around it.
    const QString escrita = Text1->text().trimmed();
    if (escrita.isEmpty()) return Avisar("Escriba una fecha: día/mes/año", Text1);

    // Nothing on the screen changes for a date or an offset that cannot be
    // read: the table, the picture and the date above it keep showing one
    // result that belongs together.
    const std::optional<Fecha> fecha = LeerFechaConsulta(Text1->text().toStdString());
    const std::optional<int16_t> huso = LeerHuso(Text2->text().toStdString());
    if (!fecha && !huso) return Avisar("No se entienden ni la fecha ni el ajuste GMT", Text1);
    if (!fecha) return Avisar("Fecha no entendida: día/mes/año de 101 a 9998", Text1);
    if (!huso) return Avisar("Ajuste GMT no entendido: horas enteras, como -3", Text2);
    // An offset of years can carry the phases past the last year the
    // calendar knows; the search then has no answer to show.
    const TablaFases tabla = CalcularTablaFases(*fecha, *huso);
    for (const ColumnaFase& columna : tabla)
        if (!columna.local) return Avisar("Con ese ajuste GMT las fases pasan del año 9999", Text2);
    Aviso->hide();

    PonerTexto(Label4, escrita);
    MostrarTabla(tabla1, tabla2, tabla3, tabla);
    MostrarLuna(UserControl11, UserControl21, hemisferio_, *fecha, *huso, "La Luna el " + escrita);
}

void Form2::Avisar(const QString& texto, QLineEdit* caja) {
    Aviso->setText(texto);
    Aviso->show();
    // Ready for the correction: the box in question has the focus, its text selected.
    caja->setFocus();
    caja->selectAll();
}

void Form2::Salir() {
    ventanas_.MostrarForm1();
    close();
}

}  // namespace selvora
