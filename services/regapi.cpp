#include "services/regapi.h"

#include "services/archivos.h"

#include <charconv>

namespace selvora {

std::int32_t GuardarValorRegistro(Registro& registro, HKEY clave, const std::string& nombre,
                                  std::uint32_t tipo, const ValorRegistro& valor) {
    if (tipo == REG_SZ) {
        std::string texto = std::holds_alternative<std::string>(valor)
                                ? std::get<std::string>(valor)
                                : std::to_string(std::get<std::uint32_t>(valor));
        std::vector<std::uint8_t> datos(texto.begin(), texto.end());
        datos.push_back(0);  // the length counts the terminating zero
        return registro.FijarValor(clave, nombre, REG_SZ, datos);
    }
    if (tipo == REG_DWORD) {
        std::uint32_t numero = 0;
        if (std::holds_alternative<std::string>(valor)) {
            const std::string& texto = std::get<std::string>(valor);
            auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), numero);
            if (error != std::errc() || fin != texto.data() + texto.size() || texto.empty())
                return ERROR_INVALID_PARAMETER;
        } else {
            numero = std::get<std::uint32_t>(valor);
        }
        std::vector<std::uint8_t> datos = {
            static_cast<std::uint8_t>(numero), static_cast<std::uint8_t>(numero >> 8),
            static_cast<std::uint8_t>(numero >> 16), static_cast<std::uint8_t>(numero >> 24)};
        return registro.FijarValor(clave, nombre, REG_DWORD, datos);
    }
    return 0;
}

bool BorrarValorRegistro(Registro& registro, HKEY raiz, const std::string& ruta, const std::string& nombre) {
    HKEY clave = 0;
    registro.AbrirClave(raiz, ruta, kAccesoClave, clave);  // a key that cannot be opened fails the delete
    std::int32_t resultado = registro.BorrarValor(clave, nombre);
    registro.CerrarClave(clave);
    return resultado == ERROR_SUCCESS;
}

std::string DatosInicio(const std::string& carpeta) {
    return carpeta + kValorInicio;
}

void AplicarInicioAutomatico(Registro& registro, int estado, const std::string& carpeta,
                             const std::string& archivoAjustes) {
    std::string ajuste;
    if (estado == 1) {
        HKEY claveAbierta = 0;
        registro.CrearClave(HKEY_LOCAL_MACHINE, kClaveInicio, kAccesoClave, claveAbierta);
        GuardarValorRegistro(registro, claveAbierta, kValorInicio, REG_SZ, DatosInicio(carpeta));
        registro.CerrarClave(claveAbierta);
        ajuste = "1";
    } else {
        BorrarValorRegistro(registro, HKEY_LOCAL_MACHINE, kClaveInicio, kValorInicio);
        ajuste = "0";
    }
    GuardarDato(archivoAjustes, "Inicio", "Activado", ajuste);
}

}  // namespace selvora
