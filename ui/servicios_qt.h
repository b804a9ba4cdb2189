// The message box and the program launcher of a running program.
#pragma once

#include "ui/servicios.h"

namespace selvora {

class MensajesQt : public Mensajes {
  public:
    void Mostrar(const std::string& titulo, const std::string& texto) override;
};

class LanzadorQt : public Lanzador {
  public:
    bool Iniciar(const std::string& programa, const std::vector<std::string>& argumentos) override;
    std::string BuscarEnRuta(const std::string& programa) const override;
    std::string Escritorio() const override;
};

}  // namespace selvora
