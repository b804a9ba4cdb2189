#include "ventana_principal.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QShortcut>
#include <memory>

#include "calc/program/avisos.h"
#include "calc/program/luna_hoy.h"
#include "calc/program/paises.h"
#include "calc/program/sucesos_del_dia.h"
#include "calc/program/textos.h"
#include "picture/casilla_por_luz.h"
#include "picture/control_luna.h"
#include "platform/bandeja.h"
#include "platform/reloj.h"
#include "platform/timer_segundos.h"
#include "platform/ventana_x11.h"
#include "services/autostart/inicio_automatico.h"
#include "services/timezones/eleccion_horaria.h"
#include "ui/accesibilidad.h"
#include "ui/acerca_de.h"
#include "ui/anfitrion_bandeja.h"
#include "ui/avisos_de_fase.h"
#include "ui/consejo_luna.h"
#include "ui/controles.h"
#include "ui/eleccion_guardada.h"
#include "ui/fuentes.h"
#include "ui/luna_pulsable.h"
#include "ui/opciones_menu.h"
#include "ui/panel.h"
#include "ui/twips.h"
#include "ui/ventana_consulta.h"
#include "ui/ventanas.h"
#include "ui/vista_fases.h"

namespace selvora {

VentanaPrincipal::VentanaPrincipal(Ventanas& ventanas, Servicios& servicios)
    : VentanaSinBorde(QSize(Px(6060), Px(4230)), Arte("fondo"), servicios.sonidos),
      ventanas_(ventanas),
      servicios_(servicios) {
    setWindowTitle("Selvora v 1.0");
    // Built from the bottom of the stack up: later controls lie above earlier ones.
    CrearPaneles();
    CrearTabla();
    CrearBotones();
    CrearControles();
    OrdenDeTabulacion({lunaSur, lunaNorte, selectorPais, cajaHuso, casillaInicio, botonCalcular.zona,
                       botonAyuda.zona, botonAcerca.zona, botonMinimizar.zona, botonMaximizar.zona,
                       botonCerrar.zona});
    // As the eye goes: the date line, the table row by row, today's Moon, the
    // boxes below them and the buttons.
    OrdenDeLectura({lineaFecha,          tituloTabla_,        cabeceras_[0],   cabeceras_[1],
                    cabeceras_[2],       columnaFase[0],      columnaFecha[0], columnaHora[0],
                    columnaFase[1],      columnaFecha[1],     columnaHora[1],  columnaFase[2],
                    columnaFecha[2],     columnaHora[2],      columnaFase[3],  columnaFecha[3],
                    columnaHora[3],      tituloLuna_,         lunaSur,         lunaNorte,
                    rotuloPais_,         selectorPais,        rotuloHuso_,     cajaHuso,
                    casillaInicio,       botonCalcular.zona,  botonAyuda.zona, botonAcerca.zona,
                    botonMinimizar.zona, botonMaximizar.zona, botonCerrar.zona});
    MenuEnCadaControl();
    // The country list first: no caret blinks until the user goes to a box.
    selectorPais->setFocus();
    Cargar();
    // Woken as each second of the wall clock begins, and at once when the
    // offset or the country changes; asleep in between.
    Refrescar();
    segundero = new TimerDeSegundos(this, servicios_.reloj, [this] { Refrescar(); });
}

void VentanaPrincipal::CrearPaneles() {
    const Estilo panel{kNegro, kVerde, SansSerif(), true};
    Decorativo(CrearEtiqueta(this, Twips(240, 2640, 5535, 855), "", panel));
    Decorativo(CrearEtiqueta(this, Twips(240, 840, 3855, 1695), "", panel));
    const Estilo cabecera{kNegro, kVerde, SansSerif(), true, Qt::AlignHCenter};
    cabeceras_[0] = CrearEtiqueta(this, Twips(360, 1200, 1215, 255),
                                  QCoreApplication::translate("Panel", "Luna"), cabecera);  // fechaConsultada
    cabeceras_[1] = CrearEtiqueta(this, Twips(1560, 1200, 1215, 255),
                                  QCoreApplication::translate("Panel", "Fecha"), cabecera);
    cabeceras_[2] = CrearEtiqueta(this, Twips(2760, 1200, 1215, 255),
                                  QCoreApplication::translate("Panel", "Hora"), cabecera);
    rotuloPais_ = CrearEtiqueta(this, Twips(840, 2805, 1815, 255),
                                QCoreApplication::translate("Panel", "Ajuste horario según"),
                                {kNegro, kVerde, Fuente("Arial", 8.25, true), false, Qt::AlignHCenter});
    rotuloHuso_ = CrearEtiqueta(this, Twips(4080, 2805, 495, 255),
                                QCoreApplication::translate("Panel", "GMT"), {kNegro, kVerde, SansSerif()});
    lineaFecha = CrearEtiqueta(this, Twips(240, 480, 5535, 255), "",
                               {kNegro, kVerdeClaro, Fuente("Verdana", 8.25, true), true, Qt::AlignHCenter});
}

void VentanaPrincipal::CrearTabla() {
    const std::array<QLabel**, 4> columnas[] = {
        {&columnaFase[0], &columnaFase[1], &columnaFase[2], &columnaFase[3]},
        {&columnaFecha[0], &columnaFecha[1], &columnaFecha[2], &columnaFecha[3]},
        {&columnaHora[0], &columnaHora[1], &columnaHora[2], &columnaHora[3]}};
    const int izquierdas[] = {360, 1560, 2760};
    for (int k = 0; k < 4; ++k)
        for (int c = 0; c < 3; ++c)
            *columnas[c][k] = CrearEtiqueta(this, Twips(izquierdas[c], 1440 + 240 * k, 1215, 255), "",
                                            {kNegro, kCian, SansSerif(), true});
    const Estilo titulo{kNegro, kVerde, SansSerif(), true, Qt::AlignHCenter};
    tituloTabla_ = CrearEtiqueta(this, Twips(360, 960, 3615, 255),
                                 QCoreApplication::translate("Panel", "Próximas cuatro fases"), titulo);
    tituloLuna_ = CrearEtiqueta(this, Twips(4200, 840, 1560, 255),
                                QCoreApplication::translate("VentanaPrincipal", "La Luna hoy"), titulo);
}

void VentanaPrincipal::CrearBotones() {
    const QRect lugar1 = Twips(240, 3600, 1365, 450), lugar7 = Twips(2400, 3600, 1365, 450);
    const QPixmap calcular = Arte("boton_calcular_fase"), ayuda = Arte("boton_ayuda");
    botonCalcular =
        AgregarBoton(QCoreApplication::translate("VentanaPrincipal", "Calcular Fase..."),
                     Twips(240, 3600, 1335, 495), lugar1, "boton_calcular_fase_luz", lugar1, &calcular);
    botonAyuda = AgregarBoton(QCoreApplication::translate("VentanaPrincipal", "Ayuda"),
                              Twips(2400, 3600, 1335, 495), lugar7, "boton_ayuda_luz", lugar7, &ayuda);

    botonMinimizar =
        AgregarBoton(QCoreApplication::translate("Panel", "Minimizar"), Twips(5040, 120, 255, 255),
                     Twips(5000, 82, 345, 345), "glifo_minimizar_luz");
    botonMaximizar =
        AgregarBoton(QCoreApplication::translate("Panel", "Maximizar"), Twips(5350, 120, 255, 255),
                     Twips(5310, 82, 345, 345), "glifo_maximizar_luz");
    botonCerrar = AgregarBoton(QCoreApplication::translate("Panel", "Cerrar"), Twips(5650, 120, 255, 255),
                               Twips(5610, 82, 345, 345), "glifo_cerrar_luz");
    const QRect lugar4 = Twips(4440, 3600, 1365, 450);
    const QPixmap acerca = Arte("boton_acerca");
    botonAcerca = AgregarBoton(QCoreApplication::translate("VentanaPrincipal", "Acerca de..."),
                               Twips(4440, 3600, 1335, 495), lugar4, "boton_acerca_luz", lugar4, &acerca);

    AlPulsar(botonCalcular, [this] { AbrirCalcular(); });
    AlPulsar(botonAyuda, [this] { ventanas_.MostrarAyuda(); });
    AlPulsar(botonAcerca, [this] { ventanas_.Mostrar<AcercaDe>()->raise(); });
    AlPulsar(botonMinimizar, [this] { Minimizar(); });
    AlPulsar(botonMaximizar);
    AlPulsar(botonCerrar, [this] { close(); });
    // F1 is the help's own key, wherever the focus is in the window.
    connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this,
            [this] { ventanas_.MostrarAyuda(); });
    // The menu from the keyboard, as in every desktop program: the menu key or
    // Shift+F10, wherever the focus is, opens it beside the focused control.
    for (const QKeySequence& tecla : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)})
        connect(new QShortcut(tecla, this), &QShortcut::activated, this, [this] {
            QWidget* foco = focusWidget() ? focusWidget() : this;
            AbrirMenu(foco, foco->mapToGlobal(foco->rect().bottomLeft()));
        });
}

