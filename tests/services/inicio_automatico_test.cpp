// The start-at-login box's handling, over the start-at-login double and over
// the XDG autostart entry in a temporary XDG_CONFIG_HOME.
#include "services/autostart/inicio_automatico.h"
#include "services/autostart/desktop_entry.h"
#include "services/autostart/inicio_sesion.h"
#include "services/settings/ajustes.h"
#include "services/settings/archivos.h"
#include "tests/dobles/dobles.h"
#include "tests/temporal.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace selvora {
namespace {

using prueba::CarpetaTemporal;
using prueba::Contenido;
using prueba::Existe;

TEST(AplicarInicioAutomatico, WithoutTheRightToRegisterTheSettingIsSavedAnyway) {
    CarpetaTemporal t;
    const Ajustes ajustes(t.Ruta("luna.cfg"));
    InicioSesionDoble inicio;
    inicio.soloLectura = true;
    AplicarInicioAutomatico(inicio, true, "/opt/selvora/", ajustes);
    EXPECT_EQ(LeerDato(t.Ruta("luna.cfg"), "Inicio", "Activado"), "1");
    EXPECT_FALSE(inicio.programa);
    AplicarInicioAutomatico(inicio, false, "/opt/selvora/", ajustes);
    EXPECT_EQ(LeerDato(t.Ruta("luna.cfg"), "Inicio", "Activado"), "0");
}

// The XDG backend, with XDG_CONFIG_HOME pointing into a temporary folder.
class InicioSesionXdgTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* antes = std::getenv("XDG_CONFIG_HOME");
        if (antes != nullptr) xdgAnterior_ = antes;
        setenv("XDG_CONFIG_HOME", t_.Ruta("config").c_str(), 1);
    }
    void TearDown() override {
        if (xdgAnterior_)
            setenv("XDG_CONFIG_HOME", xdgAnterior_->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }
    std::string Entrada(const std::string& nombre = "vorel") const {
        return t_.Ruta("config/autostart/" + nombre + ".desktop");
    }
    int EntradasAutostart() const {
        return static_cast<int>(
            QDir(QString::fromStdString(t_.Ruta("config/autostart"))).entryList(QDir::Files).size());
    }

    CarpetaTemporal t_;
    std::optional<std::string> xdgAnterior_;
};

TEST_F(InicioSesionXdgTest, UsesXdgConfigHome) {
    InicioSesionXdg r;
    EXPECT_EQ(r.Entrada(), Entrada());
}

TEST_F(InicioSesionXdgTest, TickUntickTick) {
    InicioSesionXdg r;
    const std::string carpeta = "/opt/Selvora/";
    const std::string ajustes = t_.Ruta("luna.cfg");
    AplicarInicioAutomatico(r, true, carpeta, Ajustes(ajustes));
    ASSERT_TRUE(Existe(Entrada()));
    const std::string primera = Contenido(Entrada());
    EXPECT_EQ(ValorEntrada(primera, "Exec"), std::optional<std::string>("\"/opt/Selvora/vorel\""));
    EXPECT_EQ(LeerDato(ajustes, "Inicio", "Activado"), "1");

    EXPECT_EQ(r.Activado(), "/opt/Selvora/vorel");

    AplicarInicioAutomatico(r, false, carpeta, Ajustes(ajustes));
    EXPECT_FALSE(Existe(Entrada()));
    EXPECT_EQ(LeerDato(ajustes, "Inicio", "Activado"), "0");
    EXPECT_EQ(r.Activado(), std::nullopt);

    AplicarInicioAutomatico(r, true, carpeta, Ajustes(ajustes));
    EXPECT_EQ(Contenido(Entrada()), primera);
    EXPECT_EQ(EntradasAutostart(), 1);
    EXPECT_EQ(LeerDato(ajustes, "Inicio", "Activado"), "1");
}

