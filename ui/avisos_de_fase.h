// The phase notices while the program runs, with its main window open or
// waiting in the tray: at each principal phase, and the day before, as the
// user chose in the menus. One alarm on the wall clock, aimed at the next
// notice due; between notices the program does not wake for them.
#pragma once

#include <QObject>

#include <chrono>
#include <optional>

#include "calc/program/alertas.h"
#include "ui/servicios.h"

namespace selvora {

class Alarma;

/// True while either phase notice is on. The program then lives on in the
/// notification area when its main window closes, as with start at login,
/// so that the notices can come.
bool AvisosPedidos(const Ajustes& ajustes);

class AvisosDeFase : public QObject {
    Q_OBJECT
  public:
    AvisosDeFase(QObject* dueno, Servicios& servicios);

    /// Gives every notice due now (a late one once, after a sleep or a
    /// start), keeps the last one given in luna.cfg, and aims the alarm at
    /// the next. What the alarm does; called again when the country, its
    /// clock or the choices change.
    void Revisar();

    /// The moment the alarm is aimed at: none while both choices are off.
    std::optional<std::chrono::sys_seconds> Proxima() const;

  private:
    Servicios& servicios_;
    Alarma* alarma_;
    // The last notice given in this run, for a luna.cfg that cannot be
    // written: each phase is still announced once while the program runs.
    std::optional<AlertaDada> dadaAqui_;
};

}  // namespace selvora
