// A week in the life of the running program: the main window and the tray
// host refreshed every second of seven days by a clock of their own, the
// country changed every hour, through every country and every midnight.
// Every second the date line is the one for that second; every hour and
// around every midnight both windows show what windows opened fresh at that
// moment show; and the heap does not grow from the first day to the last.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QImage>

#include <malloc.h>

#include <string>

#include "calc/program/paises.h"
#include "calc/program/textos.h"
#include "entorno.h"
#include "pantalla.h"
#include "picture/control_luna.h"
#include "services/settings/cp1252.h"
#include "ui/anfitrion_bandeja.h"
#include "ui/ventana_principal.h"

#include "tests/asan.h"

namespace selvora {
namespace {

using prueba::Entorno;
using prueba::Momento;

// Bytes of heap in use now.
size_t HeapEnUso() {
    return mallinfo2().uordblks;
}

std::string Ajustes(std::string_view pais) {
    return "[Inicio]\r\nActivado=1\r\n[Ajuste-Horario]\r\nPais=" + Utf8ACp1252(pais) + "\r\n";
}

// Which tray picture an icon shows, told by its pixels.
QImage Imagen(const QIcon& icono) {
    return icono.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The picture of the Moon as seen: the control shown, and its slots.
bool Sur(const VentanaPrincipal& f) {
    return f.Controles().lunaSur->isVisibleTo(&f);
}
std::vector<Casilla> LunaVista(const VentanaPrincipal& f) {
    return (Sur(f) ? f.Controles().lunaSur : f.Controles().lunaNorte)->CasillasVisibles();
}

// Both windows as they are opened fresh at `ahora` with `pais` saved.
struct Fresco {
    std::string linea;
    prueba::TablaMostrada tabla;
    bool sur;                   // the southern sky's picture is the one shown
    std::vector<Casilla> luna;  // and the slots it shows
    std::string tip;
    QImage icono;
};

Fresco AbrirFresco(Instante ahora, std::string_view pais) {
    Entorno e;
    e.reloj.Fijar(ahora);
    e.Ajustes(Ajustes(pais));
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    AnfitrionBandeja* host = e.ventanas.CargarAnfitrion();
    host->Refrescar();
    Fresco fresco{f->Controles().lineaFecha->text().toStdString(),
                  prueba::Mostrada(*f),
                  Sur(*f),
                  LunaVista(*f),
                  e.bandeja.consejo,
                  Imagen(e.bandeja.icono)};
    f->close();
    e.ventanas.Descargar<AnfitrionBandeja>();
    prueba::Procesar();
    return fresco;
}

// One week of seconds from midnight, the next country every hour. With
// `comparar`, every hour and on both sides of every midnight both windows are
// compared with windows opened fresh at that moment. The heap in use at the
// end of the first day and at the end of the week.
struct Heap {
    size_t primerDia = 0, final = 0;
};

Heap UnaSemana(bool comparar) {
    constexpr int kDia = 24 * 3600;
    Heap heap;
    Entorno e;
    const Instante inicio = Momento(2024, 3, 10, 0, 0, 0);
    e.reloj.Fijar(inicio);
    e.Ajustes(Ajustes(kPaises[0].nombre));
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    AnfitrionBandeja* host = e.ventanas.CargarAnfitrion();
    EXPECT_NE(host, nullptr);
    if (!host) return heap;
    size_t pais = 0;

    for (int s = 0; s < 7 * kDia; ++s) {
        const Instante ahora = inicio + std::chrono::seconds{s};
        e.reloj.Fijar(ahora);
        if (s % 3600 == 0) {
            // The next country, chosen in the main window and taken by the
            // tray host as when the main window closes into it.
            pais = (pais + 1) % kPaises.size();
            const QString nombre =
                QString::fromUtf8(kPaises[pais].nombre.data(), kPaises[pais].nombre.size());
            f->Controles().selectorPais->setCurrentIndex(f->Controles().selectorPais->findText(nombre));
            emit f->Controles().selectorPais->activated(f->Controles().selectorPais->currentIndex());
            host->TomarPais();
        }
        f->Refrescar();
        host->Refrescar();
        if (f->Controles().lineaFecha->text().toStdString() != LineaFechaHora(ahora)) {
            ADD_FAILURE() << s << ": " << f->Controles().lineaFecha->text().toStdString();
            return heap;
        }
        const int enElDia = s % kDia;
        if (comparar && (s % 3600 == 0 || enElDia == kDia - 1 || enElDia == 1)) {
            const Fresco fresco = AbrirFresco(ahora, kPaises[pais].nombre);
            const auto donde = [&] { return std::to_string(s) + " s, " + std::string(kPaises[pais].nombre); };
            EXPECT_EQ(f->Controles().lineaFecha->text().toStdString(), fresco.linea) << donde();
            EXPECT_EQ(prueba::Mostrada(*f), fresco.tabla) << donde();
            EXPECT_EQ(Sur(*f), fresco.sur) << donde();
            EXPECT_EQ(LunaVista(*f), fresco.luna) << donde();
            EXPECT_EQ(e.bandeja.consejo, fresco.tip) << donde();
            EXPECT_EQ(Imagen(e.bandeja.icono), fresco.icono) << donde();
            if (::testing::Test::HasFailure()) return heap;
        }
        // The event loop's turn, where the screen is painted.
        if (s % 60 == 0) QCoreApplication::processEvents();
        if (s == kDia) heap.primerDia = HeapEnUso();
    }
    prueba::Procesar();
    heap.final = HeapEnUso();
    return heap;
}

TEST(UnaSemana, EverySecondAndEveryMidnightAsWindowsOpenedFresh) {
    UnaSemana(true);
}

TEST(UnaSemana, TheHeapDoesNotGrow) {
#ifdef SELVORA_ASAN
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine; the plain build counts the heap";
#endif
    // Six more days of seconds, six midnights and 144 changes of country
    // after the first day: what one more picture kept every day, or a few
    // bytes a second, would show.
    const Heap heap = UnaSemana(false);
    EXPECT_LT(heap.final, heap.primerDia + 32 * 1024) << heap.primerDia << " -> " << heap.final;
}

}  // namespace
}  // namespace selvora
