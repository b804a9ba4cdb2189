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

class FrmAbout : public QDialog {
    Q_OBJECT
  public:
    FrmAbout(Ventanas& ventanas, Servicios& servicios);

    /// Starts the system-information program, or says that there is none.
    void StartSysInfo();

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    void CrearControles();
    void Cargar();

    Ventanas& ventanas_;
    Servicios& servicios_;
};

/// The description, three paragraphs as the box shows them.
extern const char* const kDescripcionAcercaDe;

}  // namespace selvora
