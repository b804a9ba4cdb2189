#include "platform/recursos_compilados.h"

#include <QDirIterator>
#include <QResource>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace selvora {

namespace {

// Between two files packed one after the other, the resource data holds the
// second one's length: bytes of the same block.
constexpr uintptr_t kEntreArchivos = 8;

}  // namespace

qint64 SoltarRecursos(const QString& carpeta) {
    // Where the files' bytes are; many pictures are smaller than a page, so
    // neighbours are joined into blocks first.
    std::vector<std::pair<uintptr_t, uintptr_t>> bloques;
    QDirIterator archivos(carpeta, QDir::Files, QDirIterator::Subdirectories);
    while (archivos.hasNext()) {
        const QResource recurso(archivos.next());
        // A resource loaded from a file on disk is not part of the program
        // file: only those compiled in are let go of.
        if (!recurso.isValid() || recurso.data() == nullptr) continue;
        const auto desde = reinterpret_cast<uintptr_t>(recurso.data());
        bloques.emplace_back(desde, desde + static_cast<uintptr_t>(recurso.size()));
    }
    std::sort(bloques.begin(), bloques.end());
    std::vector<std::pair<uintptr_t, uintptr_t>> unidos;
    for (const auto& bloque : bloques) {
        if (!unidos.empty() && bloque.first <= unidos.back().second + kEntreArchivos)
            unidos.back().second = std::max(unidos.back().second, bloque.second);
        else
            unidos.push_back(bloque);
    }

    const uintptr_t pagina = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    qint64 soltados = 0;
    for (const auto& [desde, hasta] : unidos) {
        // Whole pages inside the block: a page it shares with the program's
        // other constants stays.
        const uintptr_t inicio = (desde + pagina - 1) & ~(pagina - 1);
        const uintptr_t fin = hasta & ~(pagina - 1);
        if (fin <= inicio) continue;
        // The program file is mapped read-only and never written: the pages
        // dropped here come back unchanged from the file on the next read.
        // Out of the system's cache too, where the program alone used them:
        // a later read near them (a tray icon's picture) would otherwise map
        // its neighbours back in with it. Where the system cannot do that
        // (before Linux 5.4, or pages not yet written to disk), they are
        // dropped from the program alone.
        void* paginas = reinterpret_cast<void*>(inicio);
        ::madvise(paginas, fin - inicio, MADV_PAGEOUT);
        if (::madvise(paginas, fin - inicio, MADV_DONTNEED) == 0)
            soltados += static_cast<qint64>(fin - inicio);
    }
    return soltados;
}

}  // namespace selvora