TEST_F(InicioSesionXdgTest, UntickingWithNoEntryIsFalseAndStillRecords) {
    InicioSesionXdg r;
    EXPECT_FALSE(r.Desactivar());
    AplicarInicioAutomatico(r, false, "/opt/Selvora/", Ajustes(t_.Ruta("luna.cfg")));
    EXPECT_EQ(LeerDato(t_.Ruta("luna.cfg"), "Inicio", "Activado"), "0");
    EXPECT_EQ(EntradasAutostart(), 0);
}

TEST_F(InicioSesionXdgTest, RefusesWhatAnEntryCannotHoldAndReadsHiddenAsOff) {
    InicioSesionXdg r;
    EXPECT_FALSE(r.Activar(""));
    EXPECT_FALSE(r.Activar("/a\xFF/vorel"));
    EXPECT_EQ(EntradasAutostart(), 0);
    ASSERT_TRUE(r.Activar("/a/vorel"));
    // Turned off in the desktop's settings, the entry stays but is hidden.
    {
        QFile entrada(QString::fromStdString(Entrada()));
        ASSERT_TRUE(entrada.open(QIODevice::Append));
        entrada.write("Hidden=true\n");
    }
    EXPECT_EQ(r.Activado(), std::nullopt);
}

// A configuration folder whose name is not UTF-8 (Latin-1 "é"): the entry
// goes into that very folder, is read back and removed there.
TEST_F(InicioSesionXdgTest, AConfigurationFolderThatIsNotUtf8IsUsedByItsBytes) {
    const std::string carpeta = t_.Ruta("conf\xe9/autostart");
    InicioSesionXdg r(carpeta);
    ASSERT_TRUE(r.Activar("/opt/selvora/vorel"));
    EXPECT_EQ(r.Entrada(), carpeta + "/vorel.desktop");
    EXPECT_NE(Contenido(r.Entrada()).find("/opt/selvora/vorel"), std::string::npos);
    EXPECT_EQ(r.Activado(), "/opt/selvora/vorel");
    EXPECT_TRUE(r.Desactivar());
    EXPECT_FALSE(Existe(r.Entrada()));
    EXPECT_EQ(r.Activado(), std::nullopt);
}

// A program folder whose name is not UTF-8 cannot be named in an entry: the
// tick changes nothing and answers so, where a refused write of a name the
// entry could hold still saves the setting.
TEST(AplicarInicioAutomatico, AProgramFolderThatCannotBeNamedChangesNothing) {
    CarpetaTemporal t;
    const Ajustes ajustes(t.Ruta("luna.cfg"));
    InicioSesionDoble inicio;
    EXPECT_FALSE(AplicarInicioAutomatico(inicio, true, "/opt/Programaci\xf3n/", ajustes));
    EXPECT_TRUE(inicio.llamadas.empty());
    EXPECT_FALSE(Existe(t.Ruta("luna.cfg")));
    EXPECT_TRUE(AplicarInicioAutomatico(inicio, true, "/opt/Programaci\xc3\xb3n/", ajustes));
    EXPECT_EQ(inicio.programa, "/opt/Programaci\xc3\xb3n/vorel");
    EXPECT_TRUE(AplicarInicioAutomatico(inicio, false, "/opt/Programaci\xf3n/", ajustes));
    EXPECT_EQ(LeerDato(t.Ruta("luna.cfg"), "Inicio", "Activado"), "0");
}

