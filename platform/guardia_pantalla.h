// The toolkit's own end when it can open no display is an abort, with advice
// in English to reinstall the program and, where core files are kept, a core
// file. While the application is being built this guard holds the toolkit's
// messages back: if the toolkit gives up, the program says why in one Spanish
// line on standard error and ends with status 1; once the application is
// built, the messages held back go out as they would have.
#pragma once

#include <string>

namespace selvora {

class GuardiaDePantalla {
  public:
    /// `aviso`: the line to end with.
    explicit GuardiaDePantalla(std::string aviso);
    ~GuardiaDePantalla() { Levantar(); }
    GuardiaDePantalla(const GuardiaDePantalla&) = delete;
    GuardiaDePantalla& operator=(const GuardiaDePantalla&) = delete;

    /// The application is built: the messages held back go out, and from
    /// now on the toolkit's messages take their usual way.
    void Levantar();
};

}  // namespace selvora
