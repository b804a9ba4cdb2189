// What the main window and the date query window show alike: the phase table
// in its three label columns, and the Moon in the control of the hemisphere.
#pragma once

#include <QLabel>
#include <array>
#include <cstdint>
#include <optional>

#include "calc/phases/calendario.h"
#include "calc/phases/huso.h"
#include "calc/phases/tabla_fases.h"
#include "calc/program/coordenadas.h"
#include "calc/program/hemisferio.h"
#include "picture/casilla.h"

namespace selvora {

class ControlLuna;

using ColumnaEtiquetas = std::array<QLabel*, 4>;

/// Names, dates and times of `tabla` into the three columns, top to bottom:
/// the one place where a phase table becomes text. A full or new moon that
/// is an eclipse is marked beside its name (a dot that leaves the text as
/// it is), and the row's tool-tip and description for a screen reader say
/// so: "Luna Llena · Eclipse total de Luna, visible desde Madrid", whether
/// it is seen said for `lugar` when there is one.
void MostrarTabla(const ColumnaEtiquetas& nombres, const ColumnaEtiquetas& fechas,
                  const ColumnaEtiquetas& horas, const TablaFases& tabla,
                  const std::optional<Ubicacion>& lugar = std::nullopt);

/// The picture `casilla` in `sur` for the southern hemisphere, in `norte`
/// for the northern one; the other control is hidden. A screen reader reads
/// the picture as `titulo` and what it shows ("La Luna hoy: cuarto
/// creciente").
void MostrarLuna(ControlLuna* sur, ControlLuna* norte, Hemisferio hemisferio, const Casilla& casilla,
                 const QString& titulo);

}  // namespace selvora
