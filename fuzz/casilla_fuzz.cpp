// Fuzz target: any text typed as a date, at any offset, must give a slot or no
// slot, never a crash, a hang or an element outside its array.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "picture/casilla.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    // Two bytes of offset (the windows take any whole number that fits), then the text.
    if (largo < 2) return 0;
    int16_t huso;
    std::memcpy(&huso, datos, sizeof huso);
    const std::string fecha(reinterpret_cast<const char*>(datos + 2), largo - 2);
    const auto casilla = selvora::ElegirCasilla(fecha, huso);
    if (casilla && casilla->elemento >= 0) {
        const int largoIntervalo = casilla->nombre.back() - '0';
        if (largoIntervalo < 6 || largoIntervalo > 9 || casilla->elemento > largoIntervalo - 2) std::abort();
    }
    return 0;
}
