// What the two borderless windows do alike: their lights, their dragging and
// F1, checked on each of them.
#include "ui/ventana_sin_borde.h"

#include <gtest/gtest.h>
#include <QTest>

#include "entorno.h"
#include "ui/ayuda.h"
#include "ui/ventana_consulta.h"
#include "ui/ventana_principal.h"

namespace selvora {
namespace {

using prueba::Entorno;
using prueba::Raton;

template <class V>
class VentanaSinBordeTest : public ::testing::Test {
  protected:
    V* Abrir() {
        V* f = e.ventanas.Mostrar<V>();
        // Window shortcuts answer only in the active window.
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        return f;
    }
    Entorno e;
};

using LasDosVentanas = ::testing::Types<VentanaPrincipal, VentanaConsulta>;
TYPED_TEST_SUITE(VentanaSinBordeTest, LasDosVentanas);

int Encendidas(const VentanaSinBorde& f) {
    int n = 0;
    for (const BotonImagen& b : f.Botones()) n += b.encendido->isVisible();
    return n;
}

TYPED_TEST(VentanaSinBordeTest, LightsGoOutWhenThePointerLeavesTheWindowAnyWay) {
    TypeParam* f = this->Abrir();
    const BotonImagen& primero = f->Botones().front();
    const BotonImagen& minimizar = f->Controles().botonMinimizar;
    auto encender = [&] {
        for (const BotonImagen* b : {&primero, &minimizar})
            Raton(b->zona, QEvent::MouseMove, {3, 3}, Qt::NoButton, Qt::NoButton);
        ASSERT_EQ(Encendidas(*f), 2);
    };
    // Straight off a button past the edge: the window hears it leave, and no
    // move over its bare surface comes first.
    encender();
    QEvent salida(QEvent::Leave);
    QApplication::sendEvent(f, &salida);
    EXPECT_EQ(Encendidas(*f), 0);
    // Off a button straight onto a panel or a label, which hear no moves: the
    // button hears the pointer leave, and only its own light goes out.
    encender();
    QEvent fuera(QEvent::Leave);
    QApplication::sendEvent(primero.zona, &fuera);
    EXPECT_FALSE(primero.encendido->isVisible());
    EXPECT_TRUE(minimizar.encendido->isVisible());
    QApplication::sendEvent(minimizar.zona, &fuera);
    EXPECT_EQ(Encendidas(*f), 0);
    // Minimised from its glyph, under the pointer: back without lights.
    encender();
    prueba::Clic(minimizar.zona);
    ASSERT_TRUE(f->isMinimized());
    f->showNormal();
    EXPECT_EQ(Encendidas(*f), 0);
}

TYPED_TEST(VentanaSinBordeTest, ADragKeepsTheGrabbedPointUnderThePointerFromTheFirstStep) {
    // Offscreen there is no window manager: the window follows by itself.
    TypeParam* f = this->Abrir();
    const QPoint agarre(100, 10), inicio = f->pos();
    Raton(f, QEvent::MouseButtonPress, agarre, Qt::LeftButton, Qt::LeftButton);
    // A hand's steps, the first one long, as a busy event queue delivers it.
    for (const QPoint paso : {QPoint(57, 41), QPoint(60, 44), QPoint(-20, 5)}) {
        const QPoint puntero = inicio + agarre + paso;
        QMouseEvent movimiento(QEvent::MouseMove, QPointF(puntero - f->pos()), QPointF(puntero), Qt::NoButton,
                               Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f, &movimiento);
        EXPECT_EQ(f->pos() + agarre, puntero) << paso.x();
    }
}

TYPED_TEST(VentanaSinBordeTest, F1OpensTheHelpWhereverTheFocusIs) {
    TypeParam* f = this->Abrir();
    f->Controles().selectorPais->setFocus();
    QTest::keyClick(f->Controles().selectorPais, Qt::Key_F1);
    ASSERT_NE(this->e.ventanas.ayuda(), nullptr);
    EXPECT_TRUE(this->e.ventanas.ayuda()->isVisible());
    // The window stays open, and a key is no click: no sound.
    EXPECT_EQ(this->e.ventanas.template Cargada<TypeParam>(), f);
    EXPECT_TRUE(this->e.sonidos.reproducidos.empty());
}

}  // namespace
}  // namespace selvora
