#include "ui/avisos_de_fase.h"

#include <vector>

#include "calc/phases/fases_periodo.h"
#include "calc/program/paises.h"
#include "platform/alarma.h"
#include "platform/notificaciones.h"
#include "platform/reloj.h"
#include "ui/arte_bandeja.h"
#include "ui/eleccion_guardada.h"

namespace selvora {

namespace {

using std::chrono::sys_seconds;

// The later of two notices given, in the order notices come.
std::optional<AlertaDada> LaUltima(const std::optional<AlertaDada>& a, const std::optional<AlertaDada>& b) {
    if (!a || !b) return a ? a : b;
    return std::pair(a->utc, a->etapa) < std::pair(b->utc, b->etapa) ? b : a;
}

}  // namespace

bool AvisosPedidos(const Ajustes& ajustes) {
    return ajustes.Leer(kAjusteAvisarAlLlegar) || ajustes.Leer(kAjusteAvisarDiaAntes);
}

AvisosDeFase::AvisosDeFase(QObject* dueno, Servicios& servicios)
    : QObject(dueno),
      servicios_(servicios),
      alarma_(new Alarma(this, servicios.reloj, [this] { Revisar(); })) {}

void AvisosDeFase::Revisar() {
    const Ajustes& ajustes = servicios_.ajustes;
    const EleccionAlertas eleccion{ajustes.Leer(kAjusteAvisarAlLlegar), ajustes.Leer(kAjusteAvisarDiaAntes)};
    if (!eleccion.alLlegar && !eleccion.diaAntes) {
        alarma_->Parar();
        return;
    }
    const sys_seconds ahora = servicios_.reloj.AhoraUniversal();
    // The main window's country at its clock, or its first offset without one.
    const LugarElegido lugar = LugarGuardado(servicios_, kHusoSinPais);
    // The phases of the local dates from yesterday to nine days ahead: back
    // far enough for a late notice, ahead far enough for the next one.
    using namespace std::chrono;
    const local_seconds local{ahora.time_since_epoch() + seconds{lugar.huso.SegundosEn(ahora)}};
    const local_days hoy = floor<days>(local);
    const std::optional<std::vector<FaseFechada>> fases =
        FasesDelPeriodo(Fecha{hoy - days{1}}, Fecha{hoy + days{9}}, lugar.huso);
    if (!fases) {  // at the ends of the calculable years
        alarma_->Parar();
        return;
    }

    std::optional<AlertaDada> ultima = LaUltima(ajustes.Leer(kAjusteUltimaAlerta), dadaAqui_);
    while (const std::optional<Alerta> alerta = AlertaDebida(ahora, *fases, eleccion, ultima)) {
        const TextoAlerta texto = EscribirAlerta(*alerta, ahora, lugar.nombre);
        servicios_.notificaciones.Mostrar(texto.resumen, texto.cuerpo,
                                          ImagenDeAviso(ArteDeFase(alerta->fase.fase, lugar.hemisferio)));
        ultima = dadaAqui_ = Dada(*alerta);
        ajustes.Guardar(kAjusteUltimaAlerta, ultima);
    }
    // No notice left in the list: look again once the list has moved on.
    const std::optional<sys_seconds> proxima = ProximaAlerta(ahora, *fases, eleccion, ultima);
    alarma_->Apuntar(proxima ? *proxima : ahora + days{1});
}

std::optional<std::chrono::sys_seconds> AvisosDeFase::Proxima() const {
    return alarma_->Apuntada();
}

}  // namespace selvora

#include "moc_avisos_de_fase.cpp"  // Qt's meta-object code, compiled here rather than apart
