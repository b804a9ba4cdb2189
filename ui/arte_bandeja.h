// The four pictures of the principal phases that the tray icon shows, and
// that a phase's notification carries.
#pragma once

#include <QIcon>
#include <QImage>
#include <cstddef>

#include "calc/phases/fase.h"
#include "calc/program/hemisferio.h"

namespace selvora {

/// Which of the four pictures shows `fase` as `hemisferio` sees it: 0 to 3.
size_t ArteDeFase(Fase fase, Hemisferio hemisferio);

/// Picture `arte` at every size a tray may ask for.
QIcon IconoBandeja(size_t arte);

/// Picture `arte` at the size a notification shows (kLadoImagenNotificacion).
QImage ImagenDeAviso(size_t arte);

}  // namespace selvora
