// The image buttons of the borderless windows: a transparent hot area on top
// that takes the mouse, a lit picture under it (hidden until the pointer comes
// over the hot area) and, for the labelled buttons, the normal picture below.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>
#include <functional>

namespace selvora {

/// The transparent control that receives a button's mouse events: a push
/// button with the caption `nombre` that draws nothing but, while it has the
/// keyboard focus, a frame on the artwork under it. Tab reaches it; Space and
/// Enter press it as a click does; screen readers announce it as a button.
class ZonaActiva : public QAbstractButton {
    Q_OBJECT
  public:
    ZonaActiva(QWidget* padre, const QString& nombre);

  signals:
    void Encima();  ///< the pointer moved over it
    void Fuera();   ///< the pointer left it, for the window's surface or for any other control
    void Click();   ///< the left button went down and up on it, or a key pressed it

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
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
