// The tray host: loaded like a window but never shown. While it is loaded the
// program lives on in the notification area, where an icon and its tool-tip
// name the next principal phase of the Moon and its date; a left click on the
// icon brings the main window back.
#pragma once

#include <QIcon>
#include <cstdint>
#include <optional>
#include <string>

#include "calc/phases/calendario.h"
#include "calc/phases/huso.h"
#include "calc/phases/siguiente_fase.h"
#include "calc/program/hemisferio.h"
#include "platform/timer_segundos.h"
#include "ui/servicios.h"

namespace selvora {

class Ventanas;

class AnfitrionBandeja : public QObject {
    Q_OBJECT
  public:
    AnfitrionBandeja(Ventanas& ventanas, Servicios& servicios);

    /// The load: reads the saved country and the start-at-login flag. With
    /// the flag off and no phase notice on, it shows the main window, removes
    /// the icon and returns false, and the owner unloads the host; otherwise
    /// it starts the timer.
    /// The first icon comes with the first tick.
    bool Cargar();

    /// The main window closed into the loaded host: the country may have
    /// changed meanwhile, so it is read again and the icon follows at once.
    void TomarPais();

    /// One tick of segundero, as each second of the wall clock begins. A main
    /// window that waits minimised for a notification area is closed into it
    /// once the icon is there.
    void Refrescar();

    /// A left click on the icon: the main window is shown (a minimised one
    /// stays minimised). "Mostrar Selvora" in the icon's menu brings it to
    /// the front; "Salir" ends the program, leaving how it starts at login as
    /// it is.
    void IconoPulsado();

    Fecha FechaHoy() const { return fechaHoy_; }
    const Huso& HusoActual() const { return husoActual_; }
    Hemisferio HemisferioActual() const { return hemisferio_; }

    TimerDeSegundos* segundero = nullptr;  ///< made by the load

  private:
    void LeerPais();
    void CerrarPanelEnEspera();

    Ventanas& ventanas_;
    Servicios& servicios_;
    // The icon shown, at every size, and which of the four it is: only that
    // one is kept decoded, as the program may wait here for days.
    QIcon icono_;
    std::optional<size_t> cual_;
    Fecha fechaHoy_;
    Huso husoActual_{kHusoSinPaisBandeja};
    Hemisferio hemisferio_ = Hemisferio::kNorte;

    // What the tray was last handed, so an unchanged icon and tool-tip cost
    // the tray nothing.
    struct Entregado {
        size_t icono;
        std::string tip;
        bool operator==(const Entregado&) const = default;
    };
    std::optional<Entregado> entregado_;

    // The date and offset the next phase was last searched for, its answer
    // and the tool-tip that names it.
    struct Calculo {
        Fecha fecha;
        Huso huso;
        bool operator==(const Calculo&) const = default;
    };
    std::optional<Calculo> calculo_;
    std::optional<FasePrincipal> siguiente_;
    std::string tip_;
};

}  // namespace selvora
