// "La Luna hoy": today's Moon at the user's place, in a window of its own:
// the picture, its light and age, the day's rise, transit and set with
// their directions, the next principal phase and the time left until it,
// and the place with its chooser.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <chrono>
#include <optional>

#include "calc/phases/calendario.h"
#include "calc/phases/huso.h"
#include "calc/program/coordenadas.h"
#include "calc/program/paises.h"
#include "ui/servicios.h"

namespace selvora {

class ControlLuna;
class TimerDeSegundos;
class UbicacionDelEscritorio;
class Ventanas;

/// The window's controls, for the tests that work them.
struct ControlesLunaHoy {
    QLabel* lineaLugar = nullptr;          // the day and the place: "14/12/2026 en Buenos Aires"
    QLabel* lineaLuz = nullptr;            // the lit share and the age, as the picture's tool-tip says them
    std::array<QLabel*, 3> lineaSuceso{};  // rise, transit, set
    QLabel* lineaProxima = nullptr;        // the next principal phase
    QLabel* lineaFaltan = nullptr;         // the time left until it
    QLabel* lineaEclipse = nullptr;        // the next eclipse, and whether the place sees it
    QComboBox* selectorLugar = nullptr;
    QPushButton* botonUbicacion = nullptr;  // "Usar la ubicación del escritorio"
    QLabel* lineaAviso = nullptr;           // a place that cannot be taken, in yellow
    QPushButton* botonCerrar = nullptr;
    ControlLuna* lunaSur = nullptr;
    ControlLuna* lunaNorte = nullptr;
};

class VentanaLunaHoy : public QWidget, private ControlesLunaHoy {
    Q_OBJECT
  public:
    VentanaLunaHoy(Ventanas& ventanas, Servicios& servicios);

    /// The place and clock chosen changed (the country, the menus' clock, a
    /// place of one's own): read again and shown at once.
    void TomarLugar();

    /// Once a second: the time left, and everything else when the day, the
    /// clock or the place has changed.
    void Refrescar();

    /// As tall as its wrapped lines need at its width: after a line changes.
    void AjustarAlto();

    const ControlesLunaHoy& Controles() const { return *this; }

  private:
    void CrearControles();
    void LlenarSelector();
    void ElegirLugar();  // the place typed or picked in the selector
    void UsarUbicacionDelEscritorio();
    void TomarUbicacion(const Ubicacion& ubicacion);  // saved as the place, unless it is the capital
    void Avisar(const std::string& linea);            // the yellow line, spoken
    void MostrarProximoEclipse(double juliano, const Huso& huso);

    Ventanas& ventanas_;
    Servicios& servicios_;
    TimerDeSegundos* segundero_ = nullptr;
    UbicacionDelEscritorio* ubicacionEscritorio_ = nullptr;

    std::optional<Pais> pais_;
    std::optional<Ubicacion> ubicacion_;
    Huso husoGuardado_;  // the saved clock, when no main window shows one of its own

    // What the window shows now, so a tick redoes only what changed.
    struct Mostrado {
        Fecha fecha;
        Huso huso;
        std::optional<Ubicacion> ubicacion;
        bool operator==(const Mostrado&) const = default;
    };
    std::optional<Mostrado> mostrado_;
    std::optional<std::chrono::sys_time<std::chrono::minutes>> minutoMostrado_;
    std::optional<std::chrono::sys_seconds> proximaFase_;  // universal instant of the next phase
    double eclipseMostrado_ = 0;  // greatest eclipse of the one shown, Julian day UT: once past, the next
};

}  // namespace selvora
