// The pages of the program file that hold compiled-in pictures, let go of and
// read again.
#include "platform/recursos_compilados.h"

#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <QResource>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>

namespace selvora {
namespace {

// How many of the pages wholly inside [datos, datos + largo) are in this
// program's memory now.
int PaginasPresentes(const uchar* datos, qint64 largo) {
    const uintptr_t pagina = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const uintptr_t desde = (reinterpret_cast<uintptr_t>(datos) + pagina - 1) & ~(pagina - 1);
    const uintptr_t hasta =
        (reinterpret_cast<uintptr_t>(datos) + static_cast<uintptr_t>(largo)) & ~(pagina - 1);
    const int mapa = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (mapa < 0) return -1;
    int presentes = 0;
    for (uintptr_t p = desde; p < hasta; p += pagina) {
        uint64_t entrada = 0;
        if (::pread(mapa, &entrada, sizeof entrada, static_cast<off_t>(p / pagina * sizeof entrada)) !=
            sizeof entrada)
            break;
        presentes += static_cast<int>(entrada >> 63);
    }
    ::close(mapa);
    return presentes;
}

TEST(SoltarRecursos, ThePagesGoAndTheBytesComeBackUnchanged) {
    const QResource fondo(":/prueba/fondo.bmp");
    ASSERT_TRUE(fondo.isValid());
    ASSERT_EQ(fondo.compressionAlgorithm(), QResource::NoCompression);
    const auto huella = [&] {
        return QCryptographicHash::hash(QByteArrayView(fondo.data(), fondo.size()),
                                        QCryptographicHash::Sha256);
    };
    const QByteArray antes = huella();  // every page read
    const int paginas = PaginasPresentes(fondo.data(), fondo.size());
    ASSERT_GT(paginas, 4);

    EXPECT_GE(SoltarRecursos(":/prueba"), qint64{paginas} * ::sysconf(_SC_PAGESIZE));
    EXPECT_EQ(PaginasPresentes(fondo.data(), fondo.size()), 0);
    EXPECT_EQ(huella(), antes);
    EXPECT_EQ(SoltarRecursos(":/no-existe"), 0);
}

}  // namespace
}  // namespace selvora
