// The date query window: the four principal phases after a typed date, at the
// offset of a country chosen here, beside the Moon as it looks on that date.
// It takes the main window's place on the screen while it is open.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <string>

#include "picture/hemisferio.h"
#include "ui/servicios.h"
#include "ui/ventana_sin_borde.h"

namespace selvora {

class ControlLuna;
class Ventanas;

class Form2 : public VentanaSinBorde {
    Q_OBJECT
  public:
    Form2(Ventanas& ventanas, Servicios& servicios);

    /// The hemisphere of the country chosen here; the north until one is.
    Hemisferio HemisferioActual() const { return hemisferio_; }

    // The controls, named as designed, for tests.
    QLabel* Label4 = nullptr;  // the date of the last result, as it was typed
    std::array<QLabel*, 4> tabla1{}, tabla2{}, tabla3{};
    QLineEdit* Text1 = nullptr;  // the date to query
    QComboBox* Combo1 = nullptr;
    QLineEdit* Text2 = nullptr;            // the GMT offset
    ControlLuna* UserControl11 = nullptr;  // southern set
    ControlLuna* UserControl21 = nullptr;  // northern set
    /// Says which box was not understood; hidden while there is nothing to say.
    QLabel* Aviso = nullptr;
    BotonImagen botonCalcular;   // Image3, Image2, Image1
    BotonImagen botonSalir;      // Image6, Image5, Image4
    BotonImagen botonMinimizar;  // Image12, Image11
    BotonImagen botonMaximizar;  // Image10, Image9
    BotonImagen botonCerrar;     // Image8, Image7

  private:
    void CrearPaneles();
    void CrearTabla();
    void CrearEntradas();
    void CrearBotones();
    void Cargar();

    void SeleccionarPais();  // Click of Combo1
    void Calcular();
    void Salir();
    void Avisar(const QString& texto, QLineEdit* caja);

    Ventanas& ventanas_;
    Servicios& servicios_;
    Hemisferio hemisferio_ = Hemisferio::kNorte;
};

}  // namespace selvora
