#include "anfitrion_bandeja.h"

#include <QCoreApplication>

#include "calc/phases/fase.h"
#include "calc/phases/siguiente_fase.h"
#include "calc/program/paises.h"
#include "platform/bandeja.h"
#include "platform/reloj.h"
#include "platform/timer_segundos.h"
#include "ui/arte_bandeja.h"
#include "ui/avisos_de_fase.h"
#include "ui/controles.h"
#include "ui/eleccion_guardada.h"
#include "ui/opciones_menu.h"
#include "ui/ventana_principal.h"
#include "ui/ventanas.h"

namespace selvora {

namespace {

// The tool-tip: the phase's date and time, two spaces, its name
// ("17/1/2024 21hs 53min  Cuarto Creciente"). On GNOME it is also the first
// line of the icon's menu, the one place the next phase shows there.
std::string TextoBandeja(const FasePrincipal& siguiente) {
    return TextoFecha(siguiente.local) + " " + TextoHora(siguiente.local) + "  " +
           NombreDeFase(siguiente.fase);
}

}  // namespace

AnfitrionBandeja::AnfitrionBandeja(Ventanas& ventanas, Servicios& servicios)
    : ventanas_(ventanas), servicios_(servicios) {
    // Only while the host is loaded: once it is gone the icon's clicks and
    // menu reach nobody.
    connect(&servicios_.bandeja, &Bandeja::Pulsada, this, &AnfitrionBandeja::IconoPulsado);
    connect(&servicios_.bandeja, &Bandeja::MostrarPedido, this, [this] { ventanas_.TraerAlFrente(); });
    connect(&servicios_.bandeja, &Bandeja::LunaHoyPedida, this, [this] { ventanas_.MostrarLunaHoy(); });
    connect(&servicios_.bandeja, &Bandeja::SalirPedido, this, [this] { ventanas_.Salir(); });
    connect(&servicios_.bandeja, &Bandeja::OpcionCambiada, this, [this](int indice, bool marcada) {
        OpcionesDelMenu().at(static_cast<size_t>(indice)).guardar(servicios_, marcada);
        ventanas_.EleccionCambiada();
    });
}

bool AnfitrionBandeja::Cargar() {
    if (!servicios_.ajustes.Leer(kAjusteInicioBandeja) && !AvisosPedidos(servicios_.ajustes)) {
        ventanas_.Mostrar<VentanaPrincipal>();
        servicios_.bandeja.Quitar();
        return false;
    }
    // Each second as the wall clock's second begins, so the icon turns with
    // the date within milliseconds of midnight.
    segundero = new TimerDeSegundos(this, servicios_.reloj, [this] { Refrescar(); });
    fechaHoy_ = Fecha{std::chrono::floor<std::chrono::days>(servicios_.reloj.Ahora())};
    LeerPais();
    return true;
}

void AnfitrionBandeja::LeerPais() {
    // An unlisted name leaves what was there: GMT and the northern
    // hemisphere after creation. The country's real clock when it is chosen.
    const LugarElegido lugar = LugarGuardado(servicios_, kHusoSinPaisBandeja);
    if (lugar.pais) {
        husoActual_ = lugar.huso;
        hemisferio_ = lugar.hemisferio;
    }
    // The menu's check items follow the settings, wherever they were changed.
    std::vector<Bandeja::Opcion> opciones;
    for (const OpcionDelMenu& opcion : OpcionesDelMenu())
        opciones.push_back({QCoreApplication::translate("Menu", opcion.texto), opcion.leer(servicios_)});
    servicios_.bandeja.PonerOpciones(opciones);
}

void AnfitrionBandeja::TomarPais() {
    LeerPais();
    Refrescar();
}

void AnfitrionBandeja::Refrescar() {
    fechaHoy_ = Fecha{std::chrono::floor<std::chrono::days>(servicios_.reloj.Ahora())};
    // None near the ends of the calculable years: the icon stays as it was.
    // The next phase changes only with the date or the offset: searched again
    // only then, not every second.
    const Calculo clave{fechaHoy_, husoActual_};
    if (calculo_ != clave) {
        calculo_ = clave;
        siguiente_ = SiguienteFase(fechaHoy_, husoActual_);
        if (siguiente_) tip_ = TextoBandeja(*siguiente_);
    }
    if (!siguiente_) return;
    const size_t icono = ArteDeFase(siguiente_->fase, hemisferio_);

    // Only a change reaches the tray; an icon not shown yet (no tray until
    // now) or lost (the tray restarted) is shown again with today's tool-tip.
    const Entregado ahora{icono, tip_};
    if (entregado_ != ahora || !servicios_.bandeja.Visible()) {
        if (cual_ != icono) {
            icono_ = IconoBandeja(icono);
            cual_ = icono;
        }
        if (servicios_.bandeja.Mostrar(icono_, tip_)) entregado_ = ahora;
    }
    CerrarPanelEnEspera();
}

void AnfitrionBandeja::CerrarPanelEnEspera() {
    // The user closed the main window into the notification area while there
    // was none, and left it minimised since: with the icon shown in an area
    // that is there, the close goes through as it was asked.
    VentanaPrincipal* panel = ventanas_.Cargada<VentanaPrincipal>();
    if (!panel || !panel->EsperaLaBandeja()) return;
    if (servicios_.bandeja.Visible() && servicios_.bandeja.HayArea()) panel->close();
}

void AnfitrionBandeja::IconoPulsado() {
    // Showing a main window that is already shown changes nothing: a
    // minimised one stays minimised.
    ventanas_.Mostrar<VentanaPrincipal>();
}

}  // namespace selvora

#include "moc_anfitrion_bandeja.cpp"  // Qt's meta-object code, compiled here rather than apart
