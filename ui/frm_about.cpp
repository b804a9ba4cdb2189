#include "frm_about.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QPainter>

#include "picture/twips.h"
#include "services/regapi.h"
#include "ui/controles.h"
#include "ui/form1.h"
#include "ui/lugares.h"
#include "ui/fuentes.h"
#include "ui/ventana_x11.h"
#include "ui/ventanas.h"

namespace selvora {

const char* const kDescripcionAcercaDe =
    "  Este programa fue implementado utilizando algunas fórmulas del libro de Jean Meeus (Astronomical "
    "Formulae for Calculators).\r\n\r\n"
    "  Muestra gráficamente y en tiempo real la fase actual de la Luna según el país (y el huso "
    "horario).\r\n\r\n"
    "  También cuenta con la posibilidad de calcular, mostrar y desplegar  las fases siguientes a una fecha "
    "dada.";

namespace {

// The system-information programs a Linux desktop may have, best first.
constexpr const char* kProgramasInfo[] = {"hardinfo", "kinfocenter", "gnome-system-monitor",
                                          "xfce4-taskmanager"};

QString SinRetornos(const char* texto) {
    return QString::fromUtf8(texto).remove('\r');
}

}  // namespace

FrmAbout::FrmAbout(Ventanas& ventanas, Servicios& servicios)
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
    // Moved in when that place is off the screen (a small or scaled screen),
    // title bar included.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const int titulo = style()->pixelMetric(QStyle::PM_TitleBarHeight);
        const QRect conMarco = geometry().adjusted(0, -titulo, 0, 0);
        move(DentroDe(conMarco, pantalla->availableGeometry()) + QPoint(0, titulo));
    }
    SinBotonEnBarra(this, true);
    CrearControles();
    Cargar();
}

void FrmAbout::CrearControles() {
    auto* picIcon = new QLabel(this);
    picIcon->setGeometry(Twips(240, 240, 540, 540));
    picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picIcon->setLineWidth(2);
    picIcon->setAlignment(Qt::AlignCenter);
    picIcon->setPixmap(Arte("icono"));

    const QFont normal = Fuente("MS Sans Serif", 8.25, false);
    lblTitle = new QLabel("Selvora", this);
    lblTitle->setGeometry(Twips(1050, 240, 3885, 480));
    lblTitle->setFont(Fuente("MS Sans Serif", 13.5, false));
    lblVersion = new QLabel("Versión 1.0", this);
    lblVersion->setGeometry(Twips(1050, 780, 3885, 225));
    lblVersion->setFont(normal);
    lblDescription = new QLabel(this);
    lblDescription->setGeometry(Twips(210, 1125, 5445, 1650));
    lblDisclaimer = new QLabel(this);
    lblDisclaimer->setGeometry(Twips(120, 3240, 3870, 705));
    for (QLabel* l : {lblTitle, lblVersion, lblDescription, lblDisclaimer}) {
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setStyleSheet("color: #000000;");
    }
    lblDescription->setFont(normal);
    lblDescription->setWordWrap(true);
    lblDisclaimer->setFont(normal);
    lblDisclaimer->setWordWrap(true);

    cmdOK = new QPushButton("Aceptar", this);
    cmdOK->setGeometry(Twips(4200, 3120, 1500, 345));
    cmdOK->setFont(normal);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);
    cmdSysInfo = new QPushButton("&Info. del sistema...", this);
    cmdSysInfo->setGeometry(Twips(4200, 3600, 1485, 345));
    cmdSysInfo->setFont(normal);
    connect(cmdSysInfo, &QPushButton::clicked, this, &FrmAbout::StartSysInfo);
    // Enter always means "Aceptar", wherever the focus is: a focused
    // "Info. del sistema..." takes Space, not Enter.
    cmdSysInfo->setAutoDefault(false);
    setTabOrder(cmdOK, cmdSysInfo);
    cmdOK->setFocus();
}

void FrmAbout::Cargar() {
    // Opening the box puts the main window back in the top-left corner, on top.
    if (Form1* principal = ventanas_.form1()) {
        principal->move(0, 0);
        principal->raise();
    }
    setWindowTitle("Acerca de Selvora");
    lblDescription->setText(SinRetornos(kDescripcionAcercaDe));
    lblDisclaimer->setText(
        "Copyright © 2026 El equipo de Selvora. Todos los derechos reservados.\n"
        "Hecho en Buenos Aires, Argentina.");
}

void FrmAbout::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    // The etched separator: a white line under a grey one.
    QPainter pintor(this);
    pintor.setPen(QPen(Qt::white, 2));
    pintor.drawLine(Px(120), Px(3000) + 1, Px(5775), Px(3000) + 1);
    pintor.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    pintor.drawLine(Px(90), Px(3000), Px(5760), Px(3000));
}

void FrmAbout::StartSysInfo() {
    // A tool registered where Windows keeps its system-information program is
    // started as it stands; no such value exists here, so a system-information
    // program of the desktop is looked for instead.
    std::string ruta;
    if (GetKeyValue(servicios_.inicio, HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO",
                    "PATH", ruta) &&
        servicios_.lanzador.Iniciar(ruta))
        return;
    for (const char* nombre : kProgramasInfo) {
        const std::string programa = servicios_.lanzador.BuscarEnRuta(nombre);
        if (!programa.empty() && servicios_.lanzador.Iniciar(programa)) return;
    }
    servicios_.mensajes.Mostrar("vorel", "La información del sistema no está disponible en este momento");
}

}  // namespace selvora
