/*
 * Defines the program's settings as Ajuste values. Each has a section, a key, a default, and a
 * pair of functions: one reads the stored text into a value, the other writes a value back as
 * text. The file also decides which file holds them. Reads come from the user's file, or from a
 * luna.cfg preset beside the program while that file does not exist. ElegirArchivoAjustes keeps
 * the settings beside the program when that folder is writable and not installed, and otherwise
 * under the XDG configuration folder. The phase notices' last alert is kept as one line of text
 * giving its minute, phase and stage.
 */
#include "services/settings/ajustes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "calc/phases/fase.h"
#include "calc/program/textos.h"
#include "services/settings/archivos.h"
#include "services/settings/carpeta.h"
#include "services/settings/xdg.h"

namespace selvora {

namespace {

// Writes true as "1" and false as "0"; each reader below decides what other texts mean.
std::string ComoUnoOCero(const bool& activado) {
    return activado ? "1" : "0";
}

bool PuedeEscribir(const std::string& ruta) {
    // access checks with the real user and group IDs, not the effective ones.
    return ::access(ruta.c_str(), W_OK) == 0;
}

bool EsCarpeta(const std::string& ruta) {
    struct stat st {};
    // stat follows symbolic links, so a link to a folder counts as a folder.
    return ::stat(ruta.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Existe(const std::string& ruta) {
    struct stat st {};
    // lstat does not follow links, so a dangling link still counts as existing.
    return ::lstat(ruta.c_str(), &st) == 0;
}

}  // namespace

// An empty text reads as none; any other text is the stored country, unchanged.
const Ajuste<std::string> kAjustePais{
    "Ajuste-Horario", "Pais", "",
    [](const std::string& texto) { return texto.empty() ? std::nullopt : std::optional<std::string>(texto); },
    [](const std::string& nombre) { return nombre; }};

const Ajuste<bool> kAjusteHoraOficial{"Ajuste-Horario", "HoraOficial", false,
                                      [](const std::string& texto) {
                                          // Only exactly "1" and "0" are values; " 1" or "true"
                                          // read as none.
                                          if (texto == "1") return std::optional<bool>(true);
                                          if (texto == "0") return std::optional<bool>(false);
                                          return std::optional<bool>();
                                      },
                                      ComoUnoOCero};

const Ajuste<std::optional<Coordenadas>> kAjusteLugarCoordenadas{
    "Lugar", "Coordenadas", std::nullopt,
    [](const std::string& texto) -> std::optional<std::optional<Coordenadas>> {
        // A text LeerCoordenadas cannot read gives the outer none; a point it can read gives an
        // engaged inner value.
        if (const std::optional<Coordenadas> lugar = LeerCoordenadas(texto)) return lugar;
        return std::nullopt;
    },
    [](const std::optional<Coordenadas>& lugar) {
        // No place is stored as an empty text.
        if (!lugar) return std::string();
        // A point for the decimals whatever the session's locale.
        const auto grados = [](double valor) {
            char texto[24];
            // Fixed with four decimals: -34.6 becomes "-34.6000", so a stored point reads
            // "-34.6000,-58.4000".
            const auto fin = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::fixed, 4);
            return std::string(texto, fin.ptr);
        };
        return grados(lugar->latitud) + "," + grados(lugar->longitud);
    }};

// Every text, the empty one included, is read as the name.
const Ajuste<std::string> kAjusteLugarNombre{
    "Lugar", "Nombre", "", [](const std::string& texto) { return std::optional<std::string>(texto); },
    [](const std::string& nombre) { return nombre; }};

const Ajuste<bool> kAjusteInicio{"Inicio", "Activado", false,
                                 [](const std::string& texto) {
                                     const std::optional<int16_t> numero = LeerEnteroCorto(texto);
                                     // Any number other than 1 reads as false: "2" gives false,
                                     // not none.
                                     return numero ? std::optional<bool>(*numero == 1) : std::nullopt;
                                 },
                                 ComoUnoOCero};

// Same key as kAjusteInicio but read differently: empty is none, "1" is true, and any other text,
// such as "2" or "yes", is false.
const Ajuste<bool> kAjusteInicioBandeja{
    "Inicio", "Activado", false,
    [](const std::string& texto) { return texto.empty() ? std::nullopt : std::optional<bool>(texto == "1"); },
    ComoUnoOCero};

std::string Ajustes::LeerTexto(const char* seccion, const char* clave) const {
    // The preset is read only while the user's file is absent. Once that file exists, the preset
    // is no longer consulted, even for a key the file lacks.
    const bool delPreajuste = !preajuste_.empty() && !Existe(archivo_);
    return LeerDato(delPreajuste ? preajuste_ : archivo_, seccion, clave);
}

void Ajustes::GuardarTexto(const char* seccion, const char* clave, const std::string& valor) const {
    // The preset goes through CopiarSiFalta before every write. This matches LeerTexto, which
    // switches to the file once it exists.
    if (!preajuste_.empty()) CopiarSiFalta(preajuste_, archivo_);
    GuardarDato(archivo_, seccion, clave, valor);
}

std::string PreajusteDe(const std::string& carpetaPrograma, const std::string& archivo) {
    const std::string propio = carpetaPrograma + (carpetaPrograma.ends_with('/') ? "" : "/") + "luna.cfg";
    struct stat st {};
    // There is no preset when luna.cfg beside the program is the settings file itself, is missing,
    // or is not a regular file. stat follows links, so a link to a regular file counts. Example:
    // the folder "/opt/sel" gives "/opt/sel/luna.cfg".
    if (propio == archivo || ::stat(propio.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return propio;
}

Ajustes AjustesDelPrograma() {
    return Ajustes(ArchivoAjustes(), PreajusteDe(CarpetaPrograma(), ArchivoAjustes()));
}

std::string ElegirArchivoAjustes(const std::string& carpetaPrograma, const char* xdgConfigHome,
                                 const char* home) {
    const std::string carpetaConSeparador = carpetaPrograma + (carpetaPrograma.ends_with('/') ? "" : "/");
    std::string portatil = carpetaConSeparador + "luna.cfg";
    bool existe = ::access(portatil.c_str(), F_OK) == 0;
    // An installed folder is shared by every user: what one wrote there (root
    // can write anything) would become the others' preset, and a file the
    // package does not own would outlive its removal.
    const bool instalado = Existe(carpetaConSeparador + kMarcaInstalado);
    // The portable file is used only when the folder has no kMarcaInstalado entry, is a writable
    // directory, and either has no luna.cfg or has one this user can write.
    if (!instalado && EsCarpeta(carpetaPrograma) && PuedeEscribir(carpetaPrograma) &&
        (!existe || PuedeEscribir(portatil)))
        return portatil;

    std::string carpeta = CarpetaConfiguracion(xdgConfigHome, home) + "/selvora";
    std::error_code error;
    // A failure to create the folder is ignored, and the path is returned all the same.
    std::filesystem::create_directories(carpeta, error);  // the bytes as given: a name need not be UTF-8
    return carpeta + "/luna.cfg";
}

const std::string& ArchivoAjustes() {
    // Computed once, on the first call; later changes to the environment or to the folders do not
    // move it.
    static const std::string ruta =
        ElegirArchivoAjustes(CarpetaPrograma(), std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    return ruta;
}

// The phase notices' settings.
namespace {

// "1" and "0" and nothing else.
std::optional<bool> LeerUnoOCero(const std::string& texto) {
    if (texto == "1") return true;
    if (texto == "0") return false;
    return std::nullopt;
}

// The last notice given as kAjusteUltimaAlerta keeps it.
constexpr std::string_view kEtapaDiaAntes = "DiaAntes", kEtapaLlegada = "AlLlegar";

std::string EscribirAlertaDada(const std::optional<AlertaDada>& dada) {
    using namespace std::chrono;
    if (!dada) return {};
    // The time is cut down to the minute, so seconds are not kept. A notice at 21:07:45 UTC is
    // stored as "…T21:07Z", followed by the phase's table name and then DiaAntes or AlLlegar.
    const sys_days dia = floor<days>(dada->utc);
    const year_month_day fecha(dia);
    const hh_mm_ss hora(floor<minutes>(dada->utc - dia));
    char minuto[32];
    std::snprintf(minuto, sizeof minuto, "%04d-%02u-%02uT%02d:%02dZ", static_cast<int>(fecha.year()),
                  static_cast<unsigned>(fecha.month()), static_cast<unsigned>(fecha.day()),
                  static_cast<int>(hora.hours().count()), static_cast<int>(hora.minutes().count()));
    return std::string(minuto) + " " + std::string(Nombres(dada->fase).tabla) + " " +
           std::string(dada->etapa == Etapa::kDiaAntes ? kEtapaDiaAntes : kEtapaLlegada);
}

// The digits of `texto` from `desde`, `largo` of them and nothing else.
std::optional<int> Cifras(std::string_view texto, size_t desde, size_t largo) {
    int numero = 0;
    // An index past the end or a non-digit gives none. The callers read at most four digits, so
    // the int cannot overflow.
    for (size_t i = desde; i < desde + largo; ++i) {
        if (i >= texto.size() || texto[i] < '0' || texto[i] > '9') return std::nullopt;
        numero = numero * 10 + (texto[i] - '0');
    }
    return numero;
}

// Exactly the form EscribirAlertaDada writes; a value read as absent (the
// outer none) for anything else, so the next notice is given.
std::optional<std::optional<AlertaDada>> LeerAlertaDada(const std::string& texto) {
    using namespace std::chrono;
    const std::string_view t = texto;
    const auto anio = Cifras(t, 0, 4), mes = Cifras(t, 5, 2), dia = Cifras(t, 8, 2), hora = Cifras(t, 11, 2),
               minuto = Cifras(t, 14, 2);
    // The checks run in this order so that no substr starts past the end. The minute's digits
    // prove at least 16 characters, and the "Z " check proves at least 18, before substr(18) runs.
    if (!anio || !mes || !dia || !hora || !minuto || t.substr(4, 1) != "-" || t.substr(7, 1) != "-" ||
        t.substr(10, 1) != "T" || t.substr(13, 1) != ":" || t.substr(16, 2) != "Z ")
        return std::nullopt;
    const year_month_day fecha{year(*anio), month(static_cast<unsigned>(*mes)),
                               day(static_cast<unsigned>(*dia))};
    // Digits alone would accept month 02 with day 30, or hour 25; ok() and the bounds refuse them.
    if (!fecha.ok() || *hora > 23 || *minuto > 59) return std::nullopt;

    const std::string_view resto = t.substr(18);
    // The phase name runs up to the first space; everything after that space must be exactly one
    // stage word.
    const size_t espacio = resto.find(' ');
    if (espacio == std::string_view::npos) return std::nullopt;
    const std::string_view nombre = resto.substr(0, espacio), etapa = resto.substr(espacio + 1);
    if (etapa != kEtapaDiaAntes && etapa != kEtapaLlegada) return std::nullopt;
    for (const Fase fase : kFases) {
        // The name must equal a phase's table name exactly, as EscribirAlertaDada wrote it; an
        // unknown name gives none.
        if (Nombres(fase).tabla != nombre) continue;
        return AlertaDada{fase, sys_days(fecha) + hours(*hora) + minutes(*minuto),
                          etapa == kEtapaDiaAntes ? Etapa::kDiaAntes : Etapa::kLlegada};
    }
    return std::nullopt;
}

}  // namespace

// Both notice switches accept only "1" and "0".
const Ajuste<bool> kAjusteAvisarAlLlegar{"Avisos", "AlLlegar", false, LeerUnoOCero, ComoUnoOCero};

const Ajuste<bool> kAjusteAvisarDiaAntes{"Avisos", "DiaAntes", false, LeerUnoOCero, ComoUnoOCero};

// An empty stored text, which is what no alert writes, fails LeerAlertaDada's format check and
// reads as none.
const Ajuste<std::optional<AlertaDada>> kAjusteUltimaAlerta{"Avisos", "Ultimo", std::nullopt, LeerAlertaDada,
                                                            EscribirAlertaDada};

}  // namespace selvora
