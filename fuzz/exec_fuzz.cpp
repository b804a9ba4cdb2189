// The autostart entry's Exec key: for any program path, undoing the file's
// string escapes and the Exec quoting gives back exactly that path, and the
// entry holds that one key; any Exec text at all is read without harm.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "services/autostart/desktop_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const std::string texto(reinterpret_cast<const char*>(datos), largo);
    (void)selvora::ProgramaDeExec(texto);
    (void)selvora::ValorEntrada(texto, "Exec");

    // A path never holds a NUL byte.
    if (texto.find('\0') != std::string::npos) return 0;
    const std::string exec = selvora::CitarExec(texto);
    if (exec.find('\n') != std::string::npos || exec.find('\r') != std::string::npos) std::abort();
    const auto programa = selvora::ProgramaDeExec(exec);
    if (!programa || *programa != texto) std::abort();

    // Written and read back as a whole entry, switched off by the desktop or not.
    for (const selvora::Desactivacion desactivacion :
         {selvora::Desactivacion{}, selvora::Desactivacion{true, true}}) {
        const std::string entrada = selvora::EntradaAutostart(texto, desactivacion);
        const auto valor = selvora::ValorEntrada(entrada, "Exec");
        if (!valor || *valor != exec) std::abort();
        if (selvora::DesactivacionDe(entrada) != desactivacion) std::abort();
    }
    return 0;
}
