/*
 * Marks the AVX upper halves unused with vzeroupper, only where the running processor reports AVX;
 * elsewhere does nothing.
 */
#include "platform/registros_avx.h"

namespace selvora {

#if defined(__x86_64__) || defined(__i386__)
namespace {
__attribute__((target("avx"))) void Vzeroupper() {
    __builtin_ia32_vzeroupper();
}
}  // namespace

void LimpiarRegistrosAvx() {
    if (__builtin_cpu_supports("avx")) Vzeroupper();
}
#else
void LimpiarRegistrosAvx() {}
#endif

}  // namespace selvora
