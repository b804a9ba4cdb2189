/*
 * Reads a terminal run's arguments against the table of commands and sub-options. BuscarOrden
 * picks the command from the first argument; LeerArgumentos then walks the rest, matching each to
 * a sub-option of the command's groups, else taking it as a time, a year or a date. Each
 * sub-option is checked for repeats and group clashes before its handler fills `leido`. The first
 * failure returns the user's line and stops the reading.
 */
#include "terminal/opciones.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "calc/program/avisos.h"
#include "calc/program/fecha_consulta.h"
#include "calc/program/textos.h"
#include "calc/program/traduccion.h"

namespace selvora {

namespace {

// The sub-options of a group, as a line names them together: "--pais y --gmt".
std::string NombresDelGrupo(std::span<const Subopcion> subopciones, Grupo grupo) {
    std::vector<std::string> nombres;
    for (const Subopcion& s : subopciones)
        if (s.grupo == grupo) nombres.emplace_back(s.nombre);
    return Enumerar(nombres);
}

// The sub-option named `nombre` among the groups `orden` takes; none for any other.
const Subopcion* BuscarSubopcion(const Orden& orden, std::span<const Subopcion> subopciones,
                                 std::string_view nombre) {
    // A name matches only when its group is one the command takes, so "--salida" after "--fases"
    // falls through to the unknown-option line.
    for (const Subopcion& s : subopciones)
        if (s.nombre == nombre && std::ranges::find(orden.grupos, s.grupo) != orden.grupos.end()) return &s;
    return nullptr;
}

}  // namespace

const Orden* BuscarOrden(std::span<const Orden> ordenes, std::string_view nombre) {
    // The empty check keeps a command without a one-letter form from matching an empty argument.
    for (const Orden& o : ordenes)
        if (o.nombre == nombre || (!o.corto.empty() && o.corto == nombre)) return &o;
    return nullptr;
}

std::optional<std::string> LeerArgumentos(const Orden& orden, std::span<const Subopcion> subopciones,
                                          const std::vector<std::string>& argumentos,
                                          const Contexto& contexto, Leido& leido) {
    // A command that takes nothing names what follows it.
    if (orden.fechas.maximo == 0 && orden.grupos.empty() && argumentos.size() > 1)
        return Completar(Traducir("Terminal", "sobra el argumento %1 tras %2"),
                         {Citado(argumentos[1]), orden.nombre});
    // The sub-options read so far, to refuse a repeat or a second one of the same group.
    std::vector<const Subopcion*> dadas;
    for (size_t i = 1; i < argumentos.size(); ++i) {
        const std::string& a = argumentos[i];
        // "--gmt=-3" is "--gmt" with its value joined.
        const size_t igual = a.starts_with("--") ? a.find('=') : std::string::npos;
        const std::string nombre = a.substr(0, igual);
        if (const Subopcion* subopcion = BuscarSubopcion(orden, subopciones, nombre)) {
            if (std::ranges::find(dadas, subopcion) != dadas.end())
                return Completar(Traducir("Terminal", "la opción %1 va una sola vez"), {nombre});
            // "--pais Perú --gmt -3" stops here, since both are in the place group; the line names
            // every sub-option of that group.
            for (const Subopcion* dada : dadas)
                if (dada->grupo == subopcion->grupo)
                    return Completar(Traducir("Terminal", "%1 no van juntos: elija uno"),
                                     {NombresDelGrupo(subopciones, subopcion->grupo)});
            if (igual == std::string::npos && i + 1 == argumentos.size())
                return Completar(Traducir("Terminal", "falta el valor de %1"), {nombre});
            // `++i` consumes the separate value, so "--gmt -3" takes "-3" even though it begins
            // with a dash.
            const std::string valor = igual == std::string::npos ? argumentos[++i] : a.substr(igual + 1);
            if (auto linea = subopcion->leer(valor, contexto, leido)) return linea;
            // Recorded only after its handler succeeds.
            dadas.push_back(subopcion);
        } else if (a.starts_with("--")) {
            return Completar(Traducir("Terminal", "opción desconocida: %1"), {Citado(a)});
        } else if (orden.fechas.hora && !leido.hora && !leido.fechas.empty() &&
                   leido.fechas.size() == orden.fechas.maximo) {
            // With --luna (one date at most), "1/1/2004 12:30" reads the second argument as the
            // time; a third argument is then refused.
            const std::optional<std::chrono::minutes> hora = LeerHoraConsulta(a);
            if (!hora) return LineaHoraIlegible(a);
            leido.hora = *hora;
        } else if (leido.fechas.size() == orden.fechas.maximo) {
            return Completar(Traducir("Terminal", "sobra el argumento %1: %2"),
                             {Citado(a), Traducir("Terminal", orden.fechas.cuantas.data())});
        } else if (orden.fechas.anios) {
            const std::optional<int16_t> anio = LeerEnteroCorto(a);
            if (!anio || *anio < kAnioConsultaMinimo || *anio > kAnioConsultaMaximo)
                return Completar(
                    Traducir("Terminal", "año no entendido: %1 (de %2 a %3)"),
                    {Citado(a), std::to_string(kAnioConsultaMinimo), std::to_string(kAnioConsultaMaximo)});
            // "2026" becomes 1 January 2026.
            leido.fechas.push_back(Fecha{std::chrono::year{*anio} / 1 / 1});
        } else {
            const std::optional<Fecha> fecha = LeerFechaConsulta(a);
            if (!fecha) return LineaFechaIlegible(a);
            leido.fechas.push_back(*fecha);
        }
    }
    // Too few dates pass here; the command's handler refuses them.
    return std::nullopt;
}

}  // namespace selvora
