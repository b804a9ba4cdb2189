#include "platform/bandeja.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

namespace selvora {

BandejaQt::BandejaQt(std::function<bool()> hayBandeja) : hayBandeja_(std::move(hayBandeja)) {}

BandejaQt::~BandejaQt() {
    delete icono_;
}

bool BandejaQt::Mostrar(const QIcon& icono, const std::string& consejo) {
    if (!icono_) {
        // Qt chooses between StatusNotifierItem and XEmbed once, when it makes
        // its first tray icon: made before any tray is up it could be lost
        // for good. Once made, Qt follows that tray as it comes and goes.
        if (!elegida_) elegida_ = hayBandeja_();
        if (!elegida_) return false;
        if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
        icono_ = new QSystemTrayIcon(this);
        connect(icono_, &QSystemTrayIcon::activated, this, &BandejaQt::Activada);
        if (!menu_) {
            // A StatusNotifierItem tray expects a menu, and "Salir" is how a
            // program that lives in the tray ends without changing how it starts.
            menu_ = std::make_unique<QMenu>();
            // Some trays (GNOME's) show no tool-tip: the menu carries its
            // text too, greyed, as a line to read rather than a choice.
            consejoEnMenu_ = menu_->addAction(QString());
            consejoEnMenu_->setEnabled(false);
            menu_->addSeparator();
            connect(menu_->addAction(QCoreApplication::translate("Bandeja", "Mostrar Selvora")),
                    &QAction::triggered, this, [this] { Avisar(&Bandeja::MostrarPedido); });
            connect(menu_->addAction(QCoreApplication::translate("Menu", "La Luna hoy")), &QAction::triggered,
                    this, [this] { Avisar(&Bandeja::LunaHoyPedida); });
            antesDeSalir_ = menu_->addSeparator();
            connect(menu_->addAction(QCoreApplication::translate("Bandeja", "Salir")), &QAction::triggered,
                    this, [this] { Avisar(&Bandeja::SalirPedido); });
            MostrarOpciones();
        }
        icono_->setContextMenu(menu_.get());
    }
    icono_->setIcon(icono);
    const QString texto = QString::fromStdString(consejo);
    icono_->setToolTip(texto);
    consejoEnMenu_->setText(texto);
    icono_->show();
    return true;
}

void BandejaQt::PonerOpciones(const std::vector<Opcion>& opciones) {
    if (opciones == opciones_) return;
    opciones_ = opciones;
    MostrarOpciones();
}

void BandejaQt::MostrarOpciones() {
    if (!menu_) return;  // the menu takes them when it is made
    for (QAction* item : itemsOpciones_) delete item;
    itemsOpciones_.clear();
    for (size_t k = 0; k < opciones_.size(); ++k) {
        auto* item = new QAction(opciones_[k].texto, menu_.get());
        item->setCheckable(true);
        item->setChecked(opciones_[k].marcada);
        const int indice = static_cast<int>(k);
        connect(item, &QAction::triggered, this, [this, indice](bool marcada) {
            opciones_[static_cast<size_t>(indice)].marcada = marcada;
            QTimer::singleShot(0, this, [this, indice, marcada] { emit OpcionCambiada(indice, marcada); });
        });
        menu_->insertAction(antesDeSalir_, item);
        itemsOpciones_.push_back(item);
    }
    // Set apart from "Mostrar Selvora" above them.
    if (!opciones_.empty())
        itemsOpciones_.insert(itemsOpciones_.begin(), menu_->insertSeparator(itemsOpciones_.front()));
}

void BandejaQt::Quitar() {
    if (!icono_) return;
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
    esperandoSoltar_ = false;
    icono_->hide();
    // Later, in case the removal comes from a handler of the icon's own signal.
    icono_->deleteLater();
    icono_ = nullptr;
}

void BandejaQt::Activada(QSystemTrayIcon::ActivationReason razon) {
    if (razon != QSystemTrayIcon::Trigger && razon != QSystemTrayIcon::DoubleClick) return;
    // A StatusNotifierItem tray reports a left click once the button is up.
    // An XEmbed icon is a small window of our own, and Qt reports the click
    // as soon as the button goes down on it: the click is then its release
    // over the icon, which the event filter waits for.
    if (QGuiApplication::mouseButtons() & Qt::LeftButton) {
        esperandoSoltar_ = true;
        return;
    }
    if (razon == QSystemTrayIcon::Trigger) Avisar(&Bandeja::Pulsada);
}

bool BandejaQt::eventFilter(QObject*, QEvent* e) {
    if (!esperandoSoltar_ || e->type() != QEvent::MouseButtonRelease) return false;
    const auto* raton = static_cast<const QMouseEvent*>(e);
    if (raton->button() != Qt::LeftButton) return false;
    esperandoSoltar_ = false;
    // The icon's window holds the pointer while the button is down, so the
    // release comes to it wherever the pointer is: only over the icon is it a click.
    if (icono_ && icono_->geometry().contains(raton->globalPosition().toPoint())) Avisar(&Bandeja::Pulsada);
    return false;
}

void BandejaQt::Avisar(void (Bandeja::*senal)()) {
    // Later: the receiver may remove the icon whose event or menu is still returning.
    QTimer::singleShot(0, this, [this, senal] { emit(this->*senal)(); });
}

}  // namespace selvora

#include "moc_bandeja.cpp"  // Qt's meta-object code, compiled here rather than apart
