// The moon picture control: 108 stacked picture slots, of which the host makes
// the one for a date visible. `ControlLunaNorte` holds the northern set of
// pictures, `ControlLunaSur` the southern one (the same pictures upside down).
#pragma once

#include <QPixmap>
#include <QWidget>
#include <bitset>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calc/program/hemisferio.h"
#include "picture/casilla.h"
#include "picture/catalogo.h"

namespace selvora {

class ControlLuna : public QWidget {
    Q_OBJECT

  public:
    explicit ControlLuna(Hemisferio conjunto, QWidget* parent = nullptr);

    /// Hides every slot.
    void BorrarFases();

    /// Makes the slot for the local date `texto` ("d/m/yyyy", leading zeros
    /// allowed) at offset `huso` hours visible. Never hides a slot; shows none
    /// when the date has no picture (not a date, or an interval outside 6 to 9
    /// days). The caller's text and offset are only read.
    void MostrarFase(const std::string& texto, const int16_t& huso);

    /// The same for a date the caller already holds as a date.
    void MostrarFase(Fecha fecha, const Huso& huso);

    /// Makes the slot `casilla` visible; never hides a slot.
    void MostrarCasilla(const Casilla& casilla) { Mostrar(casilla); }

    /// The visible slots, in stacking order from the bottom.
    std::vector<Casilla> CasillasVisibles() const;

    /// True when the last date asked for had no picture (the first days of
    /// year 101, whose interval begins before the calculable years): the
    /// control then says so instead of showing an empty box.
    bool SinImagen() const { return sinImagen_; }

    Hemisferio Conjunto() const { return conjunto_; }

    /// The picture a slot shows in this control's set, at `escala` device
    /// pixels per pixel (the @2x picture above 1).
    QPixmap Imagen(const Casilla& casilla, qreal escala) const;

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::optional<size_t> Indice(const Casilla& casilla) const;
    void Mostrar(const std::optional<Casilla>& casilla);
    void Revisar();

    Hemisferio conjunto_;
    std::vector<Lamina> laminas_;
    std::bitset<108> visibles_;
    std::bitset<108> pintadas_;  // what the screen shows now
    bool revisionPendiente_ = false;
    bool sinImagen_ = false;
    bool sinImagenPintado_ = false;
    mutable std::map<std::pair<size_t, bool>, QPixmap> cargadas_;  // (slot, @2x): decoded when shown
};

/// The southern-hemisphere control.
class ControlLunaSur : public ControlLuna {
    Q_OBJECT
  public:
    explicit ControlLunaSur(QWidget* parent = nullptr) : ControlLuna(Hemisferio::kSur, parent) {}
};

/// The northern-hemisphere control.
class ControlLunaNorte : public ControlLuna {
    Q_OBJECT
  public:
    explicit ControlLunaNorte(QWidget* parent = nullptr) : ControlLuna(Hemisferio::kNorte, parent) {}
};

}  // namespace selvora
