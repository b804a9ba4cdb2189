/*
 * Shows today's Moon at the user's place in a top-level window that builds its labels once and
 * then lets a one-second timer call Refrescar. Refrescar redoes each part only when its input
 * moved: the place line and the day's three events when the date, the clock or the place change,
 * the eclipse line once the shown eclipse's maximum is past, and the picture, light, age and next
 * phase once a minute. A place typed, picked or reported by the desktop goes through
 * TomarUbicacion, which only saves it and tells Ventanas. The window's own copy of country, place
 * and clock is read again in TomarLugar, which resets the remembered state so the next Refrescar
 * redoes everything.
 */
#include "ui/ventana_luna_hoy.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "calc/moon/luz_y_edad.h"
#include "calc/phases/fase.h"
#include "calc/phases/hora_local.h"
#include "calc/phases/tabla_fases.h"
#include "calc/program/avisos.h"
#include "calc/program/eclipses_del_periodo.h"
#include "calc/program/luna_hoy.h"
#include "calc/program/sucesos_del_dia.h"
#include "calc/program/traduccion.h"
#include "picture/casilla_por_luz.h"
#include "picture/control_luna.h"
#include "platform/registros_avx.h"
#include "platform/reloj.h"
#include "platform/timer_segundos.h"
#include "platform/ubicacion_escritorio.h"
#include "services/lugares/lugar_escrito.h"
#include "ui/accesibilidad.h"
#include "ui/controles.h"
#include "ui/eleccion_guardada.h"
#include "ui/fuentes.h"
#include "ui/panel.h"
#include "ui/ventana_principal.h"
#include "ui/ventanas.h"
#include "ui/vista_fases.h"

