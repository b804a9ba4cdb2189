// The settings' typed readers on any bytes as a settings file, read directly
// and through a preset: they never crash; a country reads as UTF-8 and is
// written back as it was read; start at login read exactly ("1") is start at
// login read as a number; a phase-notice choice is on for the exact text "1"
// alone; the last notice given, when one reads, is the very text written for
// it; a preset reads as the file itself until the first write, which keeps
// every key of it.
#include "services/autostart/desktop_entry.h"
#include "services/settings/ajustes.h"
#include "services/settings/archivos.h"
#include "services/settings/cp1252.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace {

const std::string& Carpeta() {
    static const std::string carpeta = [] {
        char plantilla[] = "/tmp/ajustes_fuzz-XXXXXX";
        const char* hecha = ::mkdtemp(plantilla);
        if (!hecha) std::abort();
        return std::string(hecha);
    }();
    return carpeta;
}

void Escribir(const std::string& ruta, const uint8_t* datos, size_t largo) {
    std::ofstream(ruta, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(datos), static_cast<std::streamsize>(largo));
}

void Comprobar(bool condicion) {
    if (!condicion) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const std::string preset = Carpeta() + "/preset.cfg", propio = Carpeta() + "/propio.cfg";
    Escribir(preset, datos, largo);
    ::unlink(propio.c_str());

    const selvora::Ajustes directo(preset);
    const std::string pais = directo.Leer(selvora::kAjustePais);
    const bool activado = directo.Leer(selvora::kAjusteInicio),
               estricto = directo.Leer(selvora::kAjusteInicioBandeja);
    Comprobar(selvora::EsUtf8(pais));
    Comprobar(!estricto || activado);
    // The real clock: only "1" and "0" are a choice; anything else is none.
    const std::optional<bool> horaOficial = directo.Guardado(selvora::kAjusteHoraOficial);
    const std::string horaEscrita = selvora::LeerDato(preset, "Ajuste-Horario", "HoraOficial");
    Comprobar(horaOficial.has_value() == (horaEscrita == "1" || horaEscrita == "0"));
    Comprobar(directo.Leer(selvora::kAjusteHoraOficial) == (horaEscrita == "1"));
    const bool alLlegar = directo.Leer(selvora::kAjusteAvisarAlLlegar),
               diaAntes = directo.Leer(selvora::kAjusteAvisarDiaAntes);
    const std::optional<selvora::AlertaDada> ultima = directo.Leer(selvora::kAjusteUltimaAlerta);
    Comprobar(alLlegar == (selvora::LeerDato(preset, "Avisos", "AlLlegar") == "1"));
    Comprobar(diaAntes == (selvora::LeerDato(preset, "Avisos", "DiaAntes") == "1"));
    if (ultima)
        Comprobar(selvora::kAjusteUltimaAlerta.escribir(ultima) ==
                  selvora::LeerDato(preset, "Avisos", "Ultimo"));

    // Through the preset: the same answers, and nothing written by reading.
    const selvora::Ajustes conPreset(propio, preset);
    Comprobar(conPreset.Leer(selvora::kAjustePais) == pais);
    Comprobar(conPreset.Leer(selvora::kAjusteInicio) == activado &&
              conPreset.Leer(selvora::kAjusteInicioBandeja) == estricto);
    Comprobar(conPreset.Guardado(selvora::kAjusteHoraOficial) == horaOficial);
    Comprobar(conPreset.Leer(selvora::kAjusteAvisarAlLlegar) == alLlegar &&
              conPreset.Leer(selvora::kAjusteAvisarDiaAntes) == diaAntes &&
              conPreset.Leer(selvora::kAjusteUltimaAlerta) == ultima);
    Comprobar(::access(propio.c_str(), F_OK) != 0);

    // The first write copies the preset: the country is still there.
    conPreset.Guardar(selvora::kAjusteInicio, !activado);
    Comprobar(conPreset.Leer(selvora::kAjusteInicio) == !activado);
    Comprobar(conPreset.Leer(selvora::kAjustePais) == pais);
    Comprobar(conPreset.Guardado(selvora::kAjusteHoraOficial) == horaOficial);
    Comprobar(conPreset.Leer(selvora::kAjusteAvisarAlLlegar) == alLlegar &&
              conPreset.Leer(selvora::kAjusteAvisarDiaAntes) == diaAntes &&
              conPreset.Leer(selvora::kAjusteUltimaAlerta) == ultima);

    // The real clock switched, and the rest of the file left alone.
    conPreset.Guardar(selvora::kAjusteHoraOficial, !horaOficial.value_or(false));
    Comprobar(conPreset.Guardado(selvora::kAjusteHoraOficial) == !horaOficial.value_or(false));
    Comprobar(conPreset.Leer(selvora::kAjustePais) == pais &&
              conPreset.Leer(selvora::kAjusteInicio) == !activado);

    // The last notice given read is written back and read again as it was.
    conPreset.Guardar(selvora::kAjusteUltimaAlerta, ultima);
    Comprobar(conPreset.Leer(selvora::kAjusteUltimaAlerta) == ultima);

    // A country read is written back as it was read, when the code page can
    // hold every character of it (the five bytes code page 1252 leaves
    // undefined read as control characters it does not write).
    conPreset.Guardar(selvora::kAjustePais, pais);
    if (selvora::Cp1252AUtf8(selvora::Utf8ACp1252(pais)) == pais)
        Comprobar(conPreset.Leer(selvora::kAjustePais) == pais);
    return 0;
}
