// The owner of the windows. A window is loaded when first shown and unloaded
// when closed (destroyed: shown again, it is built afresh and loads again).
// When no window is loaded any more the program ends.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <tuple>

#include "ui/servicios.h"

namespace selvora {

class AcercaDe;
class AnfitrionBandeja;
class AvisosDeFase;
class VentanaAyuda;
class VentanaConsulta;
class VentanaLunaHoy;
class VentanaPrincipal;

/// The program's windows: each is built as V(Ventanas&, Servicios&) and
/// keeps the program running while it is loaded. A new window is one more
/// entry here; the order is the order they go in when the program ends.
using VentanasDelPrograma =
    std::tuple<QPointer<AcercaDe>, QPointer<VentanaLunaHoy>, QPointer<VentanaPrincipal>,
               QPointer<VentanaConsulta>, QPointer<AnfitrionBandeja>>;

/// Where a window asks to be shown, by the panel on the screen.
enum class Sitio {
    Propio,              ///< where it places itself as it loads (centred, say), or where it is
    EnLugarDelPanel,     ///< on the open panel's place, which is kept for the return
    DondeEstabaElPanel,  ///< where the panel was when a window last took its place in this run
    AlLadoDelPanel,      ///< beside the open panel, not under it, and belonging to it
    JuntoAlPanel,        ///< beside the open panel, not under it, as a window of its own on the taskbar
};

class Ventanas : public QObject {
    Q_OBJECT
  public:
    explicit Ventanas(Servicios& servicios);
    ~Ventanas() override;

    /// The loaded window V; null when it is not loaded. A window in the
    /// middle of its unload is gone already: showing it then builds a new one.
    template <class V>
    V* Cargada() const {
        V* ventana = std::get<QPointer<V>>(cargadas_).data();
        if constexpr (requires { ventana->Descargada(); }) {
            if (ventana && ventana->Descargada()) return nullptr;
        }
        return ventana;
    }

    /// Window V, loaded when it is not loaded yet; not shown.
    template <class V>
    V* Cargar() {
        V* ventana = Cargada<V>();
        if (!ventana) {
            ventana = new V(*this, servicios_);
            std::get<QPointer<V>>(cargadas_) = ventana;
            Vigilar(ventana);
            ArteLeido();
        }
        return ventana;
    }

    /// Shows window V at `sitio`, loading it first when it is not loaded.
    template <class V>
    V* Mostrar(Sitio sitio = Sitio::Propio) {
        V* ventana = Cargar<V>();
        Colocar(*ventana, sitio);
        ventana->show();
        return ventana;
    }
    /// Moves `ventana`, not yet shown, to `sitio`. A place by the panel with
    /// no panel open (or no place kept) leaves it where it is.
    void Colocar(QWidget& ventana, Sitio sitio);

    /// Unloads window V, when it is loaded. Never from V's own handlers.
    template <class V>
    void Descargar() {
        delete std::get<QPointer<V>>(cargadas_).data();
    }

    /// The panel on the screen that another window places itself by: the
    /// main window when it is loaded, else the date window; null for none.
    QWidget* PanelAbierto() const;
    /// The main window, when it is loaded, to the top-left corner of the
    /// screen and in front, as the About box asks when it opens.
    void PanelEnLaEsquina();

    /// Shows the help window on the program folder's "manual.hlp", beside the panel.
    VentanaAyuda* MostrarAyuda();
    /// The help window while it is open.
    VentanaAyuda* ayuda() const;

    /// Shows "La Luna hoy" beside the panel, in front, loading it when needed.
    VentanaLunaHoy* MostrarLunaHoy();
    /// A place of one's own was chosen or cleared: the windows that show it take it.
    void LugarCambiado();

    /// Loads the tray host, hidden, when it is not loaded yet; a loaded one
    /// takes the saved country again. Null when its load gave up at once
    /// (start at login is off) and it is unloaded again.
    AnfitrionBandeja* CargarAnfitrion();

    /// Brings the program to the front, as a second start of it asks: the
    /// date window when it is open, else the main window, loaded when
    /// needed, restored when minimised, raised and activated.
    void TraerAlFrente();
    /// A choice of the menus was saved (OpcionesDelMenu): the loaded main
    /// window and tray host take it at once, and the phase notices aim again.
    void EleccionCambiada();
    /// The phase notices, which run as long as the program does.
    AvisosDeFase& avisos() const { return *avisos_; }
    /// Ends the program at once: the icon goes, and nothing else is written
    /// (the country and how the program starts stay as they are).
    void Salir();

    /// True while some window that keeps the program running is loaded.
    bool HayVentanasCargadas() const;
    /// True while one of them is a window on the screen, not the hidden tray host.
    bool HayVentanasEnPantalla() const;

  signals:
    /// The last window was unloaded: the program ends.
    void SinVentanas();

  private:
    void Vigilar(QObject* ventana);
    // A window just built has decoded its pictures and keeps them: the pages
    // of the program file that held them go back to the system.
    void ArteLeido();
    void VentanaDescargada();

    Servicios& servicios_;
    AvisosDeFase* avisos_;
    VentanasDelPrograma cargadas_;
    QPointer<VentanaAyuda> ayuda_;  // a viewer beside the program: it keeps nothing running
    // Where the panel was when the date window took its place: remembered for
    // the run only, so that a new start centres the panel again.
    std::optional<QPoint> lugarDelPanel_;
    bool comprobando_ = false;  // a look for loaded windows is on its way
};

}  // namespace selvora
