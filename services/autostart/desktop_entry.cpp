/*
 * Builds and reads autostart desktop entries. CitarExec quotes a program path in two layers, Exec
 * quoting and then the file's string escapes, and ProgramaDeExec undoes them in the opposite
 * order, so a path quoted here reads back unchanged. ValorEntrada finds a key's raw value in the
 * [Desktop Entry] group, DesactivacionDe turns two such values into switches, and EntradaAutostart
 * writes those switches back into a new entry.
 */
#include "services/autostart/desktop_entry.h"

#include <string_view>

namespace selvora {
namespace {

// The string escapes of the Desktop Entry Specification, applied last.
std::string EscaparCadena(std::string_view s) {
    std::string r;
    for (char c : s) {
        switch (c) {
            case '\\':
                r += "\\\\";
                break;
            case '\n':
                r += "\\n";
                break;
            case '\t':
                r += "\\t";
                break;
            case '\r':
                r += "\\r";
                break;
            default:
                r.push_back(c);
        }
    }
    // Only a leading space needs \s, so " a" is written \sa; spaces elsewhere are kept as they
    // are.
    if (!r.empty() && r.front() == ' ') r.replace(0, 1, "\\s");
    return r;
}

std::string DesescaparCadena(std::string_view s) {
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        // A backslash as the last character has nothing to escape and is kept.
        if (s[i] != '\\' || i + 1 == s.size()) {
            r.push_back(s[i]);
            continue;
        }
        char c = s[++i];
        switch (c) {
            case 's':
                r.push_back(' ');
                break;
            case 'n':
                r.push_back('\n');
                break;
            case 't':
                r.push_back('\t');
                break;
            case 'r':
                r.push_back('\r');
                break;
            case '\\':
                r.push_back('\\');
                break;
            default:
                r.push_back('\\');
                r.push_back(c);
        }
    }
    return r;
}

}  // namespace

bool EsUtf8(std::string_view texto) {
    for (size_t i = 0; i < texto.size();) {
        const auto byte = [&](size_t k) { return static_cast<unsigned char>(texto[k]); };
        const unsigned char b = byte(i);
        size_t largo;
        char32_t punto;
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            largo = 2, punto = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            largo = 3, punto = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            largo = 4, punto = b & 0x07;
        } else {
            return false;
        }
        if (i + largo > texto.size()) return false;
        for (size_t k = 1; k < largo; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) return false;
            punto = (punto << 6) | (byte(i + k) & 0x3F);
        }
        // Overlong forms, surrogates and points past U+10FFFF are not UTF-8.
        if ((largo == 3 && punto < 0x800) || (largo == 4 && (punto < 0x10000 || punto > 0x10FFFF)) ||
            (punto >= 0xD800 && punto <= 0xDFFF))
            return false;
        i += largo;
    }
    return true;
}

std::string CitarExec(const std::string& programa) {
    std::string citado = "\"";
    for (char c : programa) {
        // Inside double quotes these four characters keep a special meaning, so each gets a
        // backslash: /opt/a$b becomes "/opt/a\$b", and the string escape then doubles that
        // backslash in the file.
        if (c == '"' || c == '`' || c == '$' || c == '\\') citado.push_back('\\');
        if (c == '%') citado.push_back('%');  // "%%" is a literal percent sign
        citado.push_back(c);
    }
    citado.push_back('"');
    return EscaparCadena(citado);
}

std::optional<std::string> ProgramaDeExec(const std::string& exec) {
    // String escapes are undone first, then the Exec quoting, the reverse of CitarExec's order.
    std::string s = DesescaparCadena(exec);
    std::optional<std::string> argumento;
    std::string actual;
    bool hayArgumento = false;
    size_t argumentos = 0;
    auto cerrar = [&] {
        if (!hayArgumento) return;
        ++argumentos;
        argumento = actual;
        actual.clear();
        hayArgumento = false;
    };
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        // An unquoted space, tab or newline ends an argument; quoted text joins any unquoted text
        // touching it, so a"b c" is the one argument "ab c".
        if (c == ' ' || c == '\t' || c == '\n') {
            cerrar();
        } else if (c == '"') {
            // Even an empty pair of quotes counts as one argument, the empty text.
            hayArgumento = true;
            for (++i;; ++i) {
                if (i >= s.size()) return std::nullopt;  // unclosed quote
                if (s[i] == '"') break;
                // Only a backslash before one of these four characters is dropped; any other
                // backslash, and every one outside quotes, is kept.
                if (s[i] == '\\' && i + 1 < s.size() &&
                    std::string_view("\"`$\\").find(s[i + 1]) != std::string_view::npos)
                    ++i;
                if (s[i] == '%' && i + 1 < s.size() && s[i + 1] == '%') ++i;
                actual.push_back(s[i]);
            }
        } else {
            hayArgumento = true;
            if (c == '%' && i + 1 < s.size() && s[i + 1] == '%') ++i;
            actual.push_back(s[i]);
        }
    }
    cerrar();
    // Zero arguments, as for an empty or blank value, also gives no value.
    if (argumentos != 1) return std::nullopt;
    return argumento;
}

std::optional<std::string> ValorEntrada(const std::string& contenido, const std::string& clave) {
    bool enGrupo = false;
    size_t i = 0;
    while (i < contenido.size()) {
        size_t fin = contenido.find('\n', i);
        if (fin == std::string::npos) fin = contenido.size();
        std::string_view linea(contenido.data() + i, fin - i);
        // The carriage return is removed first, so a file with CRLF line ends reads the same as
        // one with LF.
        if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
        i = fin + 1;
        if (linea.empty() || linea.front() == '#') continue;
        if (linea.front() == '[') {
            // Any other group header ends the group, so keys in [Desktop Action ...] groups are
            // never read.
            enGrupo = linea == "[Desktop Entry]";
            continue;
        }
        if (!enGrupo) continue;
        size_t igual = linea.find('=');
        if (igual == std::string_view::npos) continue;
        std::string_view nombre = linea.substr(0, igual);
        while (!nombre.empty() && nombre.back() == ' ') nombre.remove_suffix(1);
        // Names match exactly, case included, with spaces before the = ignored; the first matching
        // line wins.
        if (nombre != clave) continue;
        std::string_view valor = linea.substr(igual + 1);
        while (!valor.empty() && valor.front() == ' ') valor.remove_prefix(1);
        return std::string(valor);
    }
    return std::nullopt;
}

Desactivacion DesactivacionDe(const std::string& contenido) {
    // Only the exact values true and false switch; "True", or a value with a trailing space, does
    // not.
    return {ValorEntrada(contenido, "Hidden") == std::optional<std::string>("true"),
            ValorEntrada(contenido, "X-GNOME-Autostart-enabled") == std::optional<std::string>("false")};
}

std::string EntradaAutostart(const std::string& programa, Desactivacion desactivacion) {
    // Named and drawn as the installed program is, so a desktop's list of
    // start-up programs shows Selvora and its icon.
    std::string texto =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Selvora\n"
        "Comment=Fases de la Luna en el área de notificación\n"
        "Icon=selvora\n"
        "Exec=" +
        CitarExec(programa) +
        "\n"
        "Terminal=false\n";
    // The GNOME key is always written, as true or false, while Hidden appears only when set.
    texto +=
        desactivacion.gnomeApagada ? "X-GNOME-Autostart-enabled=false\n" : "X-GNOME-Autostart-enabled=true\n";
    if (desactivacion.oculta) texto += "Hidden=true\n";
    return texto;
}

}  // namespace selvora
