/*
 * Makes a Moon control pressable by giving it a Pulsador child that filters its events. The
 * Pulsador is found again by its object name among direct children, so AbreAlPulsar and PulsarLuna
 * accept any widget and report false for one without it.
 */
#include "ui/luna_pulsable.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "picture/control_luna.h"

namespace selvora {

namespace {

class Pulsador : public QObject {
  public:
    // Parented to the control, so it is deleted with it. The control also becomes focusable by Tab
    // and by click.
    Pulsador(QWidget* luna, std::function<void()> abrir) : QObject(luna), abrir_(std::move(abrir)) {
        setObjectName(kNombre);
        luna->setFocusPolicy(Qt::StrongFocus);
        luna->setCursor(Qt::PointingHandCursor);
        luna->installEventFilter(this);
    }

    static constexpr const char* kNombre = "abrirAlPulsar";

    void Pulsar() const { abrir_(); }

  protected:
    bool eventFilter(QObject* objeto, QEvent* e) override {
        auto* luna = static_cast<QWidget*>(objeto);
        if (e->type() == QEvent::MouseButtonRelease) {
            const auto* raton = static_cast<QMouseEvent*>(e);
            // Only a left release inside the control opens, so moving off before releasing
            // cancels, as with a button; the event is then consumed.
            if (raton->button() == Qt::LeftButton && luna->rect().contains(raton->position().toPoint())) {
                abrir_();
                return true;
            }
        } else if (e->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(e)->key();
            // Other keys pass on to the control.
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) {
                abrir_();
                return true;
            }
        } else if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
            // Not consumed, so the control still handles the focus change itself.
            luna->update();  // the focus frame
        }
        return false;
    }

  private:
    std::function<void()> abrir_;
};

const Pulsador* PulsadorDe(const QWidget* luna) {
    // The cast guards against another direct child that happens to share the name.
    return dynamic_cast<const Pulsador*>(
        luna->findChild<QObject*>(Pulsador::kNombre, Qt::FindDirectChildrenOnly));
}

}  // namespace

void AbrirAlPulsar(ControlLuna* sur, ControlLuna* norte, std::function<void()> abrir) {
    // Each control gets its own Pulsador. The first copies abrir and the second takes the moved
    // original, so the copy must come first.
    new Pulsador(sur, abrir);
    new Pulsador(norte, std::move(abrir));
}

bool AbreAlPulsar(const QWidget* luna) {
    return PulsadorDe(luna) != nullptr;
}

bool PulsarLuna(QWidget* luna) {
    const Pulsador* pulsador = PulsadorDe(luna);
    if (!pulsador) return false;
    pulsador->Pulsar();
    return true;
}

}  // namespace selvora
