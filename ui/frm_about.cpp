#include "frm_about.h"

#include <QFileInfo>
#include <QPainter>

#include "ui/controles.h"
#include "ui/form1.h"
#include "ui/fuentes.h"
#include "ui/twips.h"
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

constexpr std::uint32_t kLectura = 0x20019;  // KEY_READ: the look-ups only read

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
    std::string ruta;
    if (GetKeyValue(servicios_.registro, HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO",
                    "PATH", ruta)) {
        if (servicios_.lanzador.Iniciar(ruta)) return;
    } else if (GetKeyValue(servicios_.registro, HKEY_LOCAL_MACHINE,
                           "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", ruta)) {
        const std::string programa = ruta + "\\MSINFO32.EXE";
        if (QFileInfo::exists(QString::fromStdString(programa)) && servicios_.lanzador.Iniciar(programa))
            return;
    } else {
        // No registry here: a system-information program of the desktop.
        for (const char* nombre : kProgramasInfo) {
            const std::string programa = servicios_.lanzador.BuscarEnRuta(nombre);
            if (!programa.empty() && servicios_.lanzador.Iniciar(programa)) return;
        }
    }
    servicios_.mensajes.Mostrar("vorel", "La información del sistema no está disponible en este momento");
}

bool GetKeyValue(Registro& registro, HKEY KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                 std::string& KeyVal) {
    HKEY clave = 0;
    if (registro.AbrirClave(KeyRoot, KeyName, kLectura, clave) != ERROR_SUCCESS) {
        KeyVal.clear();
        return false;
    }
    std::uint32_t tipo = 0;
    std::vector<std::uint8_t> datos;
    constexpr size_t kTamano = 1024;
    if (registro.ConsultarValor(clave, SubKeyRef, tipo, datos) != ERROR_SUCCESS || datos.size() > kTamano ||
        datos.empty()) {
        // Too long for the buffer, or no data at all: the look-up fails.
        KeyVal.clear();
        registro.CerrarClave(clave);
        return false;
    }
    std::string texto(datos.begin(), datos.end());
    if (texto.back() == '\0') texto.pop_back();
    if (tipo == REG_SZ) {
        KeyVal = texto;
    } else if (tipo == REG_DWORD) {
        static const char kCifras[] = "0123456789ABCDEF";
        for (auto c = texto.rbegin(); c != texto.rend(); ++c) {
            const unsigned codigo = static_cast<unsigned char>(*c);
            if (codigo >= 16) KeyVal += kCifras[codigo >> 4];
            KeyVal += kCifras[codigo & 15];
        }
        KeyVal = "&h" + KeyVal;
    }
    registro.CerrarClave(clave);
    return true;
}

}  // namespace selvora
