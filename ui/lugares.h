// Where a window goes on the screen so that it can be seen whole: geometry
// only, in the screen's logical pixels.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace selvora {

/// The top-left corner that puts `ventana` inside `area`: where it is when it
/// fits there, otherwise moved in by the least distance; a window larger than
/// the area keeps its top-left corner inside it.
QPoint DentroDe(const QRect& ventana, const QRect& area);

/// A place for a window of `tamano` beside `panel`, inside `area`, not
/// covering the panel: to its right, else to its left, below or above; where
/// none has room, on the roomier side to the right or left, narrowed down to
/// `anchoMinimo`; where even that does not fit, inside the area to the
/// panel's right, over it (the window then has to come in front of it).
QRect AlLadoDe(const QRect& panel, const QSize& tamano, const QRect& area, int anchoMinimo = 320);

/// Where a window goes that a panel kept on top must not hide.
struct LugarAnteElPanel {
    QPoint esquina;     ///< its top-left corner
    bool sobreElPanel;  ///< it covers the panel, so it has to stay in front of it
};

/// A place for a window that asks for `ventana`, away from `panel`, inside
/// `area`: the one asked for, moved inside the area, when it leaves the panel
/// clear; else beside the panel at its full size (AlLadoDe); where there is
/// no room for that, over the panel.
LugarAnteElPanel FueraDelPanel(const QRect& ventana, const QRect& panel, const QRect& area);

}  // namespace selvora
