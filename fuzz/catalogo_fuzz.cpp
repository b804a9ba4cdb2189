// A gettext catalogue (services/lugares/catalogo_mo.h) from any bytes, as a
// damaged or foreign ".mo" file would give: the reader never crashes nor
// reads outside the bytes, and a text it has no translation for comes back
// as it was.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "services/lugares/catalogo_mo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const std::string bytes(reinterpret_cast<const char*>(datos), largo);
    const selvora::CatalogoMo catalogo = selvora::CatalogoMo::DeLosBytes(bytes);
    // A text longer than the whole input cannot be one of its originals.
    const std::string ausente(largo + 1, 'x');
    if (catalogo.Traducir("", ausente) != ausente) std::abort();
    if (catalogo.Traducir(ausente, "Lisbon").empty()) std::abort();
    return 0;
}