TEST(DesktopEntry, Utf8IsCheckedByTheStandardsRules) {
    // Expected: well-formed UTF-8 as RFC 3629 defines it (no overlong form, surrogate or past U+10FFFF).
    const struct {
        std::string texto;
        bool utf8;
    } casos[] = {
        {"", true},
        {"/opt/selvora/vorel", true},
        {"/opt/Programaci\xc3\xb3n", true},
        {"\xe2\x82\xac \xf0\x9f\x8c\x95", true},  // euro sign, full moon
        {"/opt/Programaci\xf3n", false},          // Latin-1
        {"\xc3", false},                          // cut short
        {"\xc0\xaf", false},                      // overlong
        {"\xe0\x80\xaf", false},                  // overlong
        {"\xed\xa0\x80", false},                  // a surrogate
        {"\xf4\x90\x80\x80", false},              // past U+10FFFF
        {"\xc3\xb3\xff", false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(EsUtf8(caso.texto), caso.utf8) << testing::PrintToString(caso.texto);
}

// The entry names Selvora. Renewed at start it follows the program to its
// folder but stays off where the desktop's own settings turned it off; a tick
// in the program writes it afresh, on.
TEST_F(InicioSesionXdgTest, RenewingKeepsTheDesktopsSwitchOffAndATickTurnsItOn) {
    InicioSesionXdg r;
    ASSERT_TRUE(r.Activar("/viejo/vorel"));
    const std::string fresca = Contenido(Entrada());
    EXPECT_EQ(ValorEntrada(fresca, "Name"), std::optional<std::string>("Selvora"));
    EXPECT_EQ(ValorEntrada(fresca, "Icon"), std::optional<std::string>("selvora"));
    EXPECT_TRUE(ValorEntrada(fresca, "Comment").has_value());
    EXPECT_EQ(DesactivacionDe(fresca), Desactivacion{});

    // Expected: Hidden=true is the freedesktop autostart rules' switch-off, the X-GNOME key GNOME's own.
    const struct {
        const char* linea;
        Desactivacion desactivacion;
    } casos[] = {
        {"Hidden=true\n", {true, false}},
        {"X-GNOME-Autostart-enabled=false\n", {false, true}},
        {"Hidden=false\n", {false, false}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        ASSERT_TRUE(r.Activar("/viejo/vorel"));
        {  // the desktop's tool edits the entry in place
            std::string texto = Contenido(Entrada());
            const std::string gnome = "X-GNOME-Autostart-enabled=true\n";
            if (std::string(c.linea).rfind("X-GNOME", 0) == 0) texto.erase(texto.find(gnome), gnome.size());
            QFile entrada(QString::fromStdString(Entrada()));
            ASSERT_TRUE(entrada.open(QIODevice::WriteOnly));
            entrada.write((texto + c.linea).c_str());
        }
        ASSERT_TRUE(r.Renovar("/nuevo/vorel"));
        const std::string renovada = Contenido(Entrada());
        EXPECT_EQ(ValorEntrada(renovada, "Exec"), std::optional<std::string>("\"/nuevo/vorel\""));
        EXPECT_EQ(DesactivacionDe(renovada), c.desactivacion);
        EXPECT_EQ(r.Activado().has_value(), c.desactivacion == Desactivacion{});

        ASSERT_TRUE(r.Activar("/nuevo/vorel"));
        EXPECT_EQ(DesactivacionDe(Contenido(Entrada())), Desactivacion{});
        EXPECT_EQ(r.Activado(), "/nuevo/vorel");
    }
    // With no entry at all, renewing registers.
    ASSERT_TRUE(r.Desactivar());
    ASSERT_TRUE(r.Renovar("/nuevo/vorel"));
    EXPECT_EQ(r.Activado(), "/nuevo/vorel");
}

// Folders a program may be installed in, each hostile to a naive Exec line.
const std::vector<std::string> kCarpetasHostiles = {
    "Mi Carpeta",
    "comillas \"dobles\"",
    "it's",
    "d\u00f3lar $HOME y $(touch PWNED)",
    "punto; y coma; touch PWNED;",
    "porcentaje %f %u %% %",
    "barra\\invertida\\\\doble\\",
    "acento `touch PWNED`",
    "<>|&*?#()~=[]{}!",
    " espacio inicial",
    "tab\tulador",
    "\u00f1and\u00fa \u6708",
    "'; rm -rf PWNED; echo '",
    "\\\"$`%%\\\\",
};

TEST_F(InicioSesionXdgTest, HostileFoldersGiveAValidEntryThatRunsThatProgramAndNothingElse) {
    InicioSesionXdg r;
    const QString validador = QStandardPaths::findExecutable("desktop-file-validate");
    const QString gio = QStandardPaths::findExecutable("gio");
    const std::string marca = t_.Ruta("ejecutado");
    for (const std::string& nombre : kCarpetasHostiles) {
        SCOPED_TRACE(nombre);
        // The program: a script that writes the path it was started as.
        const std::string carpeta = t_.Ruta("prog/" + nombre) + "/";
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(carpeta)));
        const std::string programa = ProgramaDeInicio(carpeta);
        {
            QFile script(QString::fromStdString(programa));
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            // Written aside and renamed, so the test never reads it half-written.
            script.write(("#!/bin/sh\nprintf '%s' \"$0\" > '" + marca + ".tmp' && mv '" + marca + ".tmp' '" +
                          marca + "'\n")
                             .c_str());
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QFile::remove(QString::fromStdString(marca));

        AplicarInicioAutomatico(r, true, carpeta, Ajustes(t_.Ruta("luna.cfg")));
        ASSERT_TRUE(Existe(Entrada()));
        std::optional<std::string> exec = ValorEntrada(Contenido(Entrada()), "Exec");
        ASSERT_TRUE(exec.has_value());
        EXPECT_EQ(ProgramaDeExec(*exec), std::optional<std::string>(programa)) << *exec;

        // Read back as the program that starts at login.
        EXPECT_EQ(r.Activado(), std::optional<std::string>(programa));

        if (!validador.isEmpty()) {
            QProcess p;
            p.start(validador, {QString::fromStdString(Entrada())});
            ASSERT_TRUE(p.waitForFinished(10000));
            EXPECT_EQ(p.exitCode(), 0)
                << p.readAllStandardOutput().toStdString() << p.readAllStandardError().toStdString() << "\n"
                << *exec;
        }
        // GLib looks for the program under the Exec text before it turns "%%" into
        // "%", so it cannot start a program whose path holds a percent sign,
        // however the entry is written; the Desktop Entry reading above can.
        if (!gio.isEmpty() && nombre.find('%') == std::string::npos) {
            // What a session's autostart does: launch the entry.
            QProcess p;
            p.setWorkingDirectory(QString::fromStdString(t_.Ruta()));
            p.start(gio, {QStringLiteral("launch"), QString::fromStdString(Entrada())});
            ASSERT_TRUE(p.waitForFinished(10000));
            for (int i = 0; i < 100 && !Existe(marca); ++i) QThread::msleep(20);
            EXPECT_EQ(Contenido(marca), programa) << p.readAllStandardError().toStdString();
        }
        EXPECT_FALSE(Existe(t_.Ruta("PWNED")));
        EXPECT_FALSE(Existe(t_.Ruta("prog/PWNED")));
        EXPECT_FALSE(Existe(carpeta + "PWNED"));
    }
    if (validador.isEmpty()) std::printf("desktop-file-validate not found: entries not validated\n");
    if (gio.isEmpty()) std::printf("gio not found: entries not launched\n");
}

TEST(DesktopEntry, QuotesAndReadsBackExec) {
    EXPECT_EQ(CitarExec("/opt/Mi Carpeta/vorel"), "\"/opt/Mi Carpeta/vorel\"");
    EXPECT_EQ(CitarExec("/a$b/vorel"), "\"/a\\\\$b/vorel\"");      // \\$ in the file
    EXPECT_EQ(CitarExec("/a\\b/vorel"), "\"/a\\\\\\\\b/vorel\"");  // four backslashes
    EXPECT_EQ(CitarExec("/a%b/vorel"), "\"/a%%b/vorel\"");
    EXPECT_EQ(CitarExec("/a\"b/vorel"), "\"/a\\\\\"b/vorel\"");
    EXPECT_EQ(ProgramaDeExec("/usr/bin/x"), std::optional<std::string>("/usr/bin/x"));
    EXPECT_EQ(ProgramaDeExec("/usr/bin/x --arg"), std::nullopt);
    EXPECT_EQ(ProgramaDeExec("\"/a b"), std::nullopt);
}

}  // namespace
}  // namespace selvora
