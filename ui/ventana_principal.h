// The main window: the always-on-top panel with today's date and time, the
// next four principal phases, today's Moon, the country and its GMT offset,
// the start-at-login box and the image buttons.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/phases/calendario.h"
#include "calc/phases/huso.h"
#include "calc/phases/tabla_fases.h"
#include "calc/program/hemisferio.h"
#include "picture/casilla.h"
#include "platform/timer_segundos.h"
#include "ui/huso_del_panel.h"
#include "ui/servicios.h"
#include "ui/ventana_sin_borde.h"

namespace selvora {

class ControlLuna;
class Ventanas;

/// The main window's controls: its own code reaches them by name, anyone else
/// only through VentanaPrincipal::Controles().
struct ControlesPrincipales {
    QLabel* lineaFecha = nullptr;  // date-and-time line
    std::array<QLabel*, 4> columnaFase{}, columnaFecha{}, columnaHora{};
    QComboBox* selectorPais = nullptr;
    QLineEdit* cajaHuso = nullptr;
    QCheckBox* casillaInicio = nullptr;
    ControlLuna* lunaSur = nullptr;    // southern set
    ControlLuna* lunaNorte = nullptr;  // northern set
    TimerDeSegundos* segundero = nullptr;
    BotonImagen botonCalcular;
    BotonImagen botonAyuda;
    BotonImagen botonAcerca;
    BotonImagen botonMinimizar;
    BotonImagen botonMaximizar;
    BotonImagen botonCerrar;
};

class VentanaPrincipal : public VentanaSinBorde, private ControlesPrincipales {
    Q_OBJECT
  public:
    VentanaPrincipal(Ventanas& ventanas, Servicios& servicios);

    /// One tick of the live refresh: segundero calls it as each second of the
    /// wall clock begins, and a change of offset or country at once.
    void Refrescar();

    /// The choices of the menus changed (the tray's menu, say): the saved
    /// country is applied again with the clock now chosen.
    void TomarEleccion();
    /// The place saved changed: the table says again whether it sees each eclipse.
    void LugarCambiado();

    Hemisferio HemisferioActual() const { return hemisferio_; }
    const Huso& HusoActual() const { return husoActual_; }
    /// True while the phases are shown at the country's real clock.
    bool EnHoraOficial() const { return husoPanel_ && husoPanel_->EnZona(); }
    Fecha FechaHoy() const { return fechaHoy_; }
    /// True from the start of the unload on.
    bool Descargada() const { return descargado_; }
    /// True while the window, closed with the start-at-login box ticked when
    /// the desktop had no notification area, waits minimised for one; a
    /// restore ends the wait.
    bool EsperaLaBandeja() const { return esperaBandeja_; }

    /// The controls, as a person reaches them, for the tests that work them.
    const ControlesPrincipales& Controles() const { return *this; }

  protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    /// The right button on the bare surface (or the menu key): the menu of
    /// the program's choices.
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

  private:
    // The captions, for the order screen readers read the window in.
    QLabel* tituloTabla_ = nullptr;
    std::array<QLabel*, 3> cabeceras_{};
    QLabel* tituloLuna_ = nullptr;
    QLabel* rotuloPais_ = nullptr;
    QLabel* rotuloHuso_ = nullptr;

    void CrearPaneles();
    void CrearTabla();
    void CrearBotones();
    void CrearControles();
    void Cargar();

    void SeleccionarPais();                         // a country picked in the selector
    std::vector<std::string> SalidasDeHoy() const;  // the day's rise and set for the picture's tool-tip
    void CambiarInicioAutomatico();                 // the start-at-login box ticked or unticked
    void AbrirCalcular();
    // The menu of the program's choices, at `donde` on the screen, asked for
    // over `sobre`: the offset box's own edit menu comes with them.
    void AbrirMenu(QWidget* sobre, const QPoint& donde);
    void MenuEnCadaControl();

    Ventanas& ventanas_;
    Servicios& servicios_;
    Hemisferio hemisferio_ = Hemisferio::kNorte;
    Fecha fechaHoy_;
    Huso husoActual_;
    std::optional<HusoDelPanel> husoPanel_;

    // What the screen shows now, so a tick only redoes what changed.
    struct Mostrado {
        Fecha fecha;
        Huso huso;
        Hemisferio hemisferio;
        Casilla luna;
        bool operator==(const Mostrado&) const = default;
    };
    // The picture of the Moon as it is, worked out once a minute: a minute
    // moves its lit share by a few thousandths of a point.
    std::optional<std::chrono::sys_time<std::chrono::minutes>> minutoLuna_;
    Casilla luna_;
    std::optional<Mostrado> mostrado_;
    std::optional<Instante> segundoMostrado_;
    bool entradaCambiada_ = true;  // the offset box or the hemisphere changed since the last tick
    bool descargado_ = false;
    bool esperaBandeja_ = false;
};

}  // namespace selvora
