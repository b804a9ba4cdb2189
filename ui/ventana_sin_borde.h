// What the two borderless panels share: always on top, off the taskbar, a
// painted background, image buttons that light up under the pointer, lights
// out and dragging over the bare surface, and minimising that can come back.
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

#include "ui/boton_imagen.h"

namespace selvora {

class Sonidos;

class VentanaSinBorde : public QWidget {
    Q_OBJECT
  public:
    VentanaSinBorde(const QSize& tamano, const QPixmap& fondo, Sonidos& sonidos);

    /// Hides every lit picture, in the order the buttons were added.
    void ApagarLuces();

    /// Minimises the window. While minimised it shows on the taskbar, so a
    /// click there brings it back; restored, it leaves the taskbar again.
    void Minimizar();

    const std::vector<BotonImagen>& Botones() const { return botones_; }

  protected:
    /// The keyboard's path through the window: Tab goes from each control to
    /// the next, Shift+Tab back.
    void OrdenDeTabulacion(std::initializer_list<QWidget*> controles);

    /// Adds a button; `normal` may be null (a glyph drawn in the background).
    /// The lit picture (the artwork named `encendido`) goes above the normal
    /// one and the hot area above both.
    BotonImagen AgregarBoton(const QString& nombre, const QRect& zona, const QRect& lugarEncendido,
                             const QString& encendido, const QRect& lugarNormal = {},
                             const QPixmap* normal = nullptr);

    /// What a click on `boton` does: the click sound (waited for, within its
    /// bound), then `accion` (none: the click alone).
    void AlPulsar(const BotonImagen& boton, std::function<void()> accion = {});

    /// Keeps moves over a control from counting as moves over the surface.
    static void TomarRaton(QWidget* control);

    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    Sonidos& sonidos_;
    QPixmap fondo_;
    std::vector<BotonImagen> botones_;
    enum class Arrastre { kNinguno, kSistema, kManual };
    Arrastre arrastre_ = Arrastre::kNinguno;
    QPoint agarre_;  // where the window was grabbed, from its top-left corner
};

}  // namespace selvora
