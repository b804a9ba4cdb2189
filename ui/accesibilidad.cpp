#include "ui/accesibilidad.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <limits>
#include <mutex>
#include <vector>

#include "picture/control_luna.h"
#include "ui/ayuda.h"
#include "ui/consejo_luna.h"
#include "ui/luna_pulsable.h"
#include "ui/ventana_sin_borde.h"

namespace selvora {
namespace {

constexpr const char* kDecorativo = "selvora_decorativo";
constexpr const char* kVariable = "selvora_texto_variable";
constexpr const char* kAviso = "selvora_aviso";
constexpr const char* kOrden = "selvora_orden_lectura";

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

// A label read by its text, and not there for a screen reader while it has none.
class Rotulo : public QAccessibleWidget {
  public:
    Rotulo(QLabel* l, QAccessible::Role rol) : QAccessibleWidget(l, rol) {}
    QLabel* etiqueta() const { return static_cast<QLabel*>(widget()); }
    QAccessible::State state() const override {
        QAccessible::State estado = QAccessibleWidget::state();
        if (etiqueta()->text().isEmpty()) estado.invisible = true;
        return estado;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return etiqueta()->accessibleName().isEmpty() ? etiqueta()->text() : etiqueta()->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

// The Moon's picture, named by what it shows; while it shows nothing it has
// no name, and a screen reader passes over it.
class Imagen : public QAccessibleWidget {
  public:
    explicit Imagen(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
    // Today's Moon is described as it is when the reader asks, as its
    // tool-tip is, not as it was when the date last changed.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description)
            if (const QString alMomento = DescripcionAlMomento(widget()); !alMomento.isEmpty())
                return alMomento;
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State estado = QAccessibleWidget::state();
        if (widget()->accessibleName().isEmpty()) estado.invisible = true;
        return estado;
    }
    // The main window's picture opens "La Luna hoy": its press action.
    QStringList actionNames() const override {
        return AbreAlPulsar(widget()) ? QStringList{pressAction()} : QAccessibleWidget::actionNames();
    }
    void doAction(const QString& nombre) override {
        if (nombre != pressAction() || !PulsarLuna(widget())) QAccessibleWidget::doAction(nombre);
    }
};

// A panel read as the window it is, by its title, its controls in reading order.
class Ventana : public QAccessibleWidget {
  public:
    explicit Ventana(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}
    QAccessibleInterface* child(int indice) const override {
        const std::vector<QAccessibleInterface*> hijos = EnOrden();
        return indice >= 0 && indice < static_cast<int>(hijos.size()) ? hijos[indice] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* hijo) const override {
        const std::vector<QAccessibleInterface*> hijos = EnOrden();
        const auto it = std::find(hijos.begin(), hijos.end(), hijo);
        return it == hijos.end() ? -1 : static_cast<int>(it - hijos.begin());
    }

  private:
    std::vector<QAccessibleInterface*> EnOrden() const {
        std::vector<QAccessibleInterface*> hijos;
        for (int k = 0; k < childCount(); ++k) hijos.push_back(QAccessibleWidget::child(k));
        const auto puesto = [](const QAccessibleInterface* i) {
            const QVariant orden = i && i->object() ? i->object()->property(kOrden) : QVariant();
            return orden.isValid() ? orden.toInt() : std::numeric_limits<int>::max();
        };
        std::stable_sort(hijos.begin(), hijos.end(),
                         [&](const auto* a, const auto* b) { return puesto(a) < puesto(b); });
        return hijos;
    }
};

// An item of a pop-up menu. A check item is read as a check box, ticked or
// not: the accessibility bus has no role of its own for a check item of a
// menu here, and a plain menu item would not say it can be ticked.
class ItemDeMenu : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    ItemDeMenu(QMenu* menu, QAction* accion) : menu_(menu), accion_(accion) {}

    bool isValid() const override { return menu_ && accion_; }
    QObject* object() const override { return accion_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        // The caption without the marks of its keyboard letters ("&Salir").
        if (t != QAccessible::Name) return {};
        QString nombre = accion_->text();
        return nombre.replace(QLatin1String("&&"), QString(QChar(0xFFFF)))
            .remove('&')
            .replace(QChar(0xFFFF), '&');
    }
    QRect rect() const override {
        return menu_->actionGeometry(accion_).translated(menu_->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override {
        if (accion_->isSeparator()) return QAccessible::Separator;
        return accion_->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State estado;
        estado.invisible = !menu_->isVisible() || !accion_->isVisible();
        estado.focusable = !accion_->isSeparator();
        estado.focused = menu_->activeAction() == accion_;
        estado.disabled = accion_->isSeparator() || !accion_->isEnabled();
        estado.checkable = accion_->isCheckable();
        estado.checked = accion_->isChecked();
        return estado;
    }
    void* interface_cast(QAccessible::InterfaceType tipo) override {
        return tipo == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        if (accion_->isSeparator()) return {};
        return {accion_->isCheckable() ? toggleAction() : pressAction()};
    }
    void doAction(const QString& nombre) override {
        if (accion_->isEnabled() && actionNames().contains(nombre)) accion_->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QPointer<QMenu> menu_;
    QPointer<QAction> accion_;
};

// A pop-up menu whose items are ItemDeMenu, each found at its own place.
class MenuEmergente : public QAccessibleWidget {
  public:
    explicit MenuEmergente(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}
    QMenu* menu() const { return static_cast<QMenu*>(widget()); }
    int childCount() const override { return static_cast<int>(menu()->actions().size()); }
    QAccessibleInterface* child(int indice) const override {
        const QList<QAction*> acciones = menu()->actions();
        return indice >= 0 && indice < acciones.size()
                   ? QAccessible::queryAccessibleInterface(acciones[indice])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* hijo) const override {
        return hijo ? static_cast<int>(menu()->actions().indexOf(qobject_cast<QAction*>(hijo->object())))
                    : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAction* accion = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return accion ? QAccessible::queryAccessibleInterface(accion) : nullptr;
    }
};

// The menu an action is an item of, when it is one.
QMenu* MenuDe(QAction* accion) {
    for (QObject* asociado : accion->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(asociado)) return menu;
    return nullptr;
}

QAccessibleInterface* Fabrica(const QString&, QObject* objeto) {
    if (auto* accion = qobject_cast<QAction*>(objeto)) {
        QMenu* menu = MenuDe(accion);
        return menu ? new ItemDeMenu(menu, accion) : nullptr;
    }
    if (auto* menu = qobject_cast<QMenu*>(objeto)) return new MenuEmergente(menu);
    if (!objeto || !objeto->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(objeto);
    if (objeto->property(kDecorativo).toBool()) return new Oculto(widget);
    if (objeto->property(kAviso).toBool())
        return new Rotulo(static_cast<QLabel*>(widget), QAccessible::AlertMessage);
    if (objeto->property(kVariable).toBool())
        return new Rotulo(static_cast<QLabel*>(widget), QAccessible::StaticText);
    // By type, not by the class names Qt passes in: a renamed class keeps
    // its description.
    if (qobject_cast<ControlLuna*>(widget)) return new Imagen(widget);
    // Our own windows, which Qt would give as a plain client area.
    if (widget->isWindow() && (qobject_cast<VentanaSinBorde*>(widget) || qobject_cast<VentanaAyuda*>(widget)))
        return new Ventana(widget);
    return nullptr;
}

// Gives `w` the mark `marca`. With a screen reader listening, the widget was
// described as it was made, before the mark: that description goes, and the
// next one asked for follows the mark.
void Marcar(QWidget* w, const char* marca) {
    if (w->property(marca).toBool()) return;
    w->setProperty(marca, true);
    if (QAccessible::isActive()) {
        if (QAccessibleInterface* anterior = QAccessible::queryAccessibleInterface(w))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(anterior));
    }
}

}  // namespace

void Decorativo(QWidget* decorado) {
    Marcar(decorado, kDecorativo);
}

void TextoVariable(QLabel* etiqueta) {
    Marcar(etiqueta, kVariable);
}

void TextoCambiado(QLabel* etiqueta, bool estabaVacia) {
    if (!QAccessible::isActive() || !etiqueta->property(kVariable).toBool()) return;
    if (estabaVacia == etiqueta->text().isEmpty()) return;
    // Filled, it appears to a reader as a shown control would; emptied, it goes.
    QAccessibleEvent cambio(etiqueta, estabaVacia ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&cambio);
}

void Aviso(QLabel* etiqueta) {
    Marcar(etiqueta, kAviso);
}

void Anunciar(QLabel* aviso) {
    // Hidden and shown again, so that a reader hears a new message in a line
    // that was already showing as the line appearing.
    aviso->hide();
    aviso->show();
    QAccessibleEvent alerta(aviso, QAccessible::Alert);
    QAccessible::updateAccessibility(&alerta);
}

void OrdenDeLectura(std::initializer_list<QWidget*> controles) {
    int puesto = 0;
    for (QWidget* control : controles) control->setProperty(kOrden, puesto++);
}

void InstalarAccesibilidad() {
    static std::once_flag instalada;
    std::call_once(instalada, [] { QAccessible::installFactory(Fabrica); });
}

}  // namespace selvora
