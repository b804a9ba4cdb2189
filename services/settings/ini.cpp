#include "services/settings/ini.h"

#include "services/settings/cp1252.h"

#include <vector>

namespace selvora::ini {
namespace {

// The blanks trimmed around names and values; ^Z (the old
// DOS end-of-file mark) counts as one, as in files written by other INI readers.
bool EsBlanco(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1a';
}

std::string_view Recortar(std::string_view s) {
    while (!s.empty() && EsBlanco(s.front())) s.remove_prefix(1);
    while (!s.empty() && EsBlanco(s.back())) s.remove_suffix(1);
    return s;
}

struct Linea {
    size_t inicio;  // first byte of the line
    size_t largo;   // bytes of the line without its end
    size_t fin;     // bytes of the line end: 0 (last line), 1 (LF or CR) or 2 (CR LF)
};

std::vector<Linea> PartirLineas(std::string_view texto) {
    std::vector<Linea> lineas;
    size_t i = 0;
    while (i < texto.size()) {
        size_t j = texto.find_first_of("\r\n", i);
        if (j == std::string_view::npos) {
            lineas.push_back({i, texto.size() - i, 0});
            break;
        }
        size_t fin = (texto[j] == '\r' && j + 1 < texto.size() && texto[j + 1] == '\n') ? 2 : 1;
        lineas.push_back({i, j - i, fin});
        i = j + fin;
    }
    return lineas;
}

// The name of a section line ("[name]"), or no name for any other line.
std::optional<std::string_view> NombreSeccion(std::string_view linea) {
    std::string_view t = Recortar(linea);
    if (t.empty() || t.front() != '[') return std::nullopt;
    t.remove_prefix(1);
    size_t cierre = t.rfind(']');
    if (cierre != std::string_view::npos) t = t.substr(0, cierre);
    return Recortar(t);
}

// Key name and the offset of the value in a "name=value" line.
struct Clave {
    std::string_view nombre;
    size_t igual;  // offset of the byte after "="
    size_t valor;  // offset of the first byte after "=" and the blanks after it
};

std::optional<Clave> LeerClave(std::string_view linea) {
    std::string_view t = Recortar(linea);
    if (t.empty() || t.front() == ';') return std::nullopt;
    size_t igual = linea.find('=');
    if (igual == std::string_view::npos) return std::nullopt;
    size_t valor = igual + 1;
    while (valor < linea.size() && EsBlanco(linea[valor])) ++valor;
    return Clave{Recortar(linea.substr(0, igual)), igual + 1, valor};
}

// Where a section and a key were found.
struct Posicion {
    std::optional<size_t> seccion;  // line of the section header
    size_t ultimaNoVacia = 0;       // last non-blank line of the section
    std::optional<size_t> clave;    // line of the key
    size_t igual = 0;               // offset after its "="
    size_t valor = 0;               // offset of the value in that line
};

Posicion Buscar(std::string_view texto, const std::vector<Linea>& lineas, std::string_view seccion,
                std::string_view clave) {
    Posicion p;
    for (size_t n = 0; n < lineas.size(); ++n) {
        std::string_view linea = texto.substr(lineas[n].inicio, lineas[n].largo);
        if (auto nombre = NombreSeccion(linea)) {
            if (p.seccion) break;  // the next section ends the one we found
            if (IgualesSinMayusculas(*nombre, seccion)) p.seccion = p.ultimaNoVacia = n;
            continue;
        }
        if (!p.seccion) continue;
        if (!Recortar(linea).empty()) p.ultimaNoVacia = n;
        if (auto c = LeerClave(linea); c && IgualesSinMayusculas(c->nombre, clave)) {
            p.clave = n;
            p.igual = c->igual;
            p.valor = c->valor;
            return p;
        }
    }
    return p;
}

}  // namespace

std::optional<std::string> Leer(std::string_view contenido, std::string_view seccion,
                                std::string_view clave) {
    seccion = Recortar(seccion);
    clave = Recortar(clave);
    if (seccion.empty() || clave.empty()) return std::nullopt;
    std::vector<Linea> lineas = PartirLineas(contenido);
    Posicion p = Buscar(contenido, lineas, seccion, clave);
    if (!p.clave) return std::nullopt;
    const Linea& l = lineas[*p.clave];
    std::string_view valor = contenido.substr(l.inicio, l.largo).substr(p.valor);
    valor = valor.substr(0, valor.find('\0'));
    valor = Recortar(valor);
    if (valor.size() >= 2 && (valor.front() == '"' || valor.front() == '\'') &&
        valor.back() == valor.front()) {
        valor = valor.substr(1, valor.size() - 2);
    }
    return std::string(valor);
}

bool Escribible(std::string_view seccion, std::string_view clave, std::string_view valor) {
    auto limpio = [](std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) == s.npos; };
    if (!limpio(seccion) || !limpio(clave) || !limpio(valor)) return false;
    seccion = Recortar(seccion);
    clave = Recortar(clave);
    if (seccion.empty() || clave.empty()) return false;
    if (seccion.find(']') != seccion.npos) return false;
    if (clave.find('=') != clave.npos || clave.front() == '[' || clave.front() == ';') return false;
    return true;
}

std::string Escribir(std::string_view contenido, std::string_view seccion, std::string_view clave,
                     std::string_view valor) {
    seccion = Recortar(seccion);
    clave = Recortar(clave);
    std::vector<Linea> lineas = PartirLineas(contenido);
    Posicion p = Buscar(contenido, lineas, seccion, clave);
    std::string salida;
    salida.reserve(contenido.size() + seccion.size() + clave.size() + valor.size() + 8);

    if (p.clave) {
        // Keep the line up to its value (the blanks after "=" too, unless the
        // new value brings blanks of its own) and the line's own end.
        const Linea& l = lineas[*p.clave];
        bool valorConBlancos = !valor.empty() && EsBlanco(valor.front());
        salida.append(contenido.substr(0, l.inicio + (valorConBlancos ? p.igual : p.valor)));
        salida.append(valor);
        salida.append(contenido.substr(l.inicio + l.largo));
        return salida;
    }

    std::string nueva = std::string(clave) + "=" + std::string(valor) + "\r\n";
    if (p.seccion) {
        const Linea& l = lineas[p.ultimaNoVacia];
        size_t corte = l.inicio + l.largo + l.fin;
        salida.append(contenido.substr(0, corte));
        if (l.fin == 0) salida.append("\r\n");
        salida.append(nueva);
        salida.append(contenido.substr(corte));
        return salida;
    }

    salida.append(contenido);
    if (!lineas.empty() && lineas.back().fin == 0) salida.append("\r\n");
    salida.append("[").append(seccion).append("]\r\n").append(nueva);
    return salida;
}

}  // namespace selvora::ini
