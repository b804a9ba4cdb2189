// The date query window: the four principal phases after a typed date, at the
// offset of a country chosen here, beside the Moon as it looks on that date.
// It takes the main window's place on the screen while it is open.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <optional>
#include <string>

#include "calc/program/hemisferio.h"
#include "ui/huso_del_panel.h"
#include "ui/servicios.h"
#include "ui/ventana_sin_borde.h"

namespace selvora {

class ControlLuna;
class Ventanas;

/// The date window's controls: its own code reaches them by name, anyone else
/// only through VentanaConsulta::Controles().
struct ControlesDeConsulta {
    QLabel* fechaConsultada = nullptr;  // the date of the last result, as it was typed
    std::array<QLabel*, 4> columnaFase{}, columnaFecha{}, columnaHora{};
    QLineEdit* cajaFecha = nullptr;  // the date to query
    QComboBox* selectorPais = nullptr;
    QLineEdit* cajaHuso = nullptr;     // the GMT offset
    ControlLuna* lunaSur = nullptr;    // southern set
    ControlLuna* lunaNorte = nullptr;  // northern set
    /// Says what to do until the first result, then which box was not
    /// understood; hidden while there is nothing to say.
    QLabel* lineaAviso = nullptr;
    BotonImagen botonCalcular;
    BotonImagen botonSalir;
    BotonImagen botonMinimizar;
    BotonImagen botonMaximizar;
    BotonImagen botonCerrar;
};

class VentanaConsulta : public VentanaSinBorde, private ControlesDeConsulta {
    Q_OBJECT
  public:
    VentanaConsulta(Ventanas& ventanas, Servicios& servicios);

    /// The hemisphere of the country chosen here; the north until one is.
    Hemisferio HemisferioActual() const { return hemisferio_; }

    /// The controls, as a person reaches them, for the tests that work them.
    const ControlesDeConsulta& Controles() const { return *this; }

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    // The captions, for the order screen readers read the window in.
    QLabel* tituloTabla_ = nullptr;
    std::array<QLabel*, 3> cabeceras_{};
    QLabel* rotuloFecha_ = nullptr;
    QLabel* rotuloPais_ = nullptr;
    QLabel* rotuloHuso_ = nullptr;
    QLabel* creditos_ = nullptr;

    void CrearPaneles();
    void CrearTabla();
    void CrearEntradas();
    void CrearBotones();
    void Cargar();

    void SeleccionarPais();  // a country picked in the selector
    void Calcular();
    void Salir();
    void Avisar(const std::string& texto, QLineEdit* caja);
    void QuitarAviso();  // what the line said no longer holds

    Ventanas& ventanas_;
    Servicios& servicios_;
    Hemisferio hemisferio_ = Hemisferio::kNorte;
    std::optional<HusoDelPanel> husoPanel_;
    bool calculada_ = false;  // a result has been shown
};

}  // namespace selvora
