// A temporary folder for one test, removed afterwards, and small file helpers.
#pragma once

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace selvora::prueba {

class CarpetaTemporal {
  public:
    // Removed by the bytes of the names in it: the toolkit's own clean-up
    // cannot spell a name that is not UTF-8, and would leave it behind.
    ~CarpetaTemporal() {
        std::error_code error;
        std::filesystem::remove_all(Ruta(), error);
    }

    std::string Ruta(const std::string& nombre = "") const {
        std::string base = dir_.path().toStdString();
        return nombre.empty() ? base : base + "/" + nombre;
    }

  private:
    QTemporaryDir dir_;
};

inline std::string Contenido(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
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