void VentanaPrincipal::CrearControles() {
    // Wide enough for "+12"; it grows to the right, into the bare panel.
    cajaHuso = CrearCajaHuso(this, Twips(4560, 2760, 510, 315));
    husoPanel_.emplace(cajaHuso, servicios_.zonas);
    TomarRaton(cajaHuso);
    connect(cajaHuso, &QLineEdit::textChanged, this, [this] {
        entradaCambiada_ = true;
        if (segundero) Refrescar();  // once the window is built
    });

    Nombrar(cajaHuso, rotuloHuso_->text());
    selectorPais = CrearSelectorPais(this, Twips(2760, 2760, 1215, 315));
    Nombrar(selectorPais, rotuloPais_->text());
    TomarRaton(selectorPais);
    connect(selectorPais, &QComboBox::activated, this, &VentanaPrincipal::SeleccionarPais);

    lunaSur = new ControlLuna(Hemisferio::kSur, this);
    lunaSur->setGeometry(Twips(4200, 1080, 1575, 1455));
    TomarRaton(lunaSur);

    casillaInicio = new QCheckBox(
        QCoreApplication::translate("VentanaPrincipal", "Ejecutar automáticamente al iniciar la sesión"),
        this);
    casillaInicio->setGeometry(Twips(840, 3090, 4215, 375));
    casillaInicio->setFont(SansSerif());
    // The box itself drawn in the label's green, so it shows on black; ticked,
    // a tick inside the same square, so the caption stays where it is. The
    // focus lights the caption.
    casillaInicio->setStyleSheet(
        QString("QCheckBox { background-color: %1; color: %2; spacing: 5px; }"
                "QCheckBox:focus { color: %3; }"
                "QCheckBox::indicator { width: 11px; height: 11px; border: 1px solid %2; "
                "background: %1; }"
                "QCheckBox::indicator:checked { image: url(:/arte/casilla_marca.png); }")
            .arg(kNegro.name(), kVerde.name(), kAmarillo.name()));
    TomarRaton(casillaInicio);
    connect(casillaInicio, &QCheckBox::clicked, this, &VentanaPrincipal::CambiarInicioAutomatico);

    lunaNorte = new ControlLuna(Hemisferio::kNorte, this);
    lunaNorte->setGeometry(Twips(4200, 1080, 1575, 1455));
    TomarRaton(lunaNorte);
    // The Moon now, as the pointer comes to rest on it: a tick a second
    // would rewrite a tool-tip nobody is reading.
    ConsejoAlMomento(
        lunaSur, lunaNorte, [this] { return servicios_.reloj.AhoraUniversal(); },
        [this] { return SalidasDeHoy(); });
    // Pressed, it opens today's Moon at the user's place.
    AbrirAlPulsar(lunaSur, lunaNorte, [this] { ventanas_.MostrarLunaHoy(); });
}

