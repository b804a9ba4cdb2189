#include "ui/accesibilidad.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <mutex>

namespace selvora {
namespace {

constexpr const char* kDecorativo = "selvora_decorativo";

// A widget a screen reader passes over: not showing, no text.
class Oculto : public QAccessibleWidget {
  public:
    explicit Oculto(QWidget* w) : QAccessibleWidget(w, QAccessible::Pane) {}
    QAccessible::State state() const override {
        QAccessible::State estado = QAccessibleWidget::state();
        estado.invisible = true;
        return estado;
    }
    QString text(QAccessible::Text) const override { return {}; }
};

QAccessibleInterface* Fabrica(const QString& clase, QObject* objeto) {
    if (!objeto || !objeto->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(objeto);
    if (objeto->property(kDecorativo).toBool()) return new Oculto(widget);
    if (clase == QLatin1String("selvora::ControlLuna"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

}  // namespace

void Decorativo(QWidget* decorado) {
    decorado->setProperty(kDecorativo, true);
    // With a screen reader listening, the widget was announced as it was
    // made, before this mark: that description goes, and the next one asked
    // for is the hidden one.
    if (QAccessible::isActive()) {
        if (QAccessibleInterface* anterior = QAccessible::queryAccessibleInterface(decorado);
            anterior && !dynamic_cast<Oculto*>(anterior))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(anterior));
    }
}

void InstalarAccesibilidad() {
    static std::once_flag instalada;
    std::call_once(instalada, [] { QAccessible::installFactory(Fabrica); });
}

}  // namespace selvora
