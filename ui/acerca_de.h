// The About box: title, version, what the program does and where its formulae
// come from, and a button that starts a system-information program.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <string>

#include "ui/servicios.h"

namespace selvora {

class Ventanas;

class AcercaDe : public QDialog {
    Q_OBJECT
  public:
    AcercaDe(Ventanas& ventanas, Servicios& servicios);

    /// Starts the system-information program, or says that there is none.
    void AbrirInfoSistema();

    QLabel* etiquetaTitulo = nullptr;
    QLabel* etiquetaVersion = nullptr;
    QLabel* etiquetaDescripcion = nullptr;
    QLabel* etiquetaDerechos = nullptr;
    QPushButton* botonAceptar = nullptr;
    QPushButton* botonInfoSistema = nullptr;

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    void CrearControles();
    void Cargar();
    void Colocar();  // where the box opens, seen whole beside or over the main window

    Ventanas& ventanas_;
    Servicios& servicios_;
};

/// The description, three paragraphs as the box shows them.
extern const char* const kDescripcionAcercaDe;

}  // namespace selvora
