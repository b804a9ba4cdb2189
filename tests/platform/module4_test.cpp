// The icon record's rules over the recording double, and the
// QSystemTrayIcon implementation on the offscreen platform.
#include "platform/module4.h"
#include "platform/area_notificacion_qt.h"
#include "tests/dobles/dobles.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPixmap>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace selvora {
namespace {

// A window that notes the icon's mouse messages.
class Receptor : public VentanaIcono {
  public:
    // Keeps each mouse message the icon sends to its window, in arrival order, so tests can
    // compare the whole sequence.
    void MensajeIcono(int mensaje) override { mensajes.push_back(mensaje); }
    std::vector<int> mensajes;
};

// A solid 16 by 16 picture; different colours give different cacheKeys, which is how the tests
// tell which icon is shown.
QIcon Icono(Qt::GlobalColor color) {
    QPixmap p(16, 16);
    p.fill(color);
    return QIcon(p);
}

// Cycles A to Z, so Letras(28) is the alphabet followed by "AB", and any shorter Letras(k) is a
// prefix of a longer one; a cut tip can therefore be compared with Letras(62).
std::string Letras(size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s.push_back(static_cast<char>('A' + i % 26));
    return s;
}

// A record that was never added is all zero with an empty tip. Removing it still reaches the area:
// two removals make two NIM_DELETE calls, and the first is refused because no icon is there.
TEST(Module4, TheRecordStartsAtZeroAndRemovingIsHarmless) {
    AreaNotificacionDoble area;
    IconoNotificacion m(area);
    EXPECT_EQ(m.Registro().cbSize, 0u);
    EXPECT_EQ(m.Registro().hWnd, nullptr);
    EXPECT_EQ(m.Registro().uID, 0u);
    EXPECT_EQ(m.Registro().uFlags, 0u);
    EXPECT_EQ(m.Registro().Tip(), "");
    m.QuitarIcono();
    m.QuitarIcono();
    ASSERT_EQ(area.llamadas.size(), 2u);
    EXPECT_EQ(area.llamadas[0].mensaje, NIM_DELETE);
    EXPECT_FALSE(area.llamadas[0].aceptada);
    EXPECT_FALSE(area.IconoPresente());
}

TEST(Module4, AddFillsTheWholeRecord) {
    AreaNotificacionDoble area;
    IconoNotificacion m(area);
    Receptor ventana;
    QIcon nueva = Icono(Qt::blue);
    // One add fills every field of the record from the window, icon and tip, and passes it to the
    // area as a single accepted NIM_ADD; the area's visible copy then carries the same tip.
    m.AgregarIcono(&ventana, nueva, "21/1/2004  Luna Nueva");
    const RegistroIcono& r = m.Registro();
    EXPECT_EQ(r.cbSize, 88u);
    EXPECT_EQ(r.hWnd, &ventana);
    EXPECT_EQ(r.uID, 1u);
    EXPECT_EQ(r.uFlags, 7u);
    EXPECT_EQ(r.uCallbackMessage, 512u);
    EXPECT_EQ(r.hIcon.cacheKey(), nueva.cacheKey());
    EXPECT_EQ(r.Tip(), "21/1/2004  Luna Nueva");
    ASSERT_EQ(area.llamadas.size(), 1u);
    EXPECT_EQ(area.llamadas[0].mensaje, NIM_ADD);
    EXPECT_TRUE(area.llamadas[0].aceptada);
    EXPECT_TRUE(area.IconoPresente());
    EXPECT_EQ(area.visible.Tip(), "21/1/2004  Luna Nueva");
}

// With a count of 63: 70 and 63 letters are cut to 62; 62, 61 and empty are kept whole; an
// embedded zero ends the tip at "ab". Whatever the case, szTip[63] holds a zero.
TEST(Module4, TheTipIsCutAt62Characters) {
    // Expected: lstrcpynA's rule for a count of 63, at most 62 characters and the zero.
    struct {
        std::string tip, esperado;
    } casos[] = {
        {Letras(70), Letras(62)},
        {Letras(62), Letras(62)},
        {Letras(63), Letras(62)},
        {Letras(61), Letras(61)},
        {"", ""},
        {std::string("ab\0cd", 5), "ab"},  // a C string ends at its zero
    };
    for (const auto& c : casos) {
        AreaNotificacionDoble area;
        IconoNotificacion m(area);
        Receptor ventana;
        m.AgregarIcono(&ventana, Icono(Qt::red), c.tip);
        EXPECT_EQ(m.Registro().Tip(), c.esperado) << c.tip.size();
        EXPECT_EQ(area.visible.Tip(), c.esperado);
        EXPECT_EQ(m.Registro().szTip[63], 0);
    }
    // Characters, not UTF-8 bytes: 70 "ñ" keep 62 "ñ".
    std::string enes;
    // 70 "ñ" take 140 UTF-8 bytes; the expected 124 bytes are 62 whole characters. A null window
    // is accepted for the add.
    for (int i = 0; i < 70; ++i) enes += "\u00f1";
    AreaNotificacionDoble area;
    IconoNotificacion m(area);
    m.AgregarIcono(nullptr, Icono(Qt::red), enes);
    EXPECT_EQ(m.Registro().Tip(), enes.substr(0, 2 * 62));
}

TEST(Module4, AddWhileShownIsRefusedAndChangeAppliesTheRecord) {
    AreaNotificacionDoble area;
    IconoNotificacion m(area);
    Receptor ventana;
    QIcon llena = Icono(Qt::yellow), creciente = Icono(Qt::gray);
    m.AgregarIcono(&ventana, llena, "1/1/2004  Luna Llena");
    // The add on the next tick is refused because the icon is already shown, but the record
    // already holds the new tip and icon. The area keeps the old values until CambiarIcono sends
    // the whole record as NIM_MODIFY.
    m.CambiarIcono(llena);
    // The next tick, as the tray host does it: the add is refused, the change applies.
    m.AgregarIcono(&ventana, creciente, "2/1/2004  Cuarto Creciente");
    EXPECT_FALSE(area.llamadas.back().aceptada);
    EXPECT_EQ(area.visible.Tip(), "1/1/2004  Luna Llena");  // nothing changed yet
    EXPECT_EQ(m.Registro().Tip(), "2/1/2004  Cuarto Creciente");
    m.CambiarIcono(creciente);
    EXPECT_TRUE(area.llamadas.back().aceptada);
    EXPECT_EQ(area.llamadas.back().mensaje, NIM_MODIFY);
    EXPECT_EQ(area.visible.Tip(), "2/1/2004  Cuarto Creciente");
    EXPECT_EQ(area.visible.hIcon.cacheKey(), creciente.cacheKey());
}

// Once the icon has been removed, a change is refused and does not add it again, and a second
// removal is also refused.
TEST(Module4, ChangeAfterRemoveDoesNotBringTheIconBack) {
    AreaNotificacionDoble area;
    IconoNotificacion m(area);
    Receptor ventana;
    m.AgregarIcono(&ventana, Icono(Qt::red), "x");
    m.QuitarIcono();
    EXPECT_FALSE(area.IconoPresente());
    m.CambiarIcono(Icono(Qt::green));
    EXPECT_FALSE(area.llamadas.back().aceptada);
    EXPECT_FALSE(area.IconoPresente());
    m.QuitarIcono();
    EXPECT_FALSE(area.llamadas.back().aceptada);
    // The record keeps its last values after the removal.
    EXPECT_EQ(m.Registro().cbSize, 88u);
    EXPECT_EQ(m.Registro().Tip(), "x");
}

// ReiniciarShell drops the icon from the double as a restarted shell would; the next add is
// accepted again and shows the new tip "b".
TEST(Module4, AddAfterTheIconWasLostPutsItBack) {
    AreaNotificacionDoble area;
    IconoNotificacion m(area);
    Receptor ventana;
    m.AgregarIcono(&ventana, Icono(Qt::red), "a");
    area.ReiniciarShell();
    EXPECT_FALSE(area.IconoPresente());
    m.AgregarIcono(&ventana, Icono(Qt::red), "b");
    EXPECT_TRUE(area.llamadas.back().aceptada);
    EXPECT_TRUE(area.IconoPresente());
    EXPECT_EQ(area.visible.Tip(), "b");
}

// The refused add for b still rewrites the record's window, so the following change names b's icon
// and is refused, and a's tip stays. The add for a points the record at a's icon again, which lets
// the removal succeed.
TEST(Module4, TheIconIsIdentifiedByWindowAndId) {
    // As Shell_NotifyIconA: a change or removal for another window's icon does nothing.
    AreaNotificacionDoble area;
    IconoNotificacion m(area);
    Receptor a, b;
    m.AgregarIcono(&a, Icono(Qt::red), "a");
    m.AgregarIcono(&b, Icono(Qt::blue), "b");  // refused: one icon per program
    EXPECT_FALSE(area.llamadas.back().aceptada);
    m.CambiarIcono(Icono(Qt::blue));
    EXPECT_FALSE(area.llamadas.back().aceptada);
    EXPECT_EQ(area.visible.Tip(), "a");
    m.AgregarIcono(&a, Icono(Qt::red), "a2");
    m.QuitarIcono();
    EXPECT_TRUE(area.llamadas.back().aceptada);
    EXPECT_FALSE(area.IconoPresente());
}

// The Linux implementation, on the offscreen platform, which has no tray:
// the tests say when one is there.
bool HayTray() {
    // The offscreen platform has no tray, so the tests give the answer to "is a tray there?"
    // themselves.
    return true;
}

TEST(AreaNotificacionQt, ShowsChangesAndRemovesAQSystemTrayIcon) {
    AreaNotificacionQt area(HayTray);
    IconoNotificacion m(area);
    Receptor ventana;
    QIcon llena = Icono(Qt::yellow), nueva = Icono(Qt::blue);
    EXPECT_EQ(area.IconoVisible(), nullptr);
    m.AgregarIcono(&ventana, llena, "21/1/2004  Luna Nueva");
    QSystemTrayIcon* icono = area.IconoVisible();
    ASSERT_NE(icono, nullptr);
    EXPECT_TRUE(icono->isVisible());
    EXPECT_EQ(icono->toolTip(), QString::fromUtf8("21/1/2004  Luna Nueva"));
    EXPECT_EQ(icono->icon().cacheKey(), llena.cacheKey());
    // Refused while shown, so the same QSystemTrayIcon keeps its old tooltip; the change that
    // follows applies the record, with the new icon and a tooltip cut to 62 x's.
    m.AgregarIcono(&ventana, nueva, std::string(70, 'x'));
    EXPECT_EQ(area.IconoVisible(), icono);
    EXPECT_EQ(icono->toolTip(), QString::fromUtf8("21/1/2004  Luna Nueva"));
    m.CambiarIcono(nueva);
    EXPECT_EQ(icono->icon().cacheKey(), nueva.cacheKey());
    EXPECT_EQ(icono->toolTip(), QString(62, 'x'));
    m.QuitarIcono();
    EXPECT_EQ(area.IconoVisible(), nullptr);
    // A second removal, and a change after the removal, both leave the area with no icon.
    m.QuitarIcono();
    m.CambiarIcono(llena);
    EXPECT_EQ(area.IconoVisible(), nullptr);
    // Events still queued run before the area goes out of scope.
    QCoreApplication::processEvents();
}

// Qt picks the tray's protocol when its first icon is made, once for good:
// no icon is made before a tray is there, and once one was made the choice
// stands, so a tray that goes away and comes back gets the icon from Qt.
TEST(AreaNotificacionQt, NoIconUntilATrayIsThere) {
    bool hay = false;
    int preguntas = 0;
    // Counts how often the area asks whether a tray is there. While the answer is false, neither
    // the add nor the change makes an icon.
    AreaNotificacionQt area([&] {
        ++preguntas;
        return hay;
    });
    IconoNotificacion m(area);
    Receptor ventana;
    m.AgregarIcono(&ventana, Icono(Qt::yellow), "t");
    m.CambiarIcono(Icono(Qt::blue));
    EXPECT_EQ(area.IconoVisible(), nullptr);
    EXPECT_FALSE(area.IconoPresente());
    hay = true;
    m.AgregarIcono(&ventana, Icono(Qt::yellow), "t");
    ASSERT_NE(area.IconoVisible(), nullptr);
    m.QuitarIcono();
    hay = false;
    const int antes = preguntas;
    m.AgregarIcono(&ventana, Icono(Qt::yellow), "t");
    EXPECT_NE(area.IconoVisible(), nullptr);
    // Once an icon has been made, later adds do not ask again: the count is unchanged and the icon
    // appears although the answer is now false.
    EXPECT_EQ(preguntas, antes);
    m.QuitarIcono();
    QCoreApplication::processEvents();
}

// The icon's menu reaches the icon's window, after the menu has returned.
TEST(AreaNotificacionQt, TheMenuShowsAndQuits) {
    AreaNotificacionQt area(HayTray);
    IconoNotificacion m(area);
    // Takes the menu's two orders in place of the window's defaults and records them.
    struct Menu : Receptor {
        std::vector<std::string> ordenes;
        void MenuMostrar() override { ordenes.push_back("mostrar"); }
        void MenuSalir() override { ordenes.push_back("salir"); }
    } ventana;
    m.AgregarIcono(&ventana, Icono(Qt::yellow), "t");
    QMenu* menu = area.IconoVisible()->contextMenu();
    ASSERT_NE(menu, nullptr);
    std::vector<QAction*> acciones;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) acciones.push_back(a);
    ASSERT_EQ(acciones.size(), 2u);
    EXPECT_EQ(acciones[0]->text(), "Mostrar Selvora");
    EXPECT_EQ(acciones[1]->text(), "Salir");
    // Triggering does not reach the window during the call; the order arrives only once events are
    // processed, so the orders come in trigger order and add no mouse messages.
    acciones[1]->trigger();
    EXPECT_TRUE(ventana.ordenes.empty());
    QCoreApplication::processEvents();
    acciones[0]->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(ventana.ordenes, (std::vector<std::string>{"salir", "mostrar"}));
    EXPECT_TRUE(ventana.mensajes.empty());
    m.QuitarIcono();
    QCoreApplication::processEvents();
}

