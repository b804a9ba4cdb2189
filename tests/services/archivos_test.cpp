// The settings file, byte for byte against Windows-style INI files.
#include "services/settings/archivos.h"
#include "calc/program/paises.h"
#include "services/settings/ajustes.h"

#include "services/settings/cp1252.h"
#include "tests/temporal.h"

#include <QDir>

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>

namespace selvora {
namespace {

using prueba::CarpetaTemporal;
using prueba::Contenido;
using prueba::Escribir;
using prueba::Existe;

// "Perú" as code page 1252 stores it.
const std::string kPeruCp = std::string("Per\xFA");
const std::string kPeru = "Per\u00fa";

TEST(LeerDato, NoFileReadsEverythingEmpty) {
    CarpetaTemporal t;
    EXPECT_EQ(LeerDato(t.Ruta("luna.cfg"), "Ajuste-Horario", "Pais"), "");
    EXPECT_EQ(LeerDato(t.Ruta("luna.cfg"), "Inicio", "Activado"), "");
    EXPECT_FALSE(Existe(t.Ruta("luna.cfg")));
}

TEST(GuardarDato, TheFirstWriteCreatesTheFileWithOneSection) {
    CarpetaTemporal t;
    GuardarDato(t.Ruta("luna.cfg"), "Inicio", "Activado", "1");
    EXPECT_EQ(Contenido(t.Ruta("luna.cfg")), "[Inicio]\r\nActivado=1\r\n");
    EXPECT_EQ(LeerDato(t.Ruta("luna.cfg"), "Inicio", "Activado"), "1");
}

TEST(GuardarDato, TickUntickAndChooseACountry) {
    CarpetaTemporal t;
    std::string f = t.Ruta("luna.cfg");
    GuardarDato(f, "Inicio", "Activado", "1");
    GuardarDato(f, "Inicio", "Activado", "0");
    EXPECT_EQ(Contenido(f), "[Inicio]\r\nActivado=0\r\n");
    GuardarDato(f, "Ajuste-Horario", "Pais", kPeru);
    EXPECT_EQ(Contenido(f), "[Inicio]\r\nActivado=0\r\n[Ajuste-Horario]\r\nPais=" + kPeruCp + "\r\n");
    EXPECT_EQ(LeerDato(f, "Ajuste-Horario", "Pais"), kPeru);
    EXPECT_EQ(LeerDato(f, "Inicio", "Activado"), "0");
    // The same country again: the same bytes.
    GuardarDato(f, "Ajuste-Horario", "Pais", kPeru);
    EXPECT_EQ(Contenido(f), "[Inicio]\r\nActivado=0\r\n[Ajuste-Horario]\r\nPais=" + kPeruCp + "\r\n");
}

TEST(GuardarDato, PeruIsStoredInCodePage1252) {
    CarpetaTemporal t;
    GuardarDato(t.Ruta("luna.cfg"), "Ajuste-Horario", "Pais", kPeru);
    std::string bytes = Contenido(t.Ruta("luna.cfg"));
    EXPECT_NE(bytes.find(std::string("\x50\x65\x72\xFA\r\n")), std::string::npos);
    // Every name of the table round-trips, spaces and accents included.
    for (const Pais& fila : kPaises) {
        const std::string pais(fila.nombre);
        GuardarDato(t.Ruta("luna.cfg"), "Ajuste-Horario", "Pais", pais);
        EXPECT_EQ(LeerDato(t.Ruta("luna.cfg"), "Ajuste-Horario", "Pais"), pais);
    }
}

TEST(LeerDato, TheBufferOf255Characters) {
    CarpetaTemporal t;
    std::string f = t.Ruta("luna.cfg");
    for (size_t largo : {size_t{1}, size_t{253}, size_t{254}, size_t{255}, size_t{256}, size_t{1000}}) {
        std::string valor;
        for (size_t i = 0; i < largo; ++i) valor.push_back(static_cast<char>('a' + i % 26));
        GuardarDato(f, "S", "k", valor);
        EXPECT_EQ(LeerDato(f, "S", "k"), valor.substr(0, 254)) << largo;
    }
    // The cut counts characters of the file, not UTF-8 bytes.
    std::string enes;
    for (int i = 0; i < 300; ++i) enes += "\u00f1";
    GuardarDato(f, "S", "k", enes);
    EXPECT_EQ(LeerDato(f, "S", "k"), enes.substr(0, 2 * 254));
    // In a file saved as UTF-8 too, never inside a character.
    Escribir(f, "[S]\r\nk=" + enes + "\r\n");
    EXPECT_EQ(LeerDato(f, "S", "k"), enes.substr(0, 2 * 254));
    Escribir(f, "[S]\r\nk=a" + enes + "\r\n");
    EXPECT_EQ(LeerDato(f, "S", "k"), "a" + enes.substr(0, 2 * 253));
}

// A file as Windows-style INI writers leave it, and what reading it gives.
struct CasoLectura {
    const char* descripcion;
    std::string archivo;
    const char* seccion;
    const char* clave;
    std::string esperado;
};

// Named by their description in gtest's messages.
void PrintTo(const CasoLectura& c, std::ostream* os) {
    *os << c.descripcion;
}

class LeerArchivoIni : public ::testing::TestWithParam<CasoLectura> {};

// The rules on the bytes alone, then through the file on disk.
TEST_P(LeerArchivoIni, GivesTheValue) {
    EXPECT_EQ(LeerDatoDeTexto(GetParam().archivo, GetParam().seccion, GetParam().clave), GetParam().esperado)
        << GetParam().descripcion;
    CarpetaTemporal t;
    Escribir(t.Ruta("luna.cfg"), GetParam().archivo);
    EXPECT_EQ(LeerDato(t.Ruta("luna.cfg"), GetParam().seccion, GetParam().clave), GetParam().esperado)
        << GetParam().descripcion;
}

const std::string kConCrLf = "[Inicio]\r\nActivado=1\r\n[Ajuste-Horario]\r\nPais=" + kPeruCp + "\r\n";

INSTANTIATE_TEST_SUITE_P(
    Casos, LeerArchivoIni,
    ::testing::Values(
        CasoLectura{"CR LF", kConCrLf, "Ajuste-Horario", "Pais", kPeru},
        CasoLectura{"CR LF, other section", kConCrLf, "Inicio", "Activado", "1"},
        CasoLectura{"LF", "[Inicio]\nActivado=1\n[Ajuste-Horario]\nPais=Chile\n", "Ajuste-Horario", "Pais",
                    "Chile"},
        CasoLectura{"CR", "[Inicio]\rActivado=1\r[Ajuste-Horario]\rPais=Chile\r", "Ajuste-Horario", "Pais",
                    "Chile"},
        CasoLectura{"no final line end", "[Ajuste-Horario]\r\nPais=Chile", "Ajuste-Horario", "Pais", "Chile"},
        CasoLectura{"section in other case", "[AJUSTE-HORARIO]\r\nPais=Cuba\r\n", "Ajuste-Horario", "Pais",
                    "Cuba"},
        CasoLectura{"key in other case", "[Inicio]\r\nactivado=1\r\n", "Inicio", "Activado", "1"},
        CasoLectura{"accented names without case",
                    "[SECCI\xD3N]\r\n\xD1"
                    "and\xFA=x\r\n",
                    "secci\u00f3n", "\u00f1and\u00fa", "x"},
        CasoLectura{"blanks around names and value", "  [ Inicio ]  \r\n\t Activado \t=  1 \t\r\n", "Inicio",
                    "Activado", "1"},
        CasoLectura{"inner space kept", "[Ajuste-Horario]\r\nPais=Puerto Rico\r\n", "Ajuste-Horario", "Pais",
                    "Puerto Rico"},
        CasoLectura{"quotes dropped", "[Ajuste-Horario]\r\nPais=\"Costa Rica\"\r\n", "Ajuste-Horario", "Pais",
                    "Costa Rica"},
        CasoLectura{"single quotes dropped", "[S]\r\nk='a b'\r\n", "S", "k", "a b"},
        CasoLectura{"unpaired quote kept", "[S]\r\nk=\"a b\r\n", "S", "k", "\"a b"},
        CasoLectura{"empty value", "[Inicio]\r\nActivado=\r\n", "Inicio", "Activado", ""},
        CasoLectura{"missing section", kConCrLf, "Otra", "Pais", ""},
        CasoLectura{"missing key", kConCrLf, "Inicio", "Pais", ""},
        CasoLectura{"key of another section", kConCrLf, "Inicio", "Pais", ""},
        CasoLectura{"first of two sections", "[S]\r\nk=1\r\n[S]\r\nk=2\r\n", "S", "k", "1"},
        CasoLectura{"first of two keys", "[S]\r\nk=1\r\nk=2\r\n", "S", "k", "1"},
        CasoLectura{"comment is not a key", "[S]\r\n;k=1\r\nk=2\r\n", "S", "k", "2"},
        CasoLectura{"line without = is not a key", "[S]\r\nk\r\nk=2\r\n", "S", "k", "2"},
        CasoLectura{"key before any section", "k=1\r\n[S]\r\n", "S", "k", ""},
        CasoLectura{"= in the value", "[S]\r\nk=a=b\r\n", "S", "k", "a=b"},
        CasoLectura{"undefined byte 81", "[S]\r\nk=a\x81z\r\n", "S", "k", "a\u0081z"},
        CasoLectura{"euro sign", "[S]\r\nk=\x80\r\n", "S", "k", "\u20ac"},
        CasoLectura{"empty file", "", "S", "k", ""},
        // Files saved by hand as UTF-8, with or without the mark (EF BB BF)
        // an editor may put before the first line.
        CasoLectura{"UTF-8", "[Ajuste-Horario]\r\nPais=Per\xC3\xBA\r\n", "Ajuste-Horario", "Pais", kPeru},
        CasoLectura{"UTF-8 with the mark",
                    "\xEF\xBB\xBF[Inicio]\r\nActivado=1\r\n[Ajuste-Horario]\r\nPais=Per\xC3\xBA\r\n",
                    "Ajuste-Horario", "Pais", kPeru},
        CasoLectura{"the mark before the first section", "\xEF\xBB\xBF[Ajuste-Horario]\r\nPais=Chile\r\n",
                    "Ajuste-Horario", "Pais", "Chile"},
        CasoLectura{"the mark and a code page 1252 value",
                    "\xEF\xBB\xBF[Ajuste-Horario]\r\nPais=" + kPeruCp + "\r\n", "Ajuste-Horario", "Pais",
                    kPeru},
        CasoLectura{"the mark later on is no mark", "[S]\r\n\xEF\xBB\xBF[T]\r\nk=1\r\n", "T", "k", ""},
        // Each value in its own code: a file edited by hand, then written by the program.
        CasoLectura{"UTF-8 beside code page 1252, the UTF-8",
                    "[S]\r\na=Per\xC3\xBA\r\nb=Espa\xF1"
                    "a\r\n",
                    "S", "a", kPeru},
        CasoLectura{"UTF-8 beside code page 1252, the code page",
                    "[S]\r\na=Per\xC3\xBA\r\nb=Espa\xF1"
                    "a\r\n",
                    "S", "b", "Espa\u00f1a"},
        // What is no well-formed UTF-8 is code page 1252.
        CasoLectura{"a cut UTF-8 sequence", "[S]\r\nk=Per\xC3\r\n", "S", "k", "Per\u00c3"},
        CasoLectura{"an overlong form", "[S]\r\nk=\xC0\xAF\r\n", "S", "k", "\u00c0\u00af"},
        CasoLectura{"a surrogate", "[S]\r\nk=\xED\xA0\x80\r\n", "S", "k", "\u00ed\u00a0\u20ac"},
        CasoLectura{"beyond U+10FFFF", "[S]\r\nk=\xF4\x90\x80\x80\r\n", "S", "k", "\u00f4\u0090\u20ac\u20ac"},
        CasoLectura{"a 4-byte character", "[S]\r\nk=\xF0\x9F\x8C\x95\r\n", "S", "k", "\U0001F315"}));

// A write into a Windows-style INI file, and the bytes it leaves.
struct CasoEscritura {
    const char* descripcion;
    std::string antes;
    const char* seccion;
    const char* clave;
    std::string valor;
    std::string despues;
};

void PrintTo(const CasoEscritura& c, std::ostream* os) {
    *os << c.descripcion;
}

class EscribirArchivoIni : public ::testing::TestWithParam<CasoEscritura> {};

// The rules on the bytes alone, then through the file on disk.
TEST_P(EscribirArchivoIni, LeavesTheBytes) {
    const CasoEscritura& c = GetParam();
    EXPECT_EQ(GuardarDatoEnTexto(c.antes, c.seccion, c.clave, c.valor).value_or(c.antes), c.despues)
        << c.descripcion;
    CarpetaTemporal t;
    Escribir(t.Ruta("luna.cfg"), GetParam().antes);
    GuardarDato(t.Ruta("luna.cfg"), GetParam().seccion, GetParam().clave, GetParam().valor);
    EXPECT_EQ(Contenido(t.Ruta("luna.cfg")), GetParam().despues) << GetParam().descripcion;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EscribirArchivoIni,
    // Expected: the bytes a Windows-style INI writer leaves after the same write.
    ::testing::Values(
        CasoEscritura{"replace a value", kConCrLf, "Inicio", "Activado", "0",
                      "[Inicio]\r\nActivado=0\r\n[Ajuste-Horario]\r\nPais=" + kPeruCp + "\r\n"},
        CasoEscritura{"replace the last value", kConCrLf, "Ajuste-Horario", "Pais", "Chile",
                      "[Inicio]\r\nActivado=1\r\n[Ajuste-Horario]\r\nPais=Chile\r\n"},
        CasoEscritura{"new key at the end of its section", kConCrLf, "Inicio", "Otra", "x",
                      "[Inicio]\r\nActivado=1\r\nOtra=x\r\n[Ajuste-Horario]\r\nPais=" + kPeruCp + "\r\n"},
        CasoEscritura{"new section at the end", "[Inicio]\r\nActivado=1\r\n", "Ajuste-Horario", "Pais",
                      "Chile", "[Inicio]\r\nActivado=1\r\n[Ajuste-Horario]\r\nPais=Chile\r\n"},
        CasoEscritura{"names matched without case keep the file's spelling", "[INICIO]\r\nACTIVADO=1\r\n",
                      "Inicio", "Activado", "0", "[INICIO]\r\nACTIVADO=0\r\n"},
        CasoEscritura{
            "comments and unknown lines kept",
            "; luna.cfg\r\n[Inicio]\r\n; nota\r\nActivado=1\r\nbasura sin igual\r\n\r\n[Otra]\r\nx=y\r\n",
            "Inicio", "Activado", "0",
            "; luna.cfg\r\n[Inicio]\r\n; nota\r\nActivado=0\r\nbasura sin igual\r\n\r\n[Otra]\r\nx=y\r\n"},
        CasoEscritura{"new key before the blank line of its section",
                      "[Inicio]\r\nActivado=1\r\n\r\n[Otra]\r\nx=y\r\n", "Inicio", "Nueva", "5",
                      "[Inicio]\r\nActivado=1\r\nNueva=5\r\n\r\n[Otra]\r\nx=y\r\n"},
        CasoEscritura{"new key in an empty section", "[Inicio]\r\n[Otra]\r\n", "Inicio", "Activado", "1",
                      "[Inicio]\r\nActivado=1\r\n[Otra]\r\n"},
        CasoEscritura{"no final line end, new section", "[Inicio]\r\nActivado=1", "Ajuste-Horario", "Pais",
                      "Cuba", "[Inicio]\r\nActivado=1\r\n[Ajuste-Horario]\r\nPais=Cuba\r\n"},
        CasoEscritura{"no final line end, new key", "[Inicio]\r\nActivado=1", "Inicio", "k", "v",
                      "[Inicio]\r\nActivado=1\r\nk=v\r\n"},
        CasoEscritura{"no final line end, replace", "[Inicio]\r\nActivado=1", "Inicio", "Activado", "0",
                      "[Inicio]\r\nActivado=0"},
        CasoEscritura{"LF file keeps its lines", "[Inicio]\nActivado=1\n", "Inicio", "k", "v",
                      "[Inicio]\nActivado=1\nk=v\r\n"},
        CasoEscritura{"blanks before the value kept, after it dropped", "[S]\r\n  k = old  \r\n", "S", "k",
                      "new", "[S]\r\n  k = new\r\n"},
        CasoEscritura{"a value with blanks of its own after the =", "[S]\r\nk = old\r\n", "S", "k", "  new",
                      "[S]\r\nk =  new\r\n"},
        CasoEscritura{"the same value with blanks again", "[S]\r\nk=  new\r\n", "S", "k", "  new",
                      "[S]\r\nk=  new\r\n"},
        CasoEscritura{"quoted value replaced", "[S]\r\nk=\"a\"\r\n", "S", "k", "b", "[S]\r\nk=b\r\n"},
        CasoEscritura{"empty value", "[S]\r\nk=a\r\n", "S", "k", "", "[S]\r\nk=\r\n"},
        CasoEscritura{"bytes before the first section kept",
                      std::string("Data \0 before\r\n[S]\r\nk=1\r\n", 24), "S", "k", "2",
                      std::string("Data \0 before\r\n[S]\r\nk=2\r\n", 24)},
        CasoEscritura{"empty file", "", "S", "k", "v", "[S]\r\nk=v\r\n"},
        CasoEscritura{"accented section and value", "", "Secci\u00f3n", "Pa\u00eds", kPeru,
                      "[Secci\xF3n]\r\nPa\xEDs=" + kPeruCp + "\r\n"},
        CasoEscritura{"a character outside the code page", "", "S", "k", "\u03a9", "[S]\r\nk=?\r\n"},
        // A file saved by hand as UTF-8: its mark and its other lines stay as they are.
        CasoEscritura{"the mark before the first section", "\xEF\xBB\xBF[Ajuste-Horario]\r\nPais=Chile\r\n",
                      "Ajuste-Horario", "Pais", kPeru,
                      "\xEF\xBB\xBF[Ajuste-Horario]\r\nPais=" + kPeruCp + "\r\n"},
        CasoEscritura{"UTF-8 lines kept", "\xEF\xBB\xBF[Ajuste-Horario]\r\nPais=Per\xC3\xBA\r\n", "Inicio",
                      "Activado", "1",
                      "\xEF\xBB\xBF[Ajuste-Horario]\r\nPais=Per\xC3\xBA\r\n[Inicio]\r\nActivado=1\r\n"}));

// a text with a line break or a NUL cannot add lines, sections or keys.
TEST(GuardarDato, RefusesLineBreaksAndNul) {
    CarpetaTemporal t;
    std::string f = t.Ruta("luna.cfg");
    const std::string antes = kConCrLf;
    Escribir(f, antes);
    struct {
        std::string seccion, clave, valor;
    } malos[] = {
        {"Inicio", "Activado", "1\r\n[Inicio]\r\nActivado=0"},
        {"Inicio", "Activado", "1\n[Otra]"},
        {"Inicio", "Activado", "1\rx=2"},
        {"Inicio", "Activado", std::string("1\0x", 3)},
        {"Inicio]\r\n[X", "k", "v"},
        {"Inicio", "k\r\nx", "v"},
        {std::string("In\0icio", 7), "k", "v"},
        {"Inicio", std::string("k\0", 2), "v"},
        {"Inicio", "a=b", "v"},
        {"Inicio", "[X]", "v"},
        {"Inicio", ";k", "v"},
        {"Ini]cio", "k", "v"},
        {"", "k", "v"},
        {"Inicio", "", "v"},
        {"  ", "k", "v"},
    };
    for (const auto& m : malos) {
        GuardarDato(f, m.seccion, m.clave, m.valor);
        EXPECT_EQ(Contenido(f), antes) << m.seccion << "|" << m.clave << "|" << m.valor;
    }
    GuardarDato(t.Ruta("nuevo.cfg"), "Inicio", "Activado", "1\r\n[X]");
    EXPECT_FALSE(Existe(t.Ruta("nuevo.cfg")));
}

// a damaged file never crashes the reader; intact keys are still found.
TEST(LeerDato, DamagedFile) {
    CarpetaTemporal t;
    std::string f = t.Ruta("luna.cfg");
    std::string basura;
    for (int i = 0; i < 4096; ++i) basura.push_back(static_cast<char>((i * 7919) & 0xFF));
    std::string lineaLarga(3 * 1024 * 1024, 'x');
    std::string archivo = basura + std::string("\0\0\0", 3) + "\r\n" + lineaLarga +
                          "\r\n[Inicio]\r\nActivado=1\r\n" + basura +
                          "\r\n[Ajuste-Horario]\r\nPais=Chile\r\n" + std::string(1000, '\0');
    Escribir(f, archivo);
    EXPECT_EQ(LeerDato(f, "Inicio", "Activado"), "1");
    EXPECT_EQ(LeerDato(f, "Ajuste-Horario", "Pais"), "Chile");
    EXPECT_EQ(LeerDato(f, "Otra", "x"), "");
    GuardarDato(f, "Ajuste-Horario", "Pais", "Cuba");
    EXPECT_EQ(LeerDato(f, "Ajuste-Horario", "Pais"), "Cuba");
    EXPECT_EQ(LeerDato(f, "Inicio", "Activado"), "1");
    // A NUL inside a value ends it.
    Escribir(f, std::string("[S]\r\nk=ab\0cd\r\n", 15));
    EXPECT_EQ(LeerDato(f, "S", "k"), "ab");
    // Many megabytes of lines with no section, then ours.
    std::string grande;
    for (int i = 0; i < 400000; ++i) grande += "=[]; \x01\xFE\r\n";
    Escribir(f, grande + "[Inicio]\r\nActivado=1\r\n");
    EXPECT_EQ(LeerDato(f, "Inicio", "Activado"), "1");  // its cost: bench/archivos_bench.cpp
    // A folder or a path through a file is not a settings file.
    EXPECT_EQ(LeerDato(t.Ruta(), "Inicio", "Activado"), "");
    EXPECT_EQ(LeerDato(f + "/x", "Inicio", "Activado"), "");
    GuardarDato(t.Ruta(), "Inicio", "Activado", "1");
}

// the file is replaced whole; no half-written or temporary file stays.
TEST(GuardarDato, AtomicReplace) {
    CarpetaTemporal t;
    std::string f = t.Ruta("luna.cfg");
    GuardarDato(f, "Inicio", "Activado", "1");
    GuardarDato(f, "Ajuste-Horario", "Pais", "Chile");
    QDir dir(QString::fromStdString(t.Ruta()));
    EXPECT_EQ(dir.entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Entries of a folder, links and all.
int Entradas(const std::string& carpeta) {
    int n = 0;
    DIR* dir = ::opendir(carpeta.c_str());
    while (const dirent* e = dir ? ::readdir(dir) : nullptr)
        if (std::string_view(e->d_name) != "." && std::string_view(e->d_name) != "..") ++n;
    if (dir) ::closedir(dir);
    return n;
}

// A settings file kept elsewhere and linked from the program folder is
// written where it lives, and the link stays; a link that leads nowhere, or
// to a folder, is left as it is and nothing is created.
TEST(GuardarDato, WritesThroughALinkAndKeepsIt) {
    struct Caso {
        const char* nombre;
        std::string enlace;  // what luna.cfg points to, relative to the program folder
        bool escrito;        // whether conf/luna.cfg ends with the new setting
    };
    const Caso casos[] = {
        {"absolute link", "", true},  // filled in below: the absolute path
        {"relative link", "../conf/luna.cfg", true},
        {"dangling link", "../conf/no-existe.cfg", false},
        {"loop", "luna.cfg", false},
        {"a folder", "../conf", false},
    };
    for (const Caso& caso : casos) {
        CarpetaTemporal t;
        ASSERT_EQ(::mkdir(t.Ruta("programa").c_str(), 0755), 0);
        ASSERT_EQ(::mkdir(t.Ruta("conf").c_str(), 0755), 0);
        const std::string real = t.Ruta("conf/luna.cfg"), enlace = t.Ruta("programa/luna.cfg");
        Escribir(real, "[Ajuste-Horario]\r\nPais=Chile\r\n");
        const std::string destino = caso.enlace.empty() ? real : caso.enlace;
        ASSERT_EQ(::symlink(destino.c_str(), enlace.c_str()), 0) << caso.nombre;

        GuardarDato(enlace, "Inicio", "Activado", "1");

        struct stat st {};
        ASSERT_EQ(::lstat(enlace.c_str(), &st), 0) << caso.nombre;
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << caso.nombre;
        EXPECT_EQ(Contenido(real), caso.escrito
                                       ? "[Ajuste-Horario]\r\nPais=Chile\r\n[Inicio]\r\nActivado=1\r\n"
                                       : "[Ajuste-Horario]\r\nPais=Chile\r\n")
            << caso.nombre;
        if (caso.escrito) {
            EXPECT_EQ(LeerDato(enlace, "Inicio", "Activado"), "1") << caso.nombre;
        }
        // Nothing new in either folder: no temporary file, no file in the link's place.
        EXPECT_EQ(Entradas(t.Ruta("programa")), 1) << caso.nombre;
        EXPECT_EQ(Entradas(t.Ruta("conf")), 1) << caso.nombre;
    }
}

// A write that goes through removes what killed writers left beside the file
// (its own pattern, more than a minute old) and nothing else.
TEST(GuardarDato, RemovesItsOwnStaleTemporaryFilesOnly) {
    CarpetaTemporal t;
    const std::string f = t.Ruta("luna.cfg");
    const struct {
        const char* nombre;
        bool viejo;
        bool queda;
    } archivos[] = {
        {"luna.cfg.4242-0.tmp", true, false}, {"luna.cfg.77-12.tmp", true, false},
        {"luna.cfg.4243-0.tmp", false, true},  // a write under way right now
        {"otro.cfg.4242-0.tmp", true, true},  {"luna.cfg.abc.tmp", true, true},
        {"luna.cfg.1-2.tmp.bak", true, true}, {"luna.cfg.-2.tmp", true, true},
        {"xluna.cfg.1-2.tmp", true, true},
    };
    const timespec hace2min[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
    for (const auto& a : archivos) {
        Escribir(t.Ruta(a.nombre), "x");
        if (a.viejo) {
            ASSERT_EQ(::utimensat(AT_FDCWD, t.Ruta(a.nombre).c_str(), hace2min, 0), 0);
        }
    }
    // A link with the pattern's name is not a file of ours to remove.
    Escribir(t.Ruta("ajeno"), "x");
    ASSERT_EQ(::symlink(t.Ruta("ajeno").c_str(), t.Ruta("luna.cfg.5-5.tmp").c_str()), 0);
    ASSERT_EQ(::utimensat(AT_FDCWD, t.Ruta("luna.cfg.5-5.tmp").c_str(), hace2min, AT_SYMLINK_NOFOLLOW), 0);

    GuardarDato(f, "Inicio", "Activado", "1");

    for (const auto& a : archivos) EXPECT_EQ(Existe(t.Ruta(a.nombre)), a.queda) << a.nombre;
    struct stat st {};
    EXPECT_EQ(::lstat(t.Ruta("luna.cfg.5-5.tmp").c_str(), &st), 0);
    EXPECT_TRUE(Existe(t.Ruta("ajeno")));
}

// A process killed at a random moment of its writes, hundreds of times,
// leaves one of the complete versions of the file, never a part of one.
TEST(GuardarDato, KilledWhileWritingLeavesNoHalfFile) {
    CarpetaTemporal t;
    std::string f = t.Ruta("luna.cfg");
    const std::string relleno(200000, 'r');
    GuardarDato(f, "Relleno", "r", relleno);
    GuardarDato(f, "Inicio", "Activado", "0");
    const std::string v0 = Contenido(f);
    GuardarDato(f, "Inicio", "Activado", "1");
    const std::string v1 = Contenido(f);
    const unsigned semilla = std::random_device{}();
    std::mt19937 azar(semilla);
    std::uniform_int_distribution<int> espera(0, 4000);
    for (int vuelta = 0; vuelta < 300; ++vuelta) {
        pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            for (int i = 0;; ++i) GuardarDato(f, "Inicio", "Activado", i % 2 ? "1" : "0");
        }
        usleep(static_cast<useconds_t>(espera(azar)));
        kill(hijo, SIGKILL);
        waitpid(hijo, nullptr, 0);
        std::string ahora = Contenido(f);
        ASSERT_TRUE(ahora == v0 || ahora == v1)
            << "seed " << semilla << ", round " << vuelta << ": " << ahora.size() << " bytes";
    }
}

TEST(ArchivoAjustes, WritableProgramFolder) {
    CarpetaTemporal t;
    EXPECT_EQ(ElegirArchivoAjustes(t.Ruta(), "/xdg", "/home/x"), t.Ruta("luna.cfg"));
}

TEST(ArchivoAjustes, UnwritableFolderGoesToXdg) {
    CarpetaTemporal t;
    std::string noEsCarpeta = t.Ruta("no-existe");
    EXPECT_EQ(ElegirArchivoAjustes(noEsCarpeta, t.Ruta("xdg").c_str(), "/home/x"),
              t.Ruta("xdg/selvora/luna.cfg"));
    EXPECT_TRUE(QDir(QString::fromStdString(t.Ruta("xdg/selvora"))).exists());
    // A relative or unset XDG_CONFIG_HOME means ~/.config.
    EXPECT_EQ(ElegirArchivoAjustes(noEsCarpeta, "relativa", t.Ruta("casa").c_str()),
              t.Ruta("casa/.config/selvora/luna.cfg"));
    EXPECT_EQ(ElegirArchivoAjustes(noEsCarpeta, nullptr, t.Ruta("casa").c_str()),
              t.Ruta("casa/.config/selvora/luna.cfg"));
    // A file where the folder should be is not a writable folder.
    Escribir(t.Ruta("archivo"), "x");
    EXPECT_EQ(ElegirArchivoAjustes(t.Ruta("archivo"), t.Ruta("xdg").c_str(), nullptr),
              t.Ruta("xdg/selvora/luna.cfg"));
}

// An installed program folder (it holds the install rules' marker) is never
// written, even when whoever runs the program can write it: a user who
// installed into a prefix of their own, or root, whose file would become
// every other user's preset. The same folder without the marker is a build
// tree or a portable copy and keeps its settings beside the program.
TEST(ArchivoAjustes, AnInstalledFolderIsNeverWritten) {
    const struct {
        const char* caso;
        bool instalado;
        bool cfg;  // a luna.cfg already there
        mode_t modoCarpeta;
        const char* separador;  // how the folder's name ends
        bool alLado;            // the settings beside the program
    } casos[] = {
        {"the build tree", false, false, 0755, "", true},
        {"a portable copy with its settings", false, true, 0755, "/", true},
        {"installed in a prefix its user can write", true, false, 0755, "", false},
        {"installed, named with a trailing slash", true, false, 0755, "/", false},
        {"installed with a preset of its administrator", true, true, 0755, "", false},
        {"installed read-only (root may write it anyway)", true, false, 0555, "", false},
    };
    for (const auto& c : casos) {
        CarpetaTemporal t;
        const std::string carpeta = t.Ruta("programa");
        ASSERT_EQ(::mkdir(carpeta.c_str(), 0755), 0);
        if (c.instalado) Escribir(carpeta + "/" + kMarcaInstalado, "x");
        if (c.cfg) Escribir(carpeta + "/luna.cfg", "[Ajuste-Horario]\r\nPais=Chile\r\n");
        ::chmod(carpeta.c_str(), c.modoCarpeta);
        const std::string archivo =
            ElegirArchivoAjustes(carpeta + c.separador, t.Ruta("xdg").c_str(), "/home/x");
        EXPECT_EQ(archivo, c.alLado ? carpeta + "/luna.cfg" : t.Ruta("xdg/selvora/luna.cfg")) << c.caso;
        // Kept elsewhere, the folder's own file is the preset.
        if (!c.alLado) {
            EXPECT_EQ(PreajusteDe(carpeta, archivo), c.cfg ? carpeta + "/luna.cfg" : "") << c.caso;
        }
        ::chmod(carpeta.c_str(), 0755);
    }
}

// Settings kept outside a program folder that holds its own luna.cfg: that
// file is read until the first write, which starts the user's file as a copy
// of it; from then on the user's file is what is read, and the preset is
// never written.
TEST(ArchivoAjustes, APresetIsReadUntilTheFirstWriteCopiesIt) {
    CarpetaTemporal t;
    ASSERT_EQ(::mkdir(t.Ruta("programa").c_str(), 0755), 0);
    const std::string preset = "[Inicio]\r\nActivado=1\r\n[Ajuste-Horario]\r\nPais=Chile\r\n";
    Escribir(t.Ruta("programa/luna.cfg"), preset);
    const std::string propio = t.Ruta("usuario.cfg");
    EXPECT_EQ(PreajusteDe(t.Ruta("programa"), t.Ruta("programa/luna.cfg")), "");  // its own file: no preset
    EXPECT_EQ(PreajusteDe(t.Ruta("vacia"), propio), "");                          // no file there
    const Ajustes ajustes(propio, PreajusteDe(t.Ruta("programa"), propio));

    EXPECT_EQ(ajustes.Leer(kAjustePais), "Chile");
    EXPECT_TRUE(ajustes.Leer(kAjusteInicio));
    EXPECT_FALSE(Existe(propio));  // reading writes nothing

    ajustes.Guardar(kAjustePais, kPeru);
    EXPECT_EQ(Contenido(propio), "[Inicio]\r\nActivado=1\r\n[Ajuste-Horario]\r\nPais=" + kPeruCp + "\r\n");
    EXPECT_EQ(Contenido(t.Ruta("programa/luna.cfg")), preset);
    // The preset changed later no longer counts.
    Escribir(t.Ruta("programa/luna.cfg"), "[Ajuste-Horario]\r\nPais=Cuba\r\n");
    EXPECT_EQ(ajustes.Leer(kAjustePais), kPeru);
    ajustes.Guardar(kAjusteInicio, false);
    EXPECT_FALSE(ajustes.Leer(kAjusteInicio));
    EXPECT_EQ(LeerDato(propio, "Ajuste-Horario", "Pais"), kPeru);
}

TEST(ArchivoAjustes, DecidedOnce) {
    const std::string& a = ArchivoAjustes();
    EXPECT_EQ(&a, &ArchivoAjustes());
    EXPECT_TRUE(a.ends_with("/luna.cfg"));
}

TEST(Cp1252, Conversions) {
    EXPECT_EQ(Utf8ACp1252(kPeru), kPeruCp);
    EXPECT_EQ(Cp1252AUtf8(kPeruCp), kPeru);
    EXPECT_EQ(Utf8ACp1252("\u20ac\u0160"), "\x80\x8A");
    EXPECT_EQ(Utf8ACp1252("a\xFF"
                          "b"),
              "a?b");                                   // not UTF-8
    EXPECT_EQ(Utf8ACp1252("a\xE2\x82"), "a?");          // cut sequence
    EXPECT_EQ(Utf8ACp1252("\xF0\x9F\x8C\x95x"), "?x");  // a moon emoji
    EXPECT_TRUE(
        IgualesSinMayusculas("espa\xF1"
                             "a",
                             "ESPA\xD1"
                             "A"));
    EXPECT_FALSE(IgualesSinMayusculas("a", "b"));
}

}  // namespace
}  // namespace selvora