void VentanaPrincipal::Cargar() {
    // Always on top comes with the window's flags; it opens in the middle of
    // the screen, as it asks to.
    Centrar(this);

    // A saved country that is not in the list, or no settings at all, leave
    // the first values: no country, offset kHusoSinPais, the northern
    // hemisphere. Unless nothing was ever chosen and the computer's zone is
    // one of the countries': that country at its real clock, saved as if
    // chosen here.
    const EleccionHoraria eleccion = EleccionGuardada(servicios_);
    husoPanel_->PonerHoraOficial(eleccion.horaOficial);
    if (eleccion.primerInicio) servicios_.ajustes.Guardar(kAjusteHoraOficial, true);
    if (ElegirPaisEnLista(selectorPais, eleccion.pais)) SeleccionarPais();

    // Ticked, it registers again, as a user's tick does, but leaves a
    // registration switched off in the desktop's own settings off.
    if (servicios_.ajustes.Leer(kAjusteInicio)) {
        casillaInicio->setChecked(true);
        RenovarInicioAutomatico(servicios_.inicio, servicios_.carpeta, servicios_.ajustes);
    }
}

void VentanaPrincipal::SeleccionarPais() {
    const std::string nombre = PaisDelSelector(selectorPais);
    // The box's new text refreshes at once, still with the old hemisphere.
    if (const auto hemisferio = husoPanel_->ElegirPais(nombre, servicios_.reloj.AhoraUniversal()))
        hemisferio_ = *hemisferio;
    entradaCambiada_ = true;
    if (segundero) Refrescar();  // the hemisphere may change with the same offset
    // A place of one's own lies in the country it was chosen in: another
    // country brings its capital.
    if (servicios_.ajustes.Leer(kAjustePais) != nombre) GuardarUbicacion(servicios_.ajustes, std::nullopt);
    servicios_.ajustes.Guardar(kAjustePais, nombre);
    ventanas_.LugarCambiado();
    ventanas_.avisos().Revisar();
}

