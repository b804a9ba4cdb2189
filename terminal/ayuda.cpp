#include "terminal/ayuda.h"

#include <algorithm>

#include "calc/program/traduccion.h"

namespace selvora {

namespace {

// The width of a terminal the help is written for.
constexpr size_t kAnchoTerminal = 80;

constexpr const char* kUso =
    TRADUCIBLE("Ayuda",
               "Uso: selvora [OPCIÓN]\n"
               "Calendario de las fases de la Luna.\n"
               "\n"
               "Sin opciones abre la ventana principal: la fecha y la hora, las próximas\n"
               "cuatro fases principales de la Luna y la Luna de hoy.\n"
               "\n");

constexpr const char* kEstados =
    TRADUCIBLE("Ayuda",
               "\n"
               "Una opción y su valor van también juntos con \"=\": --gmt=-3.\n"
               "\n"
               "Estado de salida: 0 si todo fue bien, 1 si no se pudo escribir el archivo,\n"
               "2 si un argumento no se entiende.\n");

// Where a command's name starts, and where the lines that say what it does start.
constexpr std::string_view kSangriaNombre = "  ";
constexpr std::string_view kSangriaAyuda = "        ";

// A command that takes nothing and is said in one line is written on its
// name's line, the lines of all such commands starting in one column.
bool EnUnaLinea(const Orden& orden) {
    return orden.fechas.uso.empty() && orden.grupos.empty() && orden.ayuda.size() == 1;
}

// The columns `texto` takes at a terminal: its UTF-8 characters ("ATÉ" is three).
size_t Columnas(std::string_view texto) {
    return static_cast<size_t>(std::count_if(
        texto.begin(), texto.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A command's names as the help lists them: "-h, --help", "--fases".
std::string Nombres(const Orden& orden) {
    return (orden.corto.empty() ? "" : std::string(orden.corto) + ", ") + std::string(orden.nombre);
}

// The sub-options of a group as a command's usage shows them: "[--pais NOMBRE | --gmt HORAS]".
std::string UsoDelGrupo(std::span<const Subopcion> subopciones, Grupo grupo) {
    std::string uso;
    for (const Subopcion& s : subopciones)
        if (s.grupo == grupo)
            uso +=
                (uso.empty() ? "[" : " | ") + std::string(s.nombre) + " " + Traducir("Ayuda", s.valor.data());
    return uso + "]";
}

}  // namespace

std::string EscribirAyuda(std::span<const Orden> ordenes, std::span<const Subopcion> subopciones) {
    size_t columna = 0;
    for (const Orden& o : ordenes)
        if (EnUnaLinea(o)) columna = std::max(columna, Nombres(o).size() + 2);
    std::string ayuda = Traducir("Ayuda", kUso);
    for (const Orden& o : ordenes) {
        std::string nombre = std::string(kSangriaNombre) + Nombres(o);
        if (EnUnaLinea(o)) {
            nombre.resize(kSangriaNombre.size() + columna, ' ');
            ayuda += nombre + o.ayuda.front() + "\n";
            continue;
        }
        if (!o.fechas.uso.empty()) nombre += " " + Traducir("Ayuda", o.fechas.uso.data());
        // A usage line longer than a terminal's 80 columns goes on under the
        // command's dates, group by group.
        const size_t sangria = Columnas(nombre) + 1;
        size_t inicioLinea = 0;
        for (Grupo grupo : o.grupos) {
            const std::string uso = UsoDelGrupo(subopciones, grupo);
            if (Columnas(std::string_view(nombre).substr(inicioLinea)) + 1 + Columnas(uso) > kAnchoTerminal) {
                nombre += "\n";
                inicioLinea = nombre.size();
                nombre += std::string(sangria - 1, ' ');
            }
            nombre += " " + uso;
        }
        ayuda += nombre + "\n";
        for (const std::string& linea : o.ayuda) ayuda += std::string(kSangriaAyuda) + linea + "\n";
    }
    ayuda += Traducir("Ayuda", kEstados);
    return ayuda;
}

}  // namespace selvora
