// The Moon picture as a control that opens something: a click, Enter or
// Space on it, or a screen reader's press action, opens "La Luna hoy".
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace selvora {

class ControlLuna;

/// Both Moon controls of a window open `abrir` when pressed, and take the
/// keyboard focus on the way through the window with Tab.
void AbrirAlPulsar(ControlLuna* sur, ControlLuna* norte, std::function<void()> abrir);

/// True when `luna` opens something when pressed.
bool AbreAlPulsar(const QWidget* luna);

/// Presses `luna` as a screen reader's action does; false when it opens nothing.
bool PulsarLuna(QWidget* luna);

}  // namespace selvora
