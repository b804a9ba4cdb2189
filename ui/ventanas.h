// The owner of the windows. A window is loaded when first shown and unloaded
// when closed (destroyed: shown again, it is built afresh and loads again).
// When no window is loaded any more the program ends.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "ui/servicios.h"

namespace selvora {

class VentanaPrincipal;
class VentanaConsulta;
class AnfitrionBandeja;
class AcercaDe;
class VentanaAyuda;

class Ventanas : public QObject {
    Q_OBJECT
  public:
    explicit Ventanas(Servicios& servicios);
    ~Ventanas() override;

    /// Shows the main window, loading it first when it is not loaded.
    VentanaPrincipal* MostrarPrincipal();
    /// Shows the date query window, loading it first when it is not loaded.
    VentanaConsulta* MostrarConsulta();
    /// Shows the About box (modeless), loading it first when needed.
    AcercaDe* MostrarAcercaDe();
    /// Shows the help window on the program folder's "manual.hlp".
    VentanaAyuda* MostrarAyuda();

    /// Brings the program to the front, as a second start of it asks: the
    /// date window when it is open, else the main window, loaded when
    /// needed, restored when minimised, raised and activated.
    void TraerAlFrente();
    /// Ends the program at once: the icon goes, and nothing else is written
    /// (the country and how the program starts stay as they are).
    void Salir();

    /// Loads the tray host, hidden, when it is not loaded yet; a loaded one
    /// takes the saved country again. Null when its load gave up at once
    /// (start at login is off) and it is unloaded again.
    AnfitrionBandeja* CargarAnfitrion();
    /// Unloads the tray host, when it is loaded.
    void DescargarAnfitrion();
    AnfitrionBandeja* anfitrion() const;

    /// The loaded windows; null when unloaded.
    VentanaPrincipal* principal() const;
    VentanaConsulta* consulta() const;
    AcercaDe* acercaDe() const;
    VentanaAyuda* ayuda() const;

    /// True while some window that keeps the program running is loaded.
    bool HayVentanasCargadas() const;

  signals:
    /// The last window was unloaded: the program ends.
    void SinVentanas();

  private:
    void Vigilar(QObject* ventana);
    void VentanaDescargada();

    Servicios& servicios_;
    QPointer<VentanaPrincipal> principal_;
    QPointer<VentanaConsulta> consulta_;
    QPointer<AnfitrionBandeja> anfitrion_;
    QPointer<AcercaDe> acercaDe_;
    QPointer<VentanaAyuda> ayuda_;
    bool comprobando_ = false;  // a look for loaded windows is on its way
};

}  // namespace selvora
