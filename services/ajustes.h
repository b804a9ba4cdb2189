// The program's settings: every key it keeps in "luna.cfg", with one reader
// and one writer each, and where that file lives. Add a setting here.
//
// The file is a Windows profile file in code page 1252, read and written by
// LeerDato and GuardarDato (archivos.h), which hold its rules: a value reads
// back at most 254 characters, a file that cannot be read reads as empty, and
// a write that cannot be made (no folder, no right, a full disk, a line break
// in the value) is dropped without a word, leaving the file as it was. Every
// read goes to the file, so what one window saves the next read of another
// sees.
#pragma once

#include <string>

namespace selvora {

class Ajustes {
  public:
    /// The settings kept in the file `archivo`. With a `preajuste` (the
    /// settings file of a program folder the user cannot write, set up by
    /// whoever installed it), that file is read while `archivo` does not
    /// exist; the first write copies it to `archivo`, which is read and
    /// written from then on.
    explicit Ajustes(std::string archivo, std::string preajuste = {})
        : archivo_(std::move(archivo)), preajuste_(std::move(preajuste)) {}

    /// Section "Ajuste-Horario", key "Pais": the country chosen in the main
    /// window, by its name in the country table ("Perú"); empty when none.
    std::string Pais() const;
    void GuardarPais(const std::string& nombre) const;

    /// Section "Inicio", key "Activado": "1" while the program starts at
    /// login, "0" once that is turned off.
    void GuardarInicioActivado(bool activado) const;

    /// The main window's reading of "Activado": the value read as a whole
    /// number, as an offset box reads one ("1", "01", " +1 "), ticks the box
    /// when it is 1. The tray host is stricter: see InicioActivadoEstricto.
    bool InicioActivado() const;

    /// The tray host's reading of "Activado": the exact text "1" and nothing
    /// else, so for "01" the host gives up although the main window
    /// (InicioActivado) ticks its box.
    bool InicioActivadoEstricto() const;

  private:
    std::string Leer(const char* seccion, const char* clave) const;
    void Guardar(const char* seccion, const char* clave, const std::string& valor) const;

    std::string archivo_;
    std::string preajuste_;
};

/// Where this process keeps its settings: "luna.cfg" in the program folder
/// when that folder is writable (a portable copy, the build tree), otherwise
/// $XDG_CONFIG_HOME/selvora/luna.cfg (default ~/.config), whose folder is then
/// created. Decided on the first call; every later call gives the same path.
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
