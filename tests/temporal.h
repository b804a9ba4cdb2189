// A temporary folder for one test, removed afterwards, and small file helpers.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace selvora::prueba {

class CarpetaTemporal {
  public:
    CarpetaTemporal() {
        // mkdtemp rewrites the trailing XXXXXX in place, so the template is a writable string
        // ending in those six characters.
        std::string plantilla = (std::filesystem::temp_directory_path() / "selvora-XXXXXX").string();
        // If creation fails, ruta_ stays empty and the destructor removes nothing.
        if (::mkdtemp(plantilla.data()) != nullptr) ruta_ = plantilla;
    }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;
    // Removed by the bytes of the names in it, UTF-8 or not.
    ~CarpetaTemporal() {
        std::error_code error;
        // The error_code overload keeps remove_all from throwing out of a destructor; a failure is
        // ignored.
        if (!ruta_.empty()) std::filesystem::remove_all(ruta_, error);
    }

    std::string Ruta(const std::string& nombre = "") const {
        // Ruta("a.ics") gives the folder path plus "/a.ics"; no name gives the folder itself.
        return nombre.empty() ? ruta_ : ruta_ + "/" + nombre;
    }

  private:
    std::string ruta_;
};

inline std::string Contenido(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void Escribir(const std::string& ruta, const std::string& bytes) {
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline bool Existe(const std::string& ruta) {
    return std::ifstream(ruta).good();
}

}  // namespace selvora::prueba
