// The settings file where it cannot be written: missing folders, a folder in
// its place, a read-only folder, a full disk. Nothing is written, what was
// there stays whole, reading goes on, and nothing is said.
#include "services/settings/ajustes.h"
#include "services/settings/archivos.h"

#include "tests/temporal.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace selvora {
namespace {

using prueba::CarpetaTemporal;
using prueba::Contenido;
using prueba::Escribir;

const std::string kAntes = "[Inicio]\r\nActivado=1\r\n[Ajuste-Horario]\r\nPais=Chile\r\n";

// The names in a folder, byte for byte, to see that no temporary file was
// left behind.
std::vector<std::string> Nombres(const std::string& carpeta) {
    std::vector<std::string> nombres;
    std::error_code error;
    for (const auto& entrada : std::filesystem::directory_iterator(carpeta, error))
        nombres.push_back(entrada.path().filename().string());
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

// Writes through GuardarDato where it cannot succeed: the file keeps its
// bytes, reading still gives its values, no stray file appears, and the
// write prints nothing.
void NoSePuedeEscribir(const std::string& carpeta, const std::string& archivo, const std::string& caso) {
    const bool habia = QFileInfo(QString::fromStdString(archivo)).isFile();
    const std::string antes = habia ? Contenido(archivo) : "";
    const std::vector<std::string> nombres = Nombres(carpeta);
    testing::internal::CaptureStderr();
    GuardarDato(archivo, "Ajuste-Horario", "Pais", "Per\u00fa");
    GuardarDato(archivo, "Nueva", "Clave", std::string(5000, 'v'));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << caso;
    EXPECT_EQ(Nombres(carpeta), nombres) << caso;
    if (habia) {
        EXPECT_EQ(Contenido(archivo), antes) << caso;
        EXPECT_EQ(LeerDato(archivo, "Ajuste-Horario", "Pais"), "Chile") << caso;
    }
}

TEST(Fallos, NothingToWriteIntoLosesNothing) {
    // Each case gives the settings path, and beside it a file holding kAntes
    // that must come out whole.
    const struct {
        const char* caso;
        const char* archivo;
        const char* testigo;
    } casos[] = {
        {"missing folders", "no/existe/luna.cfg", "otro"},
        {"a file where the folder is", "archivo/luna.cfg", "archivo"},
        {"a folder where the file is", "luna.cfg", "luna.cfg/dentro"},
    };
    for (const auto& c : casos) {
        CarpetaTemporal t;
        const std::string archivo = t.Ruta(c.archivo);
        QDir().mkpath(QFileInfo(QString::fromStdString(t.Ruta(c.testigo))).path());
        Escribir(t.Ruta(c.testigo), kAntes);
        NoSePuedeEscribir(t.Ruta(), archivo, c.caso);
        EXPECT_EQ(LeerDato(archivo, "Inicio", "Activado"), "") << c.caso;
        EXPECT_EQ(Contenido(t.Ruta(c.testigo)), kAntes) << c.caso;
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(t.Ruta("no")))) << c.caso;
    }
}

// Folder names a settings path can meet: each byte of the name is the path,
// whether or not it is UTF-8; a write is read back from that very file.
TEST(Fallos, HostileFolderNames) {
    const char* nombres[] = {"Programaci\xF3n", "a\nb",    " ",        "-x",
                             "%u %f",           "\"$`\\'", "\xFF\xFE", "luna.cfg.tmp"};
    for (const char* nombre : nombres) {
        CarpetaTemporal t;
        const std::string carpeta = t.Ruta(nombre);
        ASSERT_EQ(::mkdir(carpeta.c_str(), 0755), 0) << nombre;
        const std::string archivo = carpeta + "/luna.cfg";
        GuardarDato(archivo, "Ajuste-Horario", "Pais", "Per\u00fa");
        EXPECT_EQ(Contenido(archivo), "[Ajuste-Horario]\r\nPais=Per\xFA\r\n") << nombre;
        EXPECT_EQ(LeerDato(archivo, "Ajuste-Horario", "Pais"), "Per\u00fa") << nombre;
        EXPECT_EQ(Nombres(carpeta), std::vector<std::string>{"luna.cfg"}) << nombre;
        // The user's configuration folder under such a name is made as named.
        EXPECT_EQ(ElegirArchivoAjustes(t.Ruta("no-existe"), carpeta.c_str(), nullptr),
                  carpeta + "/selvora/luna.cfg");
        struct stat st {};
        EXPECT_EQ(::stat((carpeta + "/selvora").c_str(), &st), 0) << nombre;
    }
}

