// GuardarValorRegistro, BorrarValorRegistro and the Check1 handling,
// over the registry double and over the XDG autostart backend in a temporary
// XDG_CONFIG_HOME.
#include "services/regapi.h"
#include "services/archivos.h"
#include "services/desktop_entry.h"
#include "services/dobles.h"
#include "services/registro_xdg.h"
#include "temporal.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>

namespace selvora {
namespace {

using prueba::CarpetaTemporal;
using prueba::Contenido;
using prueba::Existe;

// Copies the string's bytes and, by default, adds a trailing zero byte, which is the form the
// tests below expect REG_SZ data to take when it is read back.
std::vector<std::uint8_t> Bytes(const std::string& s, bool cero = true) {
    std::vector<std::uint8_t> b(s.begin(), s.end());
    if (cero) b.push_back(0);
    return b;
}

// Values are stored little-endian, so the number 1 becomes {1, 0, 0, 0}.
TEST(GuardarValorRegistro, TiposUnoYCuatro) {
    RegistroDoble r;
    HKEY k = 0;
    ASSERT_EQ(r.CrearClave(HKEY_LOCAL_MACHINE, kClaveInicio, kAccesoClave, k), ERROR_SUCCESS);
    EXPECT_EQ(GuardarValorRegistro(r, k, "n", REG_DWORD, std::uint32_t{1}), ERROR_SUCCESS);
    EXPECT_EQ(r.Buscar(HKEY_LOCAL_MACHINE, kClaveInicio, "n")->datos,
              (std::vector<std::uint8_t>{1, 0, 0, 0}));
    // Text given for a REG_DWORD value is parsed as a decimal number: 258 = 0x0102, stored low
    // byte first as {2, 1, 0, 0}, while text that is not a number ("uno") is refused.
    EXPECT_EQ(GuardarValorRegistro(r, k, "n", REG_DWORD, std::string("258")), ERROR_SUCCESS);
    EXPECT_EQ(r.Buscar(HKEY_LOCAL_MACHINE, kClaveInicio, "n")->datos,
              (std::vector<std::uint8_t>{2, 1, 0, 0}));
    EXPECT_EQ(GuardarValorRegistro(r, k, "n", REG_DWORD, std::string("uno")), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(GuardarValorRegistro(r, k, "t", REG_SZ, std::string("D:\\Calendario\\vorel.exe")),
              ERROR_SUCCESS);
    EXPECT_EQ(r.Buscar(HKEY_LOCAL_MACHINE, kClaveInicio, "t")->datos, Bytes("D:\\Calendario\\vorel.exe"));
    EXPECT_EQ(r.Buscar(HKEY_LOCAL_MACHINE, kClaveInicio, "t")->tipo, REG_SZ);
    // A number given for a REG_SZ value is stored as its decimal text with the trailing zero, so
    // 42 becomes the bytes of "42" plus 0.
    EXPECT_EQ(GuardarValorRegistro(r, k, "t", REG_SZ, std::uint32_t{42}), ERROR_SUCCESS);
    EXPECT_EQ(r.Buscar(HKEY_LOCAL_MACHINE, kClaveInicio, "t")->datos, Bytes("42"));
    // Any other type writes nothing and returns 0.
    size_t llamadas = r.llamadas.size();
    EXPECT_EQ(GuardarValorRegistro(r, k, "x", 3, std::string("abc")), 0);
    // An unchanged call log shows that the double was never called for type 3, not just that
    // nothing was stored.
    EXPECT_EQ(r.llamadas.size(), llamadas);
    EXPECT_EQ(r.Buscar(HKEY_LOCAL_MACHINE, kClaveInicio, "x"), nullptr);
    // A closed key cannot be written.
    r.CerrarClave(k);
    // The handle stays in `k` after CerrarClave, so this checks that a closed handle is refused
    // rather than reused.
    EXPECT_EQ(GuardarValorRegistro(r, k, "n", REG_SZ, std::string("a")), ERROR_INVALID_HANDLE);
}

// Deleting reports true only when the key opens and the value exists; a missing key and a missing
// value both give false.
TEST(BorrarValorRegistro, ContratoSobreElDoble) {
    RegistroDoble r;
    // No key at all: the open fails, the delete with handle 0 fails.
    EXPECT_FALSE(BorrarValorRegistro(r, HKEY_LOCAL_MACHINE, kClaveInicio, kValorInicio));
    HKEY k = 0;
    r.CrearClave(HKEY_LOCAL_MACHINE, kClaveInicio, kAccesoClave, k);
    EXPECT_FALSE(BorrarValorRegistro(r, HKEY_LOCAL_MACHINE, kClaveInicio, kValorInicio));
    GuardarValorRegistro(r, k, kValorInicio, REG_SZ, std::string("x"));
    // "VOREL" removes the value written under kValorInicio, which is why the next delete of
    // kValorInicio finds nothing.
    EXPECT_TRUE(BorrarValorRegistro(r, HKEY_LOCAL_MACHINE, kClaveInicio, "VOREL"));
    EXPECT_FALSE(BorrarValorRegistro(r, HKEY_LOCAL_MACHINE, kClaveInicio, kValorInicio));
}

// With a read-only registry the startup value is never written, yet the settings file still
// records the requested state, for both 1 and 0.
TEST(AplicarInicioAutomatico, SinPermisoElAjusteSeGuardaIgual) {
    CarpetaTemporal t;
    RegistroDoble r;
    r.soloLectura = true;
    AplicarInicioAutomatico(r, 1, "/opt/selvora/", t.Ruta("luna.cfg"));
    EXPECT_EQ(LeerDato(t.Ruta("luna.cfg"), "Inicio", "Activado"), "1");
    EXPECT_EQ(r.Buscar(HKEY_LOCAL_MACHINE, kClaveInicio, kValorInicio), nullptr);
    AplicarInicioAutomatico(r, 0, "/opt/selvora/", t.Ruta("luna.cfg"));
    EXPECT_EQ(LeerDato(t.Ruta("luna.cfg"), "Inicio", "Activado"), "0");
}

// The XDG backend, with XDG_CONFIG_HOME pointing into a temporary folder.
class RegistroXdgTest : public ::testing::Test {
  protected:
    // The old value is kept in an optional so that TearDown can tell an unset variable from one
    // set to an empty string and restore either exactly.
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
    // The desktop entry a value named `nombre` maps to in the temporary autostart folder.
    std::string Entrada(const std::string& nombre = "vorel") const {
        return t_.Ruta("config/autostart/" + nombre + ".desktop");
    }
    // Counts only files; a missing autostart folder lists nothing and so counts as 0.
    int EntradasAutostart() const {
        return static_cast<int>(
            QDir(QString::fromStdString(t_.Ruta("config/autostart"))).entryList(QDir::Files).size());
    }

    CarpetaTemporal t_;
    std::optional<std::string> xdgAnterior_;
};

// The backend takes its folder from XDG_CONFIG_HOME at the time it is asked, here the temporary
// config folder plus "autostart".
TEST_F(RegistroXdgTest, UsaXdgConfigHome) {
    RegistroXdg r;
    EXPECT_EQ(r.CarpetaAutostart(), t_.Ruta("config/autostart"));
}

// Enable, disable, enable again: the entry is removed on disable and comes back byte-for-byte the
// same, with no second file left beside it.
TEST_F(RegistroXdgTest, MarcarDesmarcarMarcar) {
    RegistroXdg r;
    const std::string carpeta = "/opt/Selvora/";
    const std::string ajustes = t_.Ruta("luna.cfg");
    AplicarInicioAutomatico(r, 1, carpeta, ajustes);
    ASSERT_TRUE(Existe(Entrada()));
    const std::string primera = Contenido(Entrada());
    // Exec holds the folder plus "vorel", quoted, so the space-free case still gets quotes.
    EXPECT_EQ(ValorEntrada(primera, "Exec"), std::optional<std::string>("\"/opt/Selvora/vorel\""));
    EXPECT_EQ(LeerDato(ajustes, "Inicio", "Activado"), "1");

    AplicarInicioAutomatico(r, 0, carpeta, ajustes);
    EXPECT_FALSE(Existe(Entrada()));
    EXPECT_EQ(LeerDato(ajustes, "Inicio", "Activado"), "0");

    AplicarInicioAutomatico(r, 1, carpeta, ajustes);
    EXPECT_EQ(Contenido(Entrada()), primera);
    EXPECT_EQ(EntradasAutostart(), 1);
    EXPECT_EQ(LeerDato(ajustes, "Inicio", "Activado"), "1");
    // Any state other than 1 unregisters.
    AplicarInicioAutomatico(r, 2, carpeta, ajustes);
    EXPECT_FALSE(Existe(Entrada()));
    EXPECT_EQ(LeerDato(ajustes, "Inicio", "Activado"), "0");
}

// Deleting before anything is registered returns false, and disabling from that state still saves
// 0 without creating an entry.
TEST_F(RegistroXdgTest, DesmarcarSinValorDevuelveFalso) {
    RegistroXdg r;
    EXPECT_FALSE(BorrarValorRegistro(r, HKEY_LOCAL_MACHINE, kClaveInicio, kValorInicio));
    AplicarInicioAutomatico(r, 0, "/opt/Selvora/", t_.Ruta("luna.cfg"));
    EXPECT_EQ(LeerDato(t_.Ruta("luna.cfg"), "Inicio", "Activado"), "0");
    EXPECT_EQ(EntradasAutostart(), 0);
}

// The run key's path is matched without regard to case, and so are value names: "Vorel", "vorel"
// and "VOREL" all address one entry.
TEST_F(RegistroXdgTest, NombresSinMayusculasYOtrasClaves) {
    RegistroXdg r;
    HKEY k = 0;
    EXPECT_EQ(r.AbrirClave(HKEY_LOCAL_MACHINE, "SOFTWARE\\microsoft\\WINDOWS\\CurrentVersion\\RUN",
                           kAccesoClave, k),
              ERROR_SUCCESS);
    EXPECT_NE(k, 0u);
    EXPECT_EQ(GuardarValorRegistro(r, k, "Vorel", REG_SZ, std::string("/a/vorel")), ERROR_SUCCESS);
    EXPECT_TRUE(Existe(Entrada("Vorel")));
    // The same value under another spelling: the same entry.
    EXPECT_EQ(GuardarValorRegistro(r, k, "vorel", REG_SZ, std::string("/b/vorel")), ERROR_SUCCESS);
    // The second spelling rewrote the first entry in place rather than adding "vorel.desktop".
    EXPECT_EQ(EntradasAutostart(), 1);
    std::uint32_t tipo = 0;
    std::vector<std::uint8_t> datos;
    EXPECT_EQ(r.ConsultarValor(k, "VOREL", tipo, datos), ERROR_SUCCESS);
    EXPECT_EQ(tipo, REG_SZ);
    EXPECT_EQ(datos, Bytes("/b/vorel"));
    EXPECT_EQ(r.CerrarClave(k), ERROR_SUCCESS);
    // A handle is valid for one close only.
    EXPECT_EQ(r.CerrarClave(k), ERROR_INVALID_HANDLE);
    EXPECT_TRUE(BorrarValorRegistro(r, HKEY_LOCAL_MACHINE, kClaveInicio, "VoReL"));
    EXPECT_EQ(EntradasAutostart(), 0);

    // Every other key is missing, as on a machine without it.
    for (auto [raiz, ruta] : std::vector<std::pair<HKEY, std::string>>{
             {HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"},
             {HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools Location"},
             {HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion"},
             {HKEY_CURRENT_USER, kClaveInicio},
             {HKEY_LOCAL_MACHINE, ""}}) {
        // Starting from 123 shows that a failed open or create resets the handle to 0 instead of
        // leaving it as it was.
        HKEY otra = 123;
        EXPECT_EQ(r.AbrirClave(raiz, ruta, kAccesoClave, otra), ERROR_FILE_NOT_FOUND) << ruta;
        EXPECT_EQ(otra, 0u);
        // Only the run key exists in this backend, so creating any other key fails too.
        EXPECT_NE(r.CrearClave(raiz, ruta, kAccesoClave, otra), ERROR_SUCCESS) << ruta;
        EXPECT_EQ(otra, 0u);
        // The handle left at 0 by the failures above is refused.
        EXPECT_EQ(r.ConsultarValor(otra, "PATH", tipo, datos), ERROR_INVALID_HANDLE);
    }
}

// Only REG_SZ values are accepted, and only under names that can serve as a single file name.
TEST_F(RegistroXdgTest, SoloValoresDeTextoConNombreDeArchivo) {
    RegistroXdg r;
    HKEY k = 0;
    r.CrearClave(HKEY_LOCAL_MACHINE, kClaveInicio, kAccesoClave, k);
    EXPECT_EQ(GuardarValorRegistro(r, k, "n", REG_DWORD, std::uint32_t{1}), ERROR_INVALID_PARAMETER);
    // Empty names, ".", "..", names with a slash or newline, and a name with an embedded zero byte
    // (built with an explicit length so the zero survives) are all refused.
    for (std::string nombre :
         std::vector<std::string>{"", ".", "..", "a/b", "../x", "a\nb", std::string("a\0b", 3)}) {
        EXPECT_EQ(GuardarValorRegistro(r, k, nombre, REG_SZ, std::string("/a/vorel")),
                  ERROR_INVALID_PARAMETER)
            << nombre;
    }
    EXPECT_EQ(GuardarValorRegistro(r, k, "v", REG_SZ, std::string("")), ERROR_INVALID_PARAMETER);
    // An empty command and one that is not valid UTF-8 (a lone 0xFF byte) are refused as well.
    EXPECT_EQ(GuardarValorRegistro(r, k, "v", REG_SZ, std::string("/a\xFF/vorel")), ERROR_INVALID_PARAMETER);
    // None of the refused writes left a file behind.
    EXPECT_EQ(EntradasAutostart(), 0);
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

// For each hostile folder the entry must name exactly the program in it, read back unchanged
// through the registry layer, pass desktop-file-validate, and, when launched with gio, run that
// script and create no PWNED file.
TEST_F(RegistroXdgTest, CarpetasHostilesDanUnaEntradaValidaQueEjecutaEseProgramaYNadaMas) {
    RegistroXdg r;
    const QString validador = QStandardPaths::findExecutable("desktop-file-validate");
    const QString gio = QStandardPaths::findExecutable("gio");
    const std::string marca = t_.Ruta("ejecutado");
    for (const std::string& nombre : kCarpetasHostiles) {
        SCOPED_TRACE(nombre);
        // The program: a script that writes the path it was started as.
        const std::string carpeta = t_.Ruta("prog/" + nombre) + "/";
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(carpeta)));
        const std::string programa = DatosInicio(carpeta);
        {
            QFile script(QString::fromStdString(programa));
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            // Written aside and renamed, so the test never reads it half-written.
            script.write(("#!/bin/sh\nprintf '%s' \"$0\" > '" + marca + ".tmp' && mv '" + marca + ".tmp' '" +
                          marca + "'\n")
                             .c_str());
            // Owner read, write and execute are enough for the launcher to run the script.
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // Removes the previous folder's marker so that a stale one cannot satisfy this round's
        // check.
        QFile::remove(QString::fromStdString(marca));

        AplicarInicioAutomatico(r, 1, carpeta, t_.Ruta("luna.cfg"));
        ASSERT_TRUE(Existe(Entrada()));
        std::optional<std::string> exec = ValorEntrada(Contenido(Entrada()), "Exec");
        ASSERT_TRUE(exec.has_value());
        // ProgramaDeExec undoes the quoting; getting the exact path back shows that the special
        // characters were escaped and did not split the command or alter the path.
        EXPECT_EQ(ProgramaDeExec(*exec), std::optional<std::string>(programa)) << *exec;

        // Read back through the registry layer.
        HKEY k = 0;
        r.AbrirClave(HKEY_LOCAL_MACHINE, kClaveInicio, kAccesoClave, k);
        std::uint32_t tipo = 0;
        std::vector<std::uint8_t> datos;
        EXPECT_EQ(r.ConsultarValor(k, kValorInicio, tipo, datos), ERROR_SUCCESS);
        // The registry view returns the program path as a REG_SZ value, with its trailing zero.
        EXPECT_EQ(datos, Bytes(programa));
        r.CerrarClave(k);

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
            // gio may return before the script has run, so this polls for up to 100 × 20 ms = 2 s.
            for (int i = 0; i < 100 && !Existe(marca); ++i) QThread::msleep(20);
            EXPECT_EQ(Contenido(marca), programa) << p.readAllStandardError().toStdString();
        }
        EXPECT_FALSE(Existe(t_.Ruta("PWNED")));
        EXPECT_FALSE(Existe(t_.Ruta("prog/PWNED")));
        EXPECT_FALSE(Existe(carpeta + "PWNED"));
    }
    // Both tools are optional, so the test reports which checks it could not make.
    if (validador.isEmpty()) std::printf("desktop-file-validate not found: entries not validated\n");
    if (gio.isEmpty()) std::printf("gio not found: entries not launched\n");
}

// CitarExec wraps the path in double quotes; `$`, `"` and `\` get a backslash, and that backslash
// is doubled again for the file's string escaping, while `%` becomes `%%`.
TEST(DesktopEntry, CitarExec) {
    EXPECT_EQ(CitarExec("/opt/Mi Carpeta/vorel"), "\"/opt/Mi Carpeta/vorel\"");
    EXPECT_EQ(CitarExec("/a$b/vorel"), "\"/a\\\\$b/vorel\"");      // \\$ in the file
    EXPECT_EQ(CitarExec("/a\\b/vorel"), "\"/a\\\\\\\\b/vorel\"");  // four backslashes
    EXPECT_EQ(CitarExec("/a%b/vorel"), "\"/a%%b/vorel\"");
    EXPECT_EQ(CitarExec("/a\"b/vorel"), "\"/a\\\\\"b/vorel\"");
    // ProgramaDeExec accepts a bare path, but rejects a line with an argument or an unclosed
    // quote, returning nullopt.
    EXPECT_EQ(ProgramaDeExec("/usr/bin/x"), std::optional<std::string>("/usr/bin/x"));
    EXPECT_EQ(ProgramaDeExec("/usr/bin/x --arg"), std::nullopt);
    EXPECT_EQ(ProgramaDeExec("\"/a b"), std::nullopt);
}

}  // namespace
}  // namespace selvora
