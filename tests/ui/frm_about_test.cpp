/*
 * Checks the About box built through the environment's window set: its fixed texts, that Return
 * and Escape close it, and how the system-information button picks what to run. The button prefers
 * a path stored in the registry, then a desktop program found on the path, and otherwise shows a
 * message. A separate test drives GetKeyValue against a registry double that refuses write access.
 * Each case builds its own Entorno, so no window, message or started program carries over from one
 * case to the next.
 */
#include "ui/frm_about.h"

#include <gtest/gtest.h>
#include <QKeyEvent>
#include <QTest>

#include "entorno.h"

namespace selvora {
namespace {

using prueba::Entorno;

// A machine where the user may read the registry but not write to it.
class RegistroSoloLectura : public RegistroDoble {
  public:
    // Any request carrying one of the write bits is refused with a zeroed key, while pure read
    // requests pass through to the double, so a reader that asks for more than read access fails
    // here.
    std::int32_t AbrirClave(HKEY raiz, const std::string& ruta, std::uint32_t acceso, HKEY& clave) override {
        constexpr std::uint32_t kEscritura =
            0x0002 | 0x0004 | 0x0020;  // set value, create sub-key, create link
        if (acceso & kEscritura) {
            clave = 0;
            return ERROR_ACCESS_DENIED;
        }
        return RegistroDoble::AbrirClave(raiz, ruta, acceso, clave);
    }
};

// Registry text data as bytes with its terminating zero, the way a REG_SZ value is stored.
std::vector<std::uint8_t> Texto(const std::string& s) {
    std::vector<std::uint8_t> v(s.begin(), s.end());
    v.push_back(0);
    return v;
}

TEST(FrmAbout, ShowsItsTexts) {
    Entorno e;
    FrmAbout* a = e.ventanas.MostrarAcercaDe();
    EXPECT_EQ(a->windowTitle(), "Acerca de Selvora");
    EXPECT_EQ(a->lblTitle->text(), "Selvora");
    EXPECT_EQ(a->lblVersion->text(), "Versión 1.0");
    EXPECT_EQ(
        a->lblDescription->text(),
        "  Este programa fue implementado utilizando algunas fórmulas del libro de Jean Meeus (Astronomical "
        "Formulae for Calculators).\n\n  Muestra gráficamente y en tiempo real la fase actual de la Luna "
        "según el país (y el huso horario).\n\n  También cuenta con la posibilidad de calcular, mostrar y "
        "desplegar  las fases siguientes a una fecha dada.");
    // The disclaimer's wording is not pinned, only that it spans exactly two lines.
    EXPECT_EQ(a->lblDisclaimer->text().count('\n'), 1);
    EXPECT_EQ(a->cmdSysInfo->text(), "&Info. del sistema...");
}

TEST(FrmAbout, EnterAndEscapeCloseIt) {
    for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Escape}) {
        Entorno e;
        FrmAbout* a = e.ventanas.MostrarAcercaDe();
        QTest::keyClick(a, tecla);
        // Flushes deferred deletions so a window closed with deleteLater is destroyed before
        // acercaDe() is checked for null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(e.ventanas.acercaDe(), nullptr) << tecla;
    }
}

TEST(FrmAbout, SystemInformationFromADesktopProgramOrTheMessage) {
    {
        Entorno e;
        FrmAbout* a = e.ventanas.MostrarAcercaDe();
        // Clicking twice with nothing on the path shows the message each time rather than only
        // once.
        a->cmdSysInfo->click();
        a->cmdSysInfo->click();
        EXPECT_EQ(e.mensajes.mostrados,
                  std::vector<std::string>(
                      2, "vorel: La información del sistema no está disponible en este momento"));
        EXPECT_TRUE(e.lanzador.iniciados.empty());
    }
    {
        Entorno e;
        // kinfocenter is the one started even though gnome-system-monitor is listed first, and it
        // is started by its full path.
        e.lanzador.enRuta = {"gnome-system-monitor", "kinfocenter"};
        e.ventanas.MostrarAcercaDe()->cmdSysInfo->click();
        EXPECT_EQ(e.lanzador.iniciados, std::vector<std::string>{"/usr/bin/kinfocenter"});
        EXPECT_TRUE(e.mensajes.mostrados.empty());
    }
    {
        Entorno e;
        e.lanzador.enRuta = {"hardinfo"};
        e.lanzador.arrancan = false;  // found, but it does not start
        e.ventanas.MostrarAcercaDe()->cmdSysInfo->click();
        EXPECT_EQ(e.mensajes.mostrados.size(), 1u);
    }
}

TEST(GetKeyValue, ReadsTextValuesWithReadAccessOnly) {
    RegistroSoloLectura registro;
    HKEY clave = 0;
    registro.soloLectura = false;
    registro.CrearClave(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", 0x3F, clave);
    registro.FijarValor(clave, "PATH", REG_SZ, Texto("C:\\Archivos\\msinfo32.exe"));
    registro.FijarValor(clave, "Largo", REG_SZ, Texto(std::string(1024, 'x')));
    registro.CerrarClave(clave);
    // Filling the key happens before soloLectura is set, so only the reads below run under it.
    registro.soloLectura = true;

    // A non-empty starting value shows that each failure clears the output to "" rather than
    // leaving it as it was.
    std::string valor = "previo";
    EXPECT_TRUE(GetKeyValue(registro, HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
                            valor));
    EXPECT_EQ(valor, "C:\\Archivos\\msinfo32.exe");
    // 1024 characters and the terminator do not fit the buffer.
    EXPECT_FALSE(GetKeyValue(registro, HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO",
                             "Largo", valor));
    EXPECT_EQ(valor, "");
    valor = "previo";
    // A key that does not exist also fails and clears the output.
    EXPECT_FALSE(GetKeyValue(registro, HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools Location",
                             "MSINFO", valor));
    EXPECT_EQ(valor, "");
}

TEST(FrmAbout, ARegisteredPathIsStartedAsItStands) {
    Entorno e;
    HKEY clave = 0;
    e.registro.CrearClave(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", 0x3F, clave);
    // A Unix path is accepted as it stands, and a registered path is preferred over kinfocenter
    // found on the path.
    e.registro.FijarValor(clave, "PATH", REG_SZ, Texto("/opt/info/mostrar"));
    e.lanzador.enRuta = {"kinfocenter"};
    e.ventanas.MostrarAcercaDe()->cmdSysInfo->click();
    EXPECT_EQ(e.lanzador.iniciados, std::vector<std::string>{"/opt/info/mostrar"});
}

}  // namespace
}  // namespace selvora
