// The windows' benchmarks: each file registers its own, and one main runs them.
#pragma once

namespace selvora {

void RegistrarConsulta();  // one "Calcular" click of the date query window
void RegistrarEntradas();  // every kind of click of both windows

}  // namespace selvora