namespace selvora {

namespace {

// Every std::string put in a label goes through here; QString::fromStdString reads it as UTF-8.
QString Texto(const std::string& texto) {
    return QString::fromStdString(texto);
}

// The same translation, under the main window's context, serves as both the window title and the
// picture's caption in MostrarLuna.
QString Titulo() {
    return QCoreApplication::translate("VentanaPrincipal", "La Luna hoy");
}

}  // namespace

// A parentless widget with Qt::Window is its own top-level window. The order matters: controls
// must exist before TomarLugar fills the selector and writes the labels.
VentanaLunaHoy::VentanaLunaHoy(Ventanas& ventanas, Servicios& servicios)
    : QWidget(nullptr, Qt::Window), ventanas_(ventanas), servicios_(servicios) {
    // Any close, whether by the button or by Esc, deletes the object.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Titulo());
    CrearControles();
    // Esc closes it, as any window of its kind.
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
    TomarLugar();
    // Created after TomarLugar's own Refrescar, so the window is already filled before the first
    // tick.
    segundero_ = new TimerDeSegundos(this, servicios_.reloj, [this] { Refrescar(); });
}

void VentanaLunaHoy::CrearControles() {
    // The program's look: green and cyan on black, yellow where the focus is.
    setStyleSheet(
        QString("QWidget#lunaHoy, QLabel { background-color: %1; color: %2; }"
                "QLabel#valor { color: %3; }"
                "QComboBox { background-color: %1; color: %3; border: 1px solid %4; padding: 1px 3px; }"
                "QComboBox:focus { border: 1px solid %5; }"
                "QComboBox QAbstractItemView { background-color: %1; color: %3; "
                "selection-background-color: %6; selection-color: %7; }"
                "QPushButton { background-color: %1; color: %2; border: 1px solid %2; padding: 3px 14px; }"
                "QPushButton:focus { border: 1px solid %5; color: %5; }"
                "QPushButton:pressed { background-color: %8; }")
            .arg(kNegro.name(), kVerde.name(), kCian.name(), kGris.name(), kAmarillo.name(), kAzul.name(),
                 kBlanco.name(), QColor(0, 64, 0).name()));
    // The name matches the "QWidget#lunaHoy" selector, so the black background applies to this
    // window itself rather than to every child widget.
    setObjectName("lunaHoy");
    setFont(SansSerif(false));

    // Labels made with valor true get the object name "valor", which the style sheet colours cyan;
    // the others stay green.
    const auto etiqueta = [this](bool valor) {
        auto* l = new QLabel(this);
        if (valor) l->setObjectName("valor");
        l->setWordWrap(true);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        TextoVariable(l);
        return l;
    };
    lunaSur = new ControlLuna(Hemisferio::kSur, this);
    lunaNorte = new ControlLuna(Hemisferio::kNorte, this);
    // Fixed at their size hint so the layout never stretches the picture when wrapped lines widen
    // the window.
    lunaSur->setFixedSize(lunaSur->sizeHint());
    lunaNorte->setFixedSize(lunaNorte->sizeHint());
    lineaLugar = etiqueta(false);
    lineaLugar->setFont(SansSerif(true));
    lineaLuz = etiqueta(true);
    for (QLabel*& linea : lineaSuceso) linea = etiqueta(true);
    lineaProxima = etiqueta(true);
    lineaFaltan = etiqueta(true);
    lineaEclipse = etiqueta(true);

    auto* rotuloLugar = new QLabel(QCoreApplication::translate("LunaHoy", "&Lugar:"), this);
    rotuloLugar->setFont(SansSerif(true));
    selectorLugar = new QComboBox(this);
    // Editable with NoInsert, so typed text never becomes a list item; ElegirLugar reads the text
    // itself.
    selectorLugar->setEditable(true);
    selectorLugar->setInsertPolicy(QComboBox::NoInsert);
    selectorLugar->setView(new QListView(selectorLugar));
    selectorLugar->setMaxVisibleItems(15);
    selectorLugar->setMinimumContentsLength(16);
    selectorLugar->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    selectorLugar->lineEdit()->setPlaceholderText(
        QCoreApplication::translate("LunaHoy", "Ciudad, capital o coordenadas"));
    rotuloLugar->setBuddy(selectorLugar);
    selectorLugar->setAccessibleName(QCoreApplication::translate("LunaHoy", "Lugar"));
    selectorLugar->setToolTip(QCoreApplication::translate(
        "LunaHoy", "Una ciudad de la lista, una capital o coordenadas como -34,6 -58,4 o 34°36'S 58°23'O"));
    // A pick from the list and Return in the edit line both lead to ElegirLugar.
    connect(selectorLugar, &QComboBox::activated, this, &VentanaLunaHoy::ElegirLugar);
    connect(selectorLugar->lineEdit(), &QLineEdit::returnPressed, this, &VentanaLunaHoy::ElegirLugar);

    botonUbicacion =
        new QPushButton(QCoreApplication::translate("LunaHoy", "&Usar la ubicación del escritorio"), this);
    botonUbicacion->setAutoDefault(false);
    connect(botonUbicacion, &QPushButton::clicked, this, &VentanaLunaHoy::UsarUbicacionDelEscritorio);
    // The desktop's answer comes later as a signal; each answer, Hallada or Fallida, re-enables
    // the button that UsarUbicacionDelEscritorio disabled.
    ubicacionEscritorio_ = new UbicacionDelEscritorio(this);
    connect(ubicacionEscritorio_, &UbicacionDelEscritorio::Hallada, this,
            [this](double latitud, double longitud) {
                botonUbicacion->setEnabled(true);
                // The raw coordinates go through LugarCercano with the desktop's city list before
                // being taken as the place.
                TomarUbicacion(LugarCercano({latitud, longitud}, &servicios_.ciudades));
            });
    // kSinServicio and kDenegada have their own messages; any other failure gets the general one.
    connect(ubicacionEscritorio_, &UbicacionDelEscritorio::Fallida, this, [this](FalloUbicacion fallo) {
        botonUbicacion->setEnabled(true);
        Avisar(
            fallo == FalloUbicacion::kSinServicio
                ? Traducir("LunaHoy",
                           "El escritorio no tiene un servicio de ubicación: elija el lugar en la lista")
            : fallo == FalloUbicacion::kDenegada
                ? Traducir("LunaHoy", "El escritorio no dio permiso para conocer la ubicación")
                : Traducir("LunaHoy", "El escritorio no supo decir dónde está: elija el lugar en la lista"));
    });

    lineaAviso = new QLabel(this);
    lineaAviso->setWordWrap(true);
    lineaAviso->setStyleSheet(QString("color: %1;").arg(kAmarillo.name()));
    Aviso(lineaAviso);
    // Hidden until Avisar gives it something to say.
    lineaAviso->hide();

    botonCerrar = new QPushButton(QCoreApplication::translate("LunaHoy", "&Cerrar"), this);
    botonCerrar->setAutoDefault(false);
    connect(botonCerrar, &QPushButton::clicked, this, &QWidget::close);

    // The picture on the left, its words beside it; the day's events, the
    // next phase and the place below.
    auto* luna = new QGridLayout;
    // Both pictures share cell 0,0 of the grid; MostrarLuna receives both together with the
    // hemisphere.
    luna->addWidget(lunaSur, 0, 0);
    luna->addWidget(lunaNorte, 0, 0);
    auto* cabecera = new QVBoxLayout;
    cabecera->addWidget(lineaLugar);
    cabecera->addWidget(lineaLuz);
    cabecera->addStretch();
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(luna);
    arriba->addSpacing(10);
    arriba->addLayout(cabecera, 1);

    auto* lugar = new QHBoxLayout;
    lugar->addWidget(rotuloLugar);
    lugar->addWidget(selectorLugar, 1);

    auto* desdeElEscritorio = new QHBoxLayout;
    desdeElEscritorio->addWidget(botonUbicacion);
    desdeElEscritorio->addStretch();

    auto* abajo = new QHBoxLayout;
    abajo->addStretch();
    abajo->addWidget(botonCerrar);

    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(14, 14, 14, 12);
    todo->setSpacing(6);
    todo->addLayout(arriba);
    todo->addSpacing(6);
    for (QLabel* linea : lineaSuceso) todo->addWidget(linea);
    todo->addSpacing(6);
    todo->addWidget(lineaProxima);
    todo->addWidget(lineaFaltan);
    todo->addWidget(lineaEclipse);
    todo->addSpacing(8);
    todo->addLayout(lugar);
    todo->addLayout(desdeElEscritorio);
    todo->addWidget(lineaAviso);
    todo->addSpacing(4);
    todo->addLayout(abajo);

    OrdenDeLectura({lineaLugar, lunaSur, lunaNorte, lineaLuz, lineaSuceso[0], lineaSuceso[1], lineaSuceso[2],
                    lineaProxima, lineaFaltan, lineaEclipse, rotuloLugar, selectorLugar, lineaAviso,
                    botonUbicacion, botonCerrar});
    // Only the selector and the two buttons are chained for Tab; the labels are listed for screen
    // readers alone.
    setTabOrder(selectorLugar, botonUbicacion);
    setTabOrder(botonUbicacion, botonCerrar);
    selectorLugar->setFocus();
    // Narrow enough to stand beside the panel on a small screen; the lines
    // wrap, and the window is as tall as they need at that width.
    for (QWidget* control : findChildren<QWidget*>()) control->ensurePolished();
    ensurePolished();
    layout()->activate();
    const int ancho = std::max(minimumSizeHint().width(), 300);
    resize(ancho, std::max(layout()->totalHeightForWidth(ancho), minimumSizeHint().height()));
}

// kHusoSinPais is what LugarGuardado is given as the offset to use when no country is saved.
void VentanaLunaHoy::TomarLugar() {
    // The place of one's own when one is saved, else the country's capital.
    const LugarElegido lugar = LugarGuardado(servicios_, kHusoSinPais);
    pais_ = lugar.pais;
    husoGuardado_ = lugar.huso;
    ubicacion_ = lugar.ubicacion;
    LlenarSelector();
    // Cleared so the next Refrescar redoes every part even when the date, clock and place compare
    // equal to what was shown.
    mostrado_.reset();
    minutoMostrado_.reset();
    Refrescar();
}

// Without a country the list stays empty, but the current place's name is still written into the
// edit line.
void VentanaLunaHoy::LlenarSelector() {
    // The capital first, then the country's cities of the desktop's list.
    selectorLugar->clear();
    if (pais_) {
        selectorLugar->addItem(Texto(CapitalMostrada(pais_->capital)));
        // MatchFixedString compares without case, so a city spelt like the capital or like an
        // earlier city is not listed twice.
        if (const auto ciudades = servicios_.ciudades.DelPais(pais_->iso))
            for (const Ciudad& ciudad : *ciudades)
                if (selectorLugar->findText(Texto(ciudad.nombre), Qt::MatchFixedString) < 0)
                    selectorLugar->addItem(Texto(ciudad.nombre));
    }
    // A place not in the list, such as typed coordinates, gives index -1, which leaves no item
    // selected; setEditText still shows its name.
    const QString actual = ubicacion_ ? Texto(ubicacion_->nombre) : QString();
    const int indice = selectorLugar->findText(actual, Qt::MatchFixedString);
    selectorLugar->setCurrentIndex(indice);
    selectorLugar->setEditText(actual);
    // Selected, so that a place typed replaces it.
    selectorLugar->lineEdit()->selectAll();
}

void VentanaLunaHoy::ElegirLugar() {
    // Trimmed first, so text of spaces alone counts as empty and gets the "Escriba un lugar"
    // message.
    const std::string escrito = selectorLugar->currentText().trimmed().toStdString();
    // Recognition is given the current country and the city list; sinLista tells whether it lacked
    // that list, which picks the second of the three messages.
    const LugarEscrito reconocido = ReconocerLugar(escrito, pais_, &servicios_.ciudades);
    if (!reconocido.ubicacion) {
        // Nothing is saved: the last good place stays, and the line says why.
        Avisar(escrito.empty()
                   ? Traducir("LunaHoy",
                              "Escriba un lugar: una ciudad, una capital o coordenadas como -34,6 -58,4")
               : reconocido.sinLista
                   ? Completar(Traducir("LunaHoy",
                                        "Lugar desconocido: %1. Sin la lista de ciudades del escritorio, "
                                        "escriba una capital o coordenadas como -34,6 -58,4"),
                               {Citado(escrito)})
                   : Completar(Traducir("LunaHoy",
                                        "Lugar desconocido: %1. Escriba una ciudad de la lista, una capital "
                                        "o coordenadas como -34,6 -58,4"),
                               {Citado(escrito)}));
        return;
    }
    TomarUbicacion(*reconocido.ubicacion);
}

// Disabled so no second request starts before the desktop answers; an old warning no longer
// applies.
void VentanaLunaHoy::UsarUbicacionDelEscritorio() {
    botonUbicacion->setEnabled(false);
    lineaAviso->hide();
    ubicacionEscritorio_->Pedir();
}

// Only saves the place and notifies Ventanas; this window's fields are not touched here.
void VentanaLunaHoy::TomarUbicacion(const Ubicacion& ubicacion) {
    lineaAviso->hide();
    // The country's capital is no place of one's own: it follows the country.
    const bool capital = pais_ && ubicacion.coordenadas == pais_->capital.lugar;
    GuardarUbicacion(servicios_.ajustes, capital ? std::nullopt : std::optional(ubicacion));
    ventanas_.LugarCambiado();
}

void VentanaLunaHoy::MostrarProximoEclipse(double juliano, const Huso& huso) {
    // A search over the coming lunations: once a day, and once an eclipse is past.
    LimpiarRegistrosAvx();
    const std::optional<Eclipse> eclipse = ProximoEclipse(juliano);
    const std::optional<HoraLocal> local = eclipse ? HoraLocalDe(MaximoDe(*eclipse), huso) : std::nullopt;
    // With no eclipse, or none with a local time on this clock, INFINITY keeps the check in
    // Refrescar false until a change of day, clock or place sets eclipseMostrado_ back to 0.
    if (!eclipse || !local) {
        eclipseMostrado_ = INFINITY;
        PonerTexto(lineaEclipse, {});
        return;
    }
    // The search runs again only once this maximum's Julian day is past.
    eclipseMostrado_ = MaximoDe(*eclipse);
    const std::string nombre = NombreDeEclipse(*eclipse), fecha = TextoFecha(*local),
                      hora = HoraDeReloj(*local);
    //: %1 the eclipse's kind ("Eclipse total de Luna"), %2 its date, %3 its time.
    std::string texto =
        Completar(Traducir("LunaHoy", "Próximo eclipse: %1, el %2 a las %3"), {nombre, fecha, hora});
    // Visibility is added only for a lunar eclipse and only when a place is known; otherwise the
    // three-part text stays.
    if (const auto* luna = std::get_if<EclipseLuna>(&*eclipse); luna && ubicacion_) {
        const std::string visible = TextoVisibilidad(*luna, *ubicacion_);
        //: %1 the eclipse's kind ("Eclipse total de Luna"), %2 its date, %3 its time, %4 whether the place
        //: sees it.
        texto = Completar(Traducir("LunaHoy", "Próximo eclipse: %1, el %2 a las %3, %4"),
                          {nombre, fecha, hora, visible});
    }
    PonerTexto(lineaEclipse, Texto(texto));
    AjustarAlto();
}

// The yellow line gets the text, is announced to assistive technology, and the window grows if the
// text wraps.
void VentanaLunaHoy::Avisar(const std::string& linea) {
    PonerTexto(lineaAviso, Texto(linea));
    Anunciar(lineaAviso);
    AjustarAlto();
}

// The window only ever grows here. At a width of 300 with a needed height of 420 and a current
// height of 380 it becomes 420; a needed height of 350 leaves it at 380.
void VentanaLunaHoy::AjustarAlto() {
    // Wrapped lines grow downwards: the window takes the height they need at
    // its width, which a window's minimum size alone does not follow.
    layout()->activate();
    const int alto = layout()->totalHeightForWidth(width());
    if (alto > height()) resize(width(), alto);
}

void VentanaLunaHoy::Refrescar() {
    using namespace std::chrono;
    const sys_seconds ahora = servicios_.reloj.AhoraUniversal();
    // The main window's clock while it is open (it may show an offset typed
    // there), else the one saved.
    const VentanaPrincipal* panel = ventanas_.Cargada<VentanaPrincipal>();
    // Ventanas is asked for a loaded main window; only when none is loaded does the saved clock
    // apply.
    const Huso huso = panel ? panel->HusoActual() : husoGuardado_;
    // The country's own calendar day, not the computer's.
    const Fecha fecha{floor<days>(ahora + seconds(huso.SegundosEn(ahora)))};

    const Mostrado ahoraMostrado{fecha, huso, ubicacion_};
    // Any change of date, clock or place redoes the place line and the day's events.
    if (mostrado_ != ahoraMostrado) {
        mostrado_ = ahoraMostrado;
        const std::string dia = TextoFecha(fecha);
        PonerTexto(
            lineaLugar,
            Texto(ubicacion_ ? Completar(Traducir("LunaHoy", "%1 en %2"), {dia, ubicacion_->nombre}) : dia));
        if (ubicacion_) {
            const std::vector<std::string> frases =
                FrasesDelDia(SucesosDelDia(ubicacion_->coordenadas, fecha, huso), huso);
            // The first three phrases from FrasesDelDia fill rise, transit and set in that order.
            for (size_t i = 0; i < lineaSuceso.size(); ++i) PonerTexto(lineaSuceso[i], Texto(frases[i]));
        } else {
            PonerTexto(lineaSuceso[0],
                       Texto(Traducir("LunaHoy", "Elija un lugar para ver la salida y la puesta")));
            PonerTexto(lineaSuceso[1], {});
            PonerTexto(lineaSuceso[2], {});
        }
        // Without a place one line says so; no blank lines stand below it.
        for (QLabel* linea : lineaSuceso) linea->setVisible(!linea->text().isEmpty());
        AjustarAlto();
        // Both resets force the eclipse line and the minute's parts to be redone in this same call
        // with the new day, clock or place.
        minutoMostrado_.reset();
        eclipseMostrado_ = 0;
    }
    if (JulianoDeInstante(ahora) > eclipseMostrado_) MostrarProximoEclipse(JulianoDeInstante(ahora), huso);

    const auto minuto = floor<minutes>(ahora);
    // Within the same minute nothing below changes, so the tick ends here.
    if (minutoMostrado_ == minuto) return;
    minutoMostrado_ = minuto;
    // The picture, its light and age, and the time left move by the minute.
    const double juliano = JulianoDeInstante(ahora);
    // Latitude below zero means south, so a place exactly on the equator counts as north. Without
    // a place the country's hemisphere is used, and without a country the north.
    const Hemisferio hemisferio =
        ubicacion_ ? (ubicacion_->coordenadas.latitud < 0 ? Hemisferio::kSur : Hemisferio::kNorte)
        : pais_    ? pais_->hemisferio
                   : Hemisferio::kNorte;
    MostrarLuna(lunaSur, lunaNorte, hemisferio, CasillaDelInstante(juliano), Titulo());
    PonerTexto(lineaLuz, Texto(ConsejoLuna(juliano)));
    lunaSur->setAccessibleDescription(Texto(DescripcionLuna(juliano)));
    // Both pictures carry the same description, whichever of them is shown.
    lunaNorte->setAccessibleDescription(lunaSur->accessibleDescription());

    const std::optional<ColumnaFase> proxima = FaseTrasElMinuto(minuto, fecha, huso);
    // No next phase, or one that has no local time on this clock, blanks both lines instead of
    // showing stale ones.
    if (!proxima || !proxima->local) {
        PonerTexto(lineaProxima, {});
        PonerTexto(lineaFaltan, {});
        return;
    }
    //: %1 the phase, %2 its date, %3 its time.
    PonerTexto(lineaProxima, Texto(Completar(Traducir("LunaHoy", "Próxima fase: %1, el %2 a las %3"),
                                             {NombreDeFase(proxima->fase), TextoFecha(*proxima->local),
                                              HoraDeReloj(*proxima->local)})));
    // The time left is the phase's universal instant minus now, so it shrinks minute by minute
    // with no new search.
    PonerTexto(lineaFaltan, Texto(TextoFaltan(InstanteUniversal(*proxima->local) - ahora)));
}

}  // namespace selvora

#include "moc_ventana_luna_hoy.cpp"  // Qt's meta-object code, compiled here rather than apart
