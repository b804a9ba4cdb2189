// Test doubles of the platform services, for the windows' tests: they record
// what the windows asked for and keep no state outside the process.
#pragma once

#include "services/module4.h"
#include "services/registro.h"
#include "services/sonidos.h"

#include <map>
#include <string>
#include <vector>

namespace selvora {

/// Records every ReproducirSonido call, plays nothing.
class SonidosDoble : public Sonidos {
  public:
    void ReproducirSonido(const std::string& archivo) override { reproducidos.push_back(archivo); }
    std::vector<std::string> reproducidos;
};

/// A registry in memory, with names compared without regard to case. Every
/// key can be created; with `soloLectura` nothing can be written (a user
/// without the right to write under HKEY_LOCAL_MACHINE). Records each call as
/// a line ("Crear HKLM\...", "Fijar vorel 1 ...", "Borrar vorel", "Cerrar").
class RegistroDoble : public Registro {
  public:
    struct Valor {
        std::string nombre;
        std::uint32_t tipo = 0;
        std::vector<std::uint8_t> datos;
    };

    std::int32_t CrearClave(HKEY raiz, const std::string& ruta, std::uint32_t acceso, HKEY& clave) override;
    std::int32_t AbrirClave(HKEY raiz, const std::string& ruta, std::uint32_t acceso, HKEY& clave) override;
    std::int32_t FijarValor(HKEY clave, const std::string& nombre, std::uint32_t tipo,
                            const std::vector<std::uint8_t>& datos) override;
    std::int32_t ConsultarValor(HKEY clave, const std::string& nombre, std::uint32_t& tipo,
                                std::vector<std::uint8_t>& datos) override;
    std::int32_t BorrarValor(HKEY clave, const std::string& nombre) override;
    std::int32_t CerrarClave(HKEY clave) override;

    /// The value `nombre` of key `ruta` under `raiz`, or null.
    const Valor* Buscar(HKEY raiz, const std::string& ruta, const std::string& nombre) const;

    bool soloLectura = false;
    std::vector<std::string> llamadas;
    /// Keys by lower-case "root\path", values by lower-case name.
    std::map<std::string, std::map<std::string, Valor>> claves;

  private:
    std::map<HKEY, std::string> abiertas_;
    HKEY siguiente_ = 1;
};

/// A notification area that keeps the shell's rules and records each call
/// with a copy of the record; shows nothing.
class AreaNotificacionDoble : public AreaNotificacionBase {
  public:
    struct Llamada {
        std::uint32_t mensaje;  ///< NIM_ADD, NIM_MODIFY or NIM_DELETE
        RegistroIcono registro;
        bool aceptada;
    };
    std::vector<Llamada> llamadas;
    /// What is shown now, while IconoPresente().
    RegistroIcono visible;

    bool NotificarIcono(std::uint32_t mensaje, const RegistroIcono& registro) override;
    /// Forgets the icon, as a restarted shell does.
    void ReiniciarShell();

  protected:
    void Mostrar(const RegistroIcono& registro) override { visible = registro; }
    void Actualizar(const RegistroIcono& registro) override { visible = registro; }
    void Ocultar() override { visible = RegistroIcono{}; }
};

}  // namespace selvora