void VentanaPrincipal::TomarEleccion() {
    husoPanel_->PonerHoraOficial(EleccionGuardada(servicios_).horaOficial);
    // The country chosen here, not one saved meanwhile: the box may hold a typed offset.
    if (selectorPais->currentIndex() >= 0) {
        husoPanel_->ElegirPais(PaisDelSelector(selectorPais), servicios_.reloj.AhoraUniversal());
        entradaCambiada_ = true;
        Refrescar();
    }
}

void VentanaPrincipal::LugarCambiado() {
    mostrado_.reset();
    entradaCambiada_ = true;
    Refrescar();
}

void VentanaPrincipal::MenuEnCadaControl() {
    // The right button opens the menu wherever it is pressed: on the table,
    // the Moon, the date line, the panels, the buttons and the boxes, not
    // only on the bare parchment. Controls that take the mouse for
    // themselves would otherwise keep the event from reaching the window.
    // The country list's open list is a window of its own, and left alone.
    for (QWidget* control : findChildren<QWidget*>())
        if (control->window() == this) control->installEventFilter(this);
}

bool VentanaPrincipal::eventFilter(QObject* objeto, QEvent* e) {
    if (e->type() == QEvent::ContextMenu && objeto->isWidgetType()) {
        AbrirMenu(static_cast<QWidget*>(objeto), static_cast<QContextMenuEvent*>(e)->globalPos());
        return true;
    }
    return VentanaSinBorde::eventFilter(objeto, e);
}

void VentanaPrincipal::contextMenuEvent(QContextMenuEvent* e) {
    AbrirMenu(this, e->globalPos());
}

void VentanaPrincipal::AbrirMenu(QWidget* sobre, const QPoint& donde) {
    // Over the offset box, its own edit menu (undo, cut, copy, paste), then
    // the program's choices below a line.
    std::unique_ptr<QMenu> menu(sobre == cajaHuso ? cajaHuso->createStandardContextMenu() : new QMenu(this));
    if (sobre == cajaHuso) menu->addSeparator();
    AgregarOpciones(*menu, servicios_, [this] { ventanas_.EleccionCambiada(); });
    menu->addSeparator();
    connect(menu->addAction(QCoreApplication::translate("Menu", "La Luna hoy")), &QAction::triggered, this,
            [this] { ventanas_.MostrarLunaHoy(); });
    menu->exec(donde);
}

std::vector<std::string> VentanaPrincipal::SalidasDeHoy() const {
    // At the place saved and the clock shown here, on that clock's day.
    const std::optional<Ubicacion> lugar = LugarGuardado(servicios_, kHusoSinPais).ubicacion;
    if (!lugar) return {};
    const std::chrono::sys_seconds ahora = servicios_.reloj.AhoraUniversal();
    const Fecha fecha{
        std::chrono::floor<std::chrono::days>(ahora + std::chrono::seconds(husoActual_.SegundosEn(ahora)))};
    const std::vector<std::string> frases =
        FrasesDelDia(SucesosDelDia(lugar->coordenadas, fecha, husoActual_), husoActual_);
    return {frases[0], frases[2]};
}

void VentanaPrincipal::CambiarInicioAutomatico() {
    if (!AplicarInicioAutomatico(servicios_.inicio, casillaInicio->isChecked(), servicios_.carpeta,
                                 servicios_.ajustes))
        casillaInicio->setChecked(false);
}

