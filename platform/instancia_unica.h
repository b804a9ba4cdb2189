// One running program per session. The first start becomes the running
// program; a later one (the menu, the launcher, the autostart entry, a
// terminal) asks it to come to the front and ends. On the session bus the
// running program owns a well-known name, which the bus gives to exactly one
// of two starts at the same instant; with no session bus it holds a lock in
// XDG_RUNTIME_DIR, which the system releases when the program dies, and
// listens on a socket beside it.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QSocketNotifier;

namespace selvora {

class InstanciaUnica : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.selvora.Selvora")
  public:
    enum class Resultado {
        kPrimera,    ///< this is the running program now
        kEntregada,  ///< another one runs and was asked to come forward: end
        kSinGuardia  ///< neither a session bus nor a runtime folder: run unguarded
    };

    /// `nombreBus` on the session bus; `carpeta` for the lock and the socket
    /// when there is no session bus (empty: XDG_RUNTIME_DIR).
    explicit InstanciaUnica(QString nombreBus = "org.selvora.Selvora", QString carpeta = QString());
    ~InstanciaUnica() override;

    /// Becomes the running program, or hands over to the one that runs.
    Resultado Reclamar();
    /// The same without looking at the session bus.
    Resultado ReclamarSinBus();

  public slots:
    /// Called over the bus by a later start.
    Q_SCRIPTABLE void Mostrar();

  signals:
    /// A later start asked the running program to come to the front.
    void MostrarPedido();

  private:
    Resultado ReclamarEnBus();
    bool Escuchar(const QByteArray& socket);
    void Atender();
    bool Entregar(const QByteArray& socket);

    QString nombreBus_;
    QString carpeta_;
    int cerrojo_ = -1;  // the lock file, held while this program runs
    int escucha_ = -1;  // the socket later starts knock on
    std::unique_ptr<QSocketNotifier> llamada_;
};

}  // namespace selvora
