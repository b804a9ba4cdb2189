// The tray host: a window that is never shown. While it is loaded the program
// lives on in the notification area, where an icon and its tool-tip name the
// next principal phase of the Moon and its date; releasing the left button on
// the icon brings the main window back.
#pragma once

#include <QIcon>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "ui/servicios.h"

namespace selvora {

class Ventanas;

class Form3 : public QWidget {
    Q_OBJECT
  public:
    Form3(Ventanas& ventanas, Servicios& servicios);

    /// The load: reads the saved country and the start-at-login flag. With
    /// the flag off it shows the main window, removes the icon and returns
    /// false, and the owner unloads the host; otherwise it starts the timer.
    /// The first icon comes with the first tick.
    bool Cargar();

    /// One tick of Timer1, every second.
    void Refrescar();

    const std::string& FechaHoy() const { return fechaHoy_; }
    int16_t HusoActual() const { return husoActual_; }
    const std::string& Hemisferio() const { return hemisferio_; }

    /// The icon of Picture1 to Picture4 (1 to 4), as handed to the tray.
    const QIcon& Icono(int picture) const { return iconos_.at(picture - 1); }

    // Picture1's object receives the icon's mouse messages; the four pictures
    // hold the icons and are never shown.
    QLabel* Picture1 = nullptr;
    QLabel* Picture2 = nullptr;
    QLabel* Picture3 = nullptr;
    QLabel* Picture4 = nullptr;
    QTimer* Timer1 = nullptr;

  protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

  private:
    void MensajeIcono(int mensaje);  // MouseMove of Picture1

    Ventanas& ventanas_;
    Servicios& servicios_;
    std::array<QIcon, 4> iconos_;
    std::string fechaHoy_;
    int16_t husoActual_ = 0;
    std::string hemisferio_;

    // What the tray was last handed, so an unchanged icon and tool-tip cost
    // the tray nothing.
    struct Entregado {
        int picture;
        std::string tip;
        bool operator==(const Entregado&) const = default;
    };
    std::optional<Entregado> entregado_;
};

}  // namespace selvora
