// The program's settings: every key it keeps in "luna.cfg", each declared
// once with its default, its reading and its writing; and where that file
// lives. Add a setting here.
//
// The file is a Windows-style INI file in code page 1252, read and written by
// LeerDato and GuardarDato (archivos.h), which hold its rules: a value reads
// back at most 254 characters, a file that cannot be read reads as empty, and
// a write that cannot be made (no folder, no right, a full disk, a line break
// in the value) is dropped without a word, leaving the file as it was. Every
// read goes to the file, so what one window saves the next read of another
// sees.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "calc/program/alertas.h"
#include "calc/program/coordenadas.h"

namespace selvora {

/// One setting of "luna.cfg": where the file keeps it, what it is when the
/// key is absent or unreadable, and how its value is read from and written
/// to the file's text.
template <typename T>
struct Ajuste {
    const char* seccion;
    const char* clave;
    T porOmision;
    std::optional<T> (*leer)(const std::string& texto);  ///< none: absent or unreadable
    std::string (*escribir)(const T& valor);
};

// Every setting the program keeps, each declared once. Add a setting here,
// then read it with Ajustes::Leer and write it with Ajustes::Guardar.

/// Section "Ajuste-Horario", key "Pais": the country chosen in the main
/// window, by its name in the country table ("Perú"); empty when none.
extern const Ajuste<std::string> kAjustePais;

/// Without a saved country that is in the table, the windows and the
/// terminal take the offset box's first value, GMT -3, and the tray host GMT
/// 0; all of them the northern hemisphere.
inline constexpr int16_t kHusoSinPais = -3;
inline constexpr int16_t kHusoSinPaisBandeja = 0;

/// Section "Ajuste-Horario", key "HoraOficial": "1" while the phases are
/// shown at the chosen country's real clock (its time zone, summer time
/// included), "0" at the table's fixed offset; off when absent, so a file
/// from before the choice keeps its fixed offsets.
extern const Ajuste<bool> kAjusteHoraOficial;

/// Section "Inicio", key "Activado": "1" while the program starts at login,
/// "0" once that is turned off; off when absent. Two readings of the one
/// key stand side by side. The main window's: the value read as a whole
/// number, as an offset box reads one ("1", "01", " +1 " tick the box).
extern const Ajuste<bool> kAjusteInicio;
/// The tray host's: the exact text "1" and nothing else, so for "01" the
/// host gives up although the main window ticks its box. Written as kAjusteInicio.
extern const Ajuste<bool> kAjusteInicioBandeja;

/// Section "Avisos", key "AlLlegar": "1" for a notification at each
/// principal phase ("Avisar al llegar cada fase"), "0" for none; off when
/// absent or anything else.
extern const Ajuste<bool> kAjusteAvisarAlLlegar;
/// Section "Avisos", key "DiaAntes": "1" for a notification 24 hours before
/// each phase as well ("Avisar también el día antes"), "0" for none; off when
/// absent or anything else.
extern const Ajuste<bool> kAjusteAvisarDiaAntes;
/// Section "Avisos", key "Ultimo": the last phase notice given, so none is
/// given twice across restarts: the phase's minute in universal time, its
/// name in the phase table and which notice, named as the key that chooses
/// it: "2026-12-24T01:30Z Llena AlLlegar", "... Llena DiaAntes". None when
/// absent or not exactly that form.
extern const Ajuste<std::optional<AlertaDada>> kAjusteUltimaAlerta;

/// Section "Lugar", key "Coordenadas": the place of one's own the Moon
/// rises and sets at, "-32.9468,-60.6393" (degrees, north and east
/// positive); none when absent or unreadable, and then the chosen
/// country's capital is the place. Choosing another country clears it.
extern const Ajuste<std::optional<Coordenadas>> kAjusteLugarCoordenadas;
/// Section "Lugar", key "Nombre": that place's name as it was chosen
/// ("Rosario"); empty for coordinates typed, which are then named by them.
extern const Ajuste<std::string> kAjusteLugarNombre;

class Ajustes {
  public:
    /// The settings kept in the file `archivo`. With a `preajuste` (the
    /// settings file of a program folder the user cannot write, set up by
    /// whoever installed it), that file is read while `archivo` does not
    /// exist; the first write copies it to `archivo`, which is read and
    /// written from then on.
    explicit Ajustes(std::string archivo, std::string preajuste = {})
        : archivo_(std::move(archivo)), preajuste_(std::move(preajuste)) {}

    template <typename T>
    T Leer(const Ajuste<T>& ajuste) const {
        const std::optional<T> valor = ajuste.leer(LeerTexto(ajuste.seccion, ajuste.clave));
        return valor ? *valor : ajuste.porOmision;
    }

    /// The value saved for `ajuste`; none when the key is absent or unreadable.
    template <typename T>
    std::optional<T> Guardado(const Ajuste<T>& ajuste) const {
        return ajuste.leer(LeerTexto(ajuste.seccion, ajuste.clave));
    }

    template <typename T>
    void Guardar(const Ajuste<T>& ajuste, const std::type_identity_t<T>& valor) const {
        GuardarTexto(ajuste.seccion, ajuste.clave, ajuste.escribir(valor));
    }

  private:
    std::string LeerTexto(const char* seccion, const char* clave) const;
    void GuardarTexto(const char* seccion, const char* clave, const std::string& valor) const;

    std::string archivo_;
    std::string preajuste_;
};

/// The file the install rules (packaging/CMakeLists.txt) put in the program
/// folder they install, and only there: a folder holding it is an installed
/// program's, whose settings are never written beside it. The build tree and
/// a copy of the program made by hand lack it.
inline constexpr const char* kMarcaInstalado = "instalado";

/// Where this process keeps its settings: "luna.cfg" in the program folder
/// when that folder is writable and not an installed one (a portable copy,
/// the build tree), otherwise $XDG_CONFIG_HOME/selvora/luna.cfg (default
/// ~/.config), whose folder is then created. Decided on the first call;
/// every later call gives the same path.
const std::string& ArchivoAjustes();

/// The settings of this process: ArchivoAjustes(), and the program folder's
/// own "luna.cfg" as its preset when the settings are kept elsewhere.
Ajustes AjustesDelPrograma();

/// The preset for settings kept in `archivo`: "luna.cfg" in
/// `carpetaPrograma` when that is another file and a plain file there;
/// otherwise empty.
std::string PreajusteDe(const std::string& carpetaPrograma, const std::string& archivo);

/// The decision behind ArchivoAjustes(), for a given program folder and
/// environment (null for an unset variable).
std::string ElegirArchivoAjustes(const std::string& carpetaPrograma, const char* xdgConfigHome,
                                 const char* home);

}  // namespace selvora
