// Fuzz target: any text typed as a date, at any offset, must give a slot or no
// slot, never a crash, a hang or an element outside its array.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "picture/casilla.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    if (largo < 1) return 0;
    const int16_t huso = static_cast<int16_t>(static_cast<int8_t>(datos[0]) % 13);
    const std::string fecha(reinterpret_cast<const char*>(datos + 1), largo - 1);
    const auto casilla = selvora::ElegirCasilla(fecha, huso);
    if (casilla && casilla->elemento >= 0) {
        const int largoIntervalo = casilla->nombre.back() - '0';
        if (largoIntervalo < 6 || largoIntervalo > 9 || casilla->elemento > largoIntervalo - 2) std::abort();
    }
    return 0;
}
