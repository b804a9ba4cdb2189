#include "ui/arte_bandeja.h"

#include <array>

#include "platform/notificaciones.h"
#include "ui/controles.h"

namespace selvora {

namespace {

// Drawn as the southern sky sees each phase: a first quarter lit on the
// left, a last quarter on the right.
constexpr std::array<const char*, 4> kArteIconos = {"bandeja_nueva", "bandeja_izquierda", "bandeja_llena",
                                                    "bandeja_derecha"};

}  // namespace

size_t ArteDeFase(Fase fase, Hemisferio hemisferio) {
    // From the north the lit halves of the quarters swap sides.
    if (hemisferio == Hemisferio::kNorte) {
        if (fase == Fase::kCreciente)
            fase = Fase::kMenguante;
        else if (fase == Fase::kMenguante)
            fase = Fase::kCreciente;
    }
    return static_cast<size_t>(Numero(fase) - 1);
}

QIcon IconoBandeja(size_t arte) {
    // 16, 22, 24, 32 and 48 pixels and each doubled, for screens scaled
    // 200 %. A StatusNotifierItem tray receives them all and picks; Qt
    // leaves out those above 64 pixels.
    const QString nombre = kArteIconos.at(arte);
    QIcon icono;
    icono.addPixmap(ArteEnPixeles(nombre));          // 16
    icono.addPixmap(ArteEnPixeles(nombre + "@2x"));  // 32
    for (int lado : {22, 24, 44, 48, 64, 96})
        icono.addPixmap(ArteEnPixeles(QString("%1_%2").arg(nombre).arg(lado)));
    return icono;
}

QImage ImagenDeAviso(size_t arte) {
    static_assert(kLadoImagenNotificacion == 96, "the tray pictures are drawn at 96 pixels");
    return ArteEnPixeles(QString("%1_96").arg(kArteIconos.at(arte))).toImage();
}

}  // namespace selvora
