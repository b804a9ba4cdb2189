// The image buttons of the borderless windows: a transparent hot area on top
// that takes the mouse, a lit picture under it (hidden until the pointer comes
// over the hot area) and, for the labelled buttons, the normal picture below.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace selvora {

/// The transparent control that receives a button's mouse events.
class ZonaActiva : public QWidget {
    Q_OBJECT
  public:
    explicit ZonaActiva(QWidget* padre);

  signals:
    void Encima();  ///< the pointer moved over it
    void Click();   ///< the left button went down and up on it

  protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    bool pulsado_ = false;
};

/// A picture that takes its own mouse events, so that moving over it is not a
/// move over the window's surface.
QLabel* CrearImagen(QWidget* padre, const QRect& lugar, const QPixmap& imagen);

struct BotonImagen {
    QLabel* normal = nullptr;  ///< null for the glyphs drawn in the window's picture
    QLabel* encendido = nullptr;
    ZonaActiva* zona = nullptr;

    void Apagar() const { encendido->hide(); }
};

}  // namespace selvora
