#include "acerca_de.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include "platform/ventana_x11.h"
#include "services/sysinfo/info_sistema.h"
#include "ui/accesibilidad.h"
#include "ui/controles.h"
#include "ui/fuentes.h"
#include "ui/lugares.h"
#include "ui/twips.h"
#include "ui/ventana_principal.h"
#include "ui/ventanas.h"

namespace selvora {

const char* const kDescripcionAcercaDe = QT_TRANSLATE_NOOP(
    "AcercaDe",
    "  Este programa fue implementado utilizando algunas fórmulas del libro de Jean Meeus (Astronomical "
    "Formulae for Calculators).\r\n\r\n"
    "  Muestra gráficamente y en tiempo real la fase actual de la Luna según el país (y el huso "
    "horario).\r\n\r\n"
    "  También cuenta con la posibilidad de calcular, mostrar y desplegar las fases siguientes a una fecha "
    "dada.");

namespace {

QString SinRetornos(QString texto) {
    return texto.remove('\r');
}

}  // namespace

AcercaDe::AcercaDe(Ventanas& ventanas, Servicios& servicios)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ventanas_(ventanas),
      servicios_(servicios) {
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // The client area opens at a fixed place, just below the main window
    // once that window sits in the top-left corner.
    setGeometry(QRect(QPoint(Px(5700), Px(4710)), QSize(Px(5940), Px(4110))));
    setFixedSize(size());
    CrearControles();
    Cargar();
    Colocar();
    // Once its flags are final: a change of them makes the native window anew.
    SinBotonEnBarra(this, true);
}

void AcercaDe::Colocar() {
    VentanaPrincipal* principal = ventanas_.Cargada<VentanaPrincipal>();
    // On Wayland the box cannot put the main window in the corner: it
    // belongs to the main window instead, so the compositor keeps it with the
    // window it covers and the two come forward together.
    bool delante = principal && WaylandNativo();
    // Moved in when its place is off the screen, title bar included; away
    // from the main window in the corner, which stays on top and would hide
    // it (a small or scaled screen), or in front of it where there is no room.
    // With no main window loaded there is nothing to keep clear of or to belong to.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const int titulo = style()->pixelMetric(QStyle::PM_TitleBarHeight);
        const QRect conMarco = geometry().adjusted(0, -titulo, 0, 0);
        const QRect panel = principal && !WaylandNativo() ? principal->frameGeometry() : QRect();
        const LugarAnteElPanel lugar = FueraDelPanel(conMarco, panel, pantalla->availableGeometry());
        move(lugar.esquina + QPoint(0, titulo));
        if (lugar.sobreElPanel) {
            // On top like the panel, and its own: shown after the panel was
            // raised, it goes above it, and a window manager keeps it there.
            setWindowFlag(Qt::WindowStaysOnTopHint);
            delante = true;
        }
    }
    if (delante && principal) {
        winId();
        windowHandle()->setTransientParent(principal->windowHandle());
    }
}

void AcercaDe::CrearControles() {
    auto* imagenIcono = new QLabel(this);
    imagenIcono->setGeometry(Twips(240, 240, 540, 540));
    imagenIcono->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    imagenIcono->setLineWidth(2);
    imagenIcono->setAlignment(Qt::AlignCenter);
    imagenIcono->setPixmap(Arte("icono"));
    Decorativo(imagenIcono);  // the program's icon beside its name

    const QFont normal = Fuente("MS Sans Serif", 8.25, false);
    etiquetaTitulo = new QLabel("Selvora", this);
    etiquetaTitulo->setGeometry(Twips(1050, 240, 3885, 480));
    etiquetaTitulo->setFont(Fuente("MS Sans Serif", 13.5, false));
    etiquetaVersion = new QLabel(QCoreApplication::translate("AcercaDe", "Versión 1.0"), this);
    etiquetaVersion->setGeometry(Twips(1050, 780, 3885, 225));
    etiquetaVersion->setFont(normal);
    etiquetaDescripcion = new QLabel(this);
    etiquetaDescripcion->setGeometry(Twips(210, 1125, 5445, 1650));
    etiquetaDerechos = new QLabel(this);
    etiquetaDerechos->setGeometry(Twips(120, 3240, 3870, 705));
    for (QLabel* l : {etiquetaTitulo, etiquetaVersion, etiquetaDescripcion, etiquetaDerechos}) {
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setStyleSheet("color: #000000;");
    }
    etiquetaDescripcion->setFont(normal);
    etiquetaDescripcion->setWordWrap(true);
    etiquetaDerechos->setFont(normal);
    etiquetaDerechos->setWordWrap(true);

    botonAceptar = new QPushButton(QCoreApplication::translate("AcercaDe", "Aceptar"), this);
    botonAceptar->setGeometry(Twips(4200, 3120, 1500, 345));
    botonAceptar->setFont(normal);
    botonAceptar->setDefault(true);
    connect(botonAceptar, &QPushButton::clicked, this, &QDialog::close);
    botonInfoSistema =
        new QPushButton(QCoreApplication::translate("AcercaDe", "&Info. del sistema..."), this);
    botonInfoSistema->setGeometry(Twips(4200, 3600, 1485, 345));
    botonInfoSistema->setFont(normal);
    connect(botonInfoSistema, &QPushButton::clicked, this, &AcercaDe::AbrirInfoSistema);
    // Enter always means "Aceptar", wherever the focus is: a focused
    // "Info. del sistema..." takes Space, not Enter.
    botonInfoSistema->setAutoDefault(false);
    setTabOrder(botonAceptar, botonInfoSistema);
    botonAceptar->setFocus();
}

void AcercaDe::Cargar() {
    // Opening the box puts the main window back in the top-left corner, on top.
    ventanas_.PanelEnLaEsquina();
    setWindowTitle(QCoreApplication::translate("AcercaDe", "Acerca de Selvora"));
    etiquetaDescripcion->setText(SinRetornos(QCoreApplication::translate("AcercaDe", kDescripcionAcercaDe)));
    etiquetaDerechos->setText(
        QCoreApplication::translate("AcercaDe",
                                    "Copyright © 2026 El equipo de Selvora. Todos los derechos reservados.\n"
                                    "Hecho en Buenos Aires, Argentina."));
}

void AcercaDe::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    // The etched separator: a white line under a grey one.
    QPainter pintor(this);
    pintor.setPen(QPen(Qt::white, 2));
    pintor.drawLine(Px(120), Px(3000) + 1, Px(5775), Px(3000) + 1);
    pintor.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    pintor.drawLine(Px(90), Px(3000), Px(5760), Px(3000));
}

void AcercaDe::AbrirInfoSistema() {
    bool hallado = false;
    for (const OrdenInfo& orden : ProgramasInfoSistema(servicios_.lanzador.Escritorio())) {
        const std::string programa = servicios_.lanzador.BuscarEnRuta(orden.programa);
        if (programa.empty()) continue;
        hallado = true;
        if (servicios_.lanzador.Iniciar(programa, orden.argumentos)) return;
    }
    // None installed is no passing state: say so, rather than "try later".
    const QString mensaje =
        hallado ? QCoreApplication::translate("AcercaDe",
                                              "La información del sistema no está disponible en este momento")
                : QCoreApplication::translate("AcercaDe",
                                              "No hay ningún programa de información del sistema instalado");
    servicios_.mensajes.Mostrar("Selvora", mensaje.toStdString());
}

}  // namespace selvora

#include "moc_acerca_de.cpp"  // Qt's meta-object code, compiled here rather than apart