// The mounted cases need a private mount namespace: fallos_montajes.sh makes
// a read-only folder and a small tmpfs and names their parent here.
const char* Montajes() {
    return std::getenv("SELVORA_MONTAJES");
}

TEST(Montajes, ReadOnlyFolder) {
    if (!Montajes()) GTEST_SKIP() << "run through fallos_montajes.sh";
    const std::string carpeta = std::string(Montajes()) + "/solo_lectura";
    const std::string archivo = carpeta + "/luna.cfg";
    ASSERT_EQ(Contenido(archivo), kAntes);
    NoSePuedeEscribir(carpeta, archivo, "read-only folder");
    // The program then keeps its settings in the user's configuration folder.
    CarpetaTemporal t;
    EXPECT_EQ(ElegirArchivoAjustes(carpeta, t.Ruta("xdg").c_str(), nullptr), t.Ruta("xdg/selvora/luna.cfg"));
}

// An installation with a preset country on a read-only medium: the preset is
// read, and the first change starts the user's own file from it.
TEST(Montajes, ReadOnlyFolderPresetIsReadAndCopiedOnTheFirstWrite) {
    if (!Montajes()) GTEST_SKIP() << "run through fallos_montajes.sh";
    const std::string carpeta = std::string(Montajes()) + "/solo_lectura";
    CarpetaTemporal t;
    const std::string propio = ElegirArchivoAjustes(carpeta, t.Ruta("xdg").c_str(), nullptr);
    ASSERT_EQ(propio, t.Ruta("xdg/selvora/luna.cfg"));
    const Ajustes ajustes(propio, PreajusteDe(carpeta, propio));
    EXPECT_EQ(ajustes.Leer(kAjustePais), "Chile");
    EXPECT_TRUE(ajustes.Leer(kAjusteInicio));
    ajustes.Guardar(kAjustePais, "Cuba");
    EXPECT_EQ(ajustes.Leer(kAjustePais), "Cuba");
    EXPECT_TRUE(ajustes.Leer(kAjusteInicio));
    EXPECT_EQ(Contenido(carpeta + "/luna.cfg"), kAntes);
}

TEST(Montajes, FullDisk) {
    if (!Montajes()) GTEST_SKIP() << "run through fallos_montajes.sh";
    const std::string carpeta = std::string(Montajes()) + "/lleno";
    const std::string archivo = carpeta + "/luna.cfg";
    GuardarDato(archivo, "Inicio", "Activado", "1");
    GuardarDato(archivo, "Ajuste-Horario", "Pais", "Chile");
    ASSERT_EQ(LeerDato(archivo, "Ajuste-Horario", "Pais"), "Chile");
    {
        // Fill the disk to the last block.
        std::FILE* relleno = std::fopen((carpeta + "/relleno").c_str(), "wb");
        ASSERT_NE(relleno, nullptr);
        const std::string bloque(4096, 'x');
        while (std::fwrite(bloque.data(), 1, bloque.size(), relleno) == bloque.size() &&
               std::fflush(relleno) == 0) {
        }
        std::fclose(relleno);
    }
    NoSePuedeEscribir(carpeta, archivo, "full disk");
    // With room again, the next write goes through.
    std::remove((carpeta + "/relleno").c_str());
    GuardarDato(archivo, "Ajuste-Horario", "Pais", "Cuba");
    EXPECT_EQ(LeerDato(archivo, "Ajuste-Horario", "Pais"), "Cuba");
    EXPECT_EQ(LeerDato(archivo, "Inicio", "Activado"), "1");
}

}  // namespace
}  // namespace selvora