TEST(AreaNotificacionQt, ALeftClickArrivesAsTheLeftButtonsRelease) {
    AreaNotificacionQt area(HayTray);
    IconoNotificacion m(area);
    Receptor ventana;
    m.AgregarIcono(&ventana, Icono(Qt::yellow), "t");
    QSystemTrayIcon* icono = area.IconoVisible();
    ASSERT_NE(icono, nullptr);
    // A left click is posted, so nothing has arrived yet when the signal returns.
    emit icono->activated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(ventana.mensajes.empty());  // posted: after the tray's signal returns
    QCoreApplication::processEvents();
    emit icono->activated(QSystemTrayIcon::Context);
    emit icono->activated(QSystemTrayIcon::DoubleClick);
    emit icono->activated(QSystemTrayIcon::MiddleClick);
    emit icono->activated(QSystemTrayIcon::Unknown);
    QCoreApplication::processEvents();
    // Each activation is mapped to one message, except Unknown, which sends none: five activations
    // give four messages.
    EXPECT_EQ(ventana.mensajes,
              (std::vector<int>{WM_LBUTTONUP, WM_RBUTTONUP, WM_LBUTTONDBLCLK, WM_MBUTTONUP}));
    EXPECT_EQ(ventana.mensajes.front(), 514);
    m.QuitarIcono();
    QCoreApplication::processEvents();
}

TEST(AreaNotificacionQt, ADestroyedWindowGetsNothing) {
    AreaNotificacionQt area(HayTray);
    IconoNotificacion m(area);
    auto ventana = std::make_unique<Receptor>();
    m.AgregarIcono(ventana.get(), Icono(Qt::yellow), "t");
    QSystemTrayIcon* icono = area.IconoVisible();
    // The window is destroyed before its posted click is delivered; the click must not reach it.
    ventana.reset();
    emit icono->activated(QSystemTrayIcon::Trigger);
    QCoreApplication::processEvents();
    // The removal is still carried out even though the window named in the record no longer
    // exists.
    m.QuitarIcono();  // the record's window is gone; the icon still goes
    EXPECT_EQ(area.IconoVisible(), nullptr);
    QCoreApplication::processEvents();
}

}  // namespace
}  // namespace selvora