void VentanaPrincipal::Refrescar() {
    // Between seconds, with the offset box and the country untouched, a tick
    // would show exactly what is on the screen: it ends here.
    const Instante ahora = servicios_.reloj.Ahora();
    if (ahora == segundoMostrado_ && !entradaCambiada_) return;
    entradaCambiada_ = false;
    // An offset that cannot be read keeps the last good one, and the box says so.
    const std::optional<Huso> huso = husoPanel_->Leer(servicios_.reloj.AhoraUniversal());
    if (huso) husoActual_ = *huso;
    MarcarIlegible(cajaHuso, !huso, QString::fromStdString(AvisoHusoIlegible()));
    fechaHoy_ = Fecha{std::chrono::floor<std::chrono::days>(ahora)};

    const std::chrono::sys_seconds universal = servicios_.reloj.AhoraUniversal();
    if (const auto minuto = std::chrono::floor<std::chrono::minutes>(universal); minutoLuna_ != minuto) {
        minutoLuna_ = minuto;
        luna_ = CasillaDelInstante(JulianoDeInstante(universal));
    }
    // The table depends only on the date and the offset, the picture on the
    // Moon's light and the hemisphere: they are redrawn when one changes.
    const Mostrado ahoraMostrado{fechaHoy_, husoActual_, hemisferio_, luna_};
    if (mostrado_ != ahoraMostrado) {
        if (!mostrado_ || mostrado_->fecha != fechaHoy_ || mostrado_->huso != husoActual_)
            MostrarTabla(columnaFase, columnaFecha, columnaHora, CalcularTablaFases(fechaHoy_, husoActual_),
                         LugarGuardado(servicios_, kHusoSinPais).ubicacion);
        mostrado_ = ahoraMostrado;
        // Its numbers a screen reader asks for are worked out then (ConsejoAlMomento).
        MostrarLuna(lunaSur, lunaNorte, hemisferio_, luna_,
                    QCoreApplication::translate("VentanaPrincipal", "La Luna hoy"));
    }
    if (segundoMostrado_ != ahora) {
        segundoMostrado_ = ahora;
        PonerTexto(lineaFecha, QString::fromStdString(LineaFechaHora(ahora)));
    }
}

void VentanaPrincipal::AbrirCalcular() {
    // The date query window takes this window's place: this one is unloaded.
    ventanas_.Mostrar<VentanaConsulta>(Sitio::EnLugarDelPanel);
    hide();
    close();
}

void VentanaPrincipal::closeEvent(QCloseEvent* e) {
    // Start at login ticked, or a phase notice on, the program lives on in
    // the notification area, where the notices can still come.
    const bool enBandeja = casillaInicio->isChecked() || AvisosPedidos(servicios_.ajustes);
    // Closed into a notification area the desktop does not have, the program
    // would run on with no window and no icon. The window goes to the
    // taskbar instead, and the tray host, loaded now, closes it once an area
    // appears. Closed into the date window it simply goes.
    if (enBandeja && !servicios_.bandeja.HayArea() && !ventanas_.Cargada<VentanaConsulta>()) {
        e->ignore();
        // A host that gives up at once (the settings say start at login is
        // off, and no notice is on) leaves the window as it is.
        if (!ventanas_.CargarAnfitrion()) return;
        // With no window manager nothing can minimise it: it stays on the
        // screen, still waiting, and goes once a tray comes.
        if (HayGestorDeVentanas()) Minimizar();
        esperaBandeja_ = true;
        return;
    }
    // Unload, whatever closed the window: it goes for good. Into the
    // notification area the program lives on; otherwise the tray host goes
    // too, or its next tick would put the icon back and keep the program
    // running with no window.
    descargado_ = true;
    esperaBandeja_ = false;
    segundero->Parar();
    if (enBandeja) {
        ventanas_.CargarAnfitrion();
    } else {
        servicios_.bandeja.Quitar();
        ventanas_.Descargar<AnfitrionBandeja>();
    }
    e->accept();
}

void VentanaPrincipal::changeEvent(QEvent* e) {
    // Brought back from the taskbar, the window is in use again: no longer closed.
    if (e->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMinimized))
        esperaBandeja_ = false;
    VentanaSinBorde::changeEvent(e);
}

}  // namespace selvora

#include "moc_ventana_principal.cpp"  // Qt's meta-object code, compiled here rather than apart
