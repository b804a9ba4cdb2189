#include "ui/consejo_luna.h"

#include <QHelpEvent>
#include <QToolTip>

#include "calc/moon/luz_y_edad.h"
#include "calc/phases/huso.h"
#include "picture/control_luna.h"

namespace selvora {

namespace {

// Answers a control's requests for its tool-tip, in its place.
class ConsejoPedido : public QObject {
  public:
    ConsejoPedido(QWidget* luna, std::function<std::chrono::sys_seconds()> ahora)
        : QObject(luna), ahora_(std::move(ahora)) {
        setObjectName(kNombre);
        luna->installEventFilter(this);
    }

    static constexpr const char* kNombre = "consejoAlMomento";

    QString Descripcion() const {
        return QString::fromStdString(DescripcionLuna(JulianoDeInstante(ahora_())));
    }

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::ToolTip) return false;
        auto* luna = static_cast<QWidget*>(objeto);
        const QString texto = QString::fromStdString(ConsejoLuna(JulianoDeInstante(ahora_())));
        QToolTip::showText(static_cast<QHelpEvent*>(evento)->globalPos(), texto, luna);
        return true;
    }

  private:
    std::function<std::chrono::sys_seconds()> ahora_;
};

}  // namespace

void PonerConsejoLuna(ControlLuna* sur, ControlLuna* norte, double juliano) {
    const QString texto = QString::fromStdString(ConsejoLuna(juliano));
    sur->setToolTip(texto);
    norte->setToolTip(texto);
}

void DescribirLuna(ControlLuna* sur, ControlLuna* norte, double juliano) {
    const QString texto = QString::fromStdString(DescripcionLuna(juliano));
    sur->setAccessibleDescription(texto);
    norte->setAccessibleDescription(texto);
}

QString DescripcionAlMomento(const QWidget* luna) {
    const auto* pedido = dynamic_cast<const ConsejoPedido*>(
        luna->findChild<QObject*>(ConsejoPedido::kNombre, Qt::FindDirectChildrenOnly));
    return pedido ? pedido->Descripcion() : QString();
}

void ConsejoAlMomento(ControlLuna* sur, ControlLuna* norte, std::function<std::chrono::sys_seconds()> ahora) {
    new ConsejoPedido(sur, ahora);
    new ConsejoPedido(norte, std::move(ahora));
}

}  // namespace selvora
