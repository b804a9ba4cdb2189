/*
 * Gives the Moon controls a tool-tip and a screen-reader description, either fixed for one instant
 * or worked out afresh at each request from a clock callback through a hidden child object that
 * filters the control's events. DescripcionAlMomento finds that child by object name among direct
 * children, so it answers only for controls passed to ConsejoAlMomento.
 */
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
    // Parented to the control, so it is deleted with it; installing itself as filter routes every
    // event of the control through eventFilter.
    ConsejoPedido(QWidget* luna, std::function<std::chrono::sys_seconds()> ahora,
                  std::function<std::vector<std::string>()> salidas)
        : QObject(luna), ahora_(std::move(ahora)), salidas_(std::move(salidas)) {
        setObjectName(kNombre);
        luna->installEventFilter(this);
    }

    static constexpr const char* kNombre = "consejoAlMomento";

    QString Descripcion() const {
        return QString::fromStdString(Con(DescripcionLuna(JulianoDeInstante(ahora_())), ", "));
    }

  protected:
    // Only tool-tip requests are taken; returning true keeps any static tool-tip from showing,
    // while every other event passes on.
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::ToolTip) return false;
        auto* luna = static_cast<QWidget*>(objeto);
        const QString texto = QString::fromStdString(Con(ConsejoLuna(JulianoDeInstante(ahora_())), "\n"));
        QToolTip::showText(static_cast<QHelpEvent*>(evento)->globalPos(), texto, luna);
        return true;
    }

  private:
    // `texto` and the day's rise and set where there are any, `entre` each.
    std::string Con(std::string texto, const char* entre) const {
        // An empty salidas_, as the default argument gives, adds nothing; "x" with phrases "a" and
        // "b" and "\n" becomes "x\na\nb".
        if (salidas_)
            for (const std::string& frase : salidas_()) texto += entre + frase;
        return texto;
    }

    std::function<std::chrono::sys_seconds()> ahora_;
    std::function<std::vector<std::string>()> salidas_;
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

void ConsejoAlMomento(ControlLuna* sur, ControlLuna* norte, std::function<std::chrono::sys_seconds()> ahora,
                      std::function<std::vector<std::string>()> salidas) {
    // Each control gets its own filter; the first copies the callbacks, the second takes them
    // over.
    new ConsejoPedido(sur, ahora, salidas);
    new ConsejoPedido(norte, std::move(ahora), std::move(salidas));
}

}  // namespace selvora
