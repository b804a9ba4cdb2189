// The Moon picture's tool-tip and its description for a screen reader: how
// much of the disc is lit and how long since the new moon (calc/moon/luz_y_edad.h),
// at the instant the picture stands for.
#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace selvora {

class ControlLuna;

/// The Moon of the instant `juliano` (universal time) as both controls' tool-tip.
void PonerConsejoLuna(ControlLuna* sur, ControlLuna* norte, double juliano);

/// The Moon of the instant `juliano` as both controls' description for a
/// screen reader, which reads it after the name.
void DescribirLuna(ControlLuna* sur, ControlLuna* norte, double juliano);

/// Both controls' tool-tip, worked out each time the pointer asks for one,
/// for the universal instant `ahora` gives then: a picture of today is
/// described at the very moment it is looked at.
/// The description a screen reader is given is worked out the same way, when
/// it asks. `salidas`, when given, adds the day's rise and set then.
void ConsejoAlMomento(ControlLuna* sur, ControlLuna* norte, std::function<std::chrono::sys_seconds()> ahora,
                      std::function<std::vector<std::string>()> salidas = {});

/// The description of `luna` for the instant it is asked for, as
/// ConsejoAlMomento answers it; empty for a control without it.
QString DescripcionAlMomento(const QWidget* luna);

}  // namespace selvora
