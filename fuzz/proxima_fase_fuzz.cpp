// ProximaFase on any text, any phase number and any offset a window can hand
// it: the answer is that of retrying day by day, and a failed search leaves
// both texts empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "busqueda_literal.h"
#include "calc/phases/calendario.h"
#include "calc/phases/fases.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    // Two bytes of offset, one of phase number, then the date text.
    if (largo < 3) return 0;
    int16_t huso;
    std::memcpy(&huso, datos, sizeof huso);
    const int16_t fase = static_cast<int8_t>(datos[2]);
    const std::string fecha(reinterpret_cast<const char*>(datos + 3), largo - 3);

    std::string fechaFase = "x", horaFase = "x";
    const bool hallada = selvora::ProximaFase(fecha, fase, huso, fechaFase, horaFase);
    if (!hallada && (!fechaFase.empty() || !horaFase.empty())) std::abort();
    // (The phase's own date is not read back: before 1582 it is a Julian
    // calendar date, such as 29/2/200, that the Gregorian reader refuses.)
    if (hallada && (!selvora::LeerFecha(fecha) || fechaFase.empty() || horaFase.empty())) std::abort();

    // Any offset is at most 1365 days, so the day-by-day retries stay fast.
    std::string fechaLiteral, horaLiteral;
    const bool halladaLiteral = selvora::ProximaFaseLiteral(fecha, fase, huso, fechaLiteral, horaLiteral);
    if (hallada != halladaLiteral || fechaFase != fechaLiteral || horaFase != horaLiteral) std::abort();
    return 0;
}
