/*
 * Writes, reads and removes the autostart entry through Qt's file classes. Activar writes it with
 * nothing switched off, while Renovar first reads the old entry to carry its switch-off over. Both
 * end in Escribir, which writes through QSaveFile, so the entry is replaced whole on commit or
 * left as it was.
 */
#include "services/desktop_entry.h"
#include "services/inicio_sesion.h"
#include "services/xdg.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QString>

namespace selvora {
namespace {

// Decodes and encodes again: bytes that are not UTF-8 come back changed, as a lone 0xFF byte
// returns as the three bytes of a replacement character.
bool Utf8Valido(const std::string& s) {
    const QByteArray bytes(s.data(), static_cast<qsizetype>(s.size()));
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

}  // namespace

InicioSesionXdg::InicioSesionXdg() : InicioSesionXdg(CarpetaConfiguracion() + "/autostart") {}

InicioSesionXdg::InicioSesionXdg(std::string carpetaAutostart)
    : carpeta_(std::move(carpetaAutostart)), entrada_(carpeta_ + "/vorel.desktop") {}

bool InicioSesionXdg::Activar(const std::string& programa) {
    return Escribir(programa, {});
}

bool InicioSesionXdg::Renovar(const std::string& programa) {
    const std::optional<std::string> contenido = Leer();
    return Escribir(programa, contenido ? DesactivacionDe(*contenido) : Desactivacion{});
}

bool InicioSesionXdg::Escribir(const std::string& programa, Desactivacion desactivacion) {
    if (programa.empty() || !Utf8Valido(programa)) return false;
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(QString::fromStdString(carpeta_))) return false;
    const std::string texto = EntradaAutostart(programa, desactivacion);
    QSaveFile archivo(QString::fromStdString(entrada_));
    if (!archivo.open(QIODevice::WriteOnly)) return false;
    archivo.write(texto.data(), static_cast<qint64>(texto.size()));
    return archivo.commit();
}

bool InicioSesionXdg::Desactivar() {
    return QFile::remove(QString::fromStdString(entrada_));
}

std::optional<std::string> InicioSesionXdg::Leer() const {
    QFile archivo(QString::fromStdString(entrada_));
    if (!archivo.open(QIODevice::ReadOnly)) return std::nullopt;
    // Reads at most 1 MiB; an empty file gives an empty text, not none.
    const QByteArray bytes = archivo.read(1 << 20);  // an entry is a few lines; a larger file is not ours
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

std::optional<std::string> InicioSesionXdg::Activado() const {
    const std::optional<std::string> contenido = Leer();
    if (!contenido || DesactivacionDe(*contenido) != Desactivacion{}) return std::nullopt;
    const std::optional<std::string> exec = ValorEntrada(*contenido, "Exec");
    if (!exec) return std::nullopt;
    // An Exec that is not one argument is returned as written.
    return ProgramaDeExec(*exec).value_or(*exec);
}

}  // namespace selvora
