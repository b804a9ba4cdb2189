/*
 * Answers ZonasHorarias through Qt's QTimeZone. ZonaDe accepts a name only when Qt lists it as an
 * available id, and Abrir, DelSistema and MismoPais all go through ZonaDe, so they accept the same
 * names. Abrir wraps a found zone in a ZonaQt, which keeps the name it was asked by and reports
 * the offset at any instant. NombreDeZona reduces a TZ value or a zone-file path to a bare name
 * before DelSistema checks it.
 */
#include "services/zonas_qt.h"

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

namespace selvora {

namespace {

class ZonaQt : public ZonaHoraria {
  public:
    ZonaQt(QTimeZone zona, std::string nombre) : zona_(std::move(zona)), nombre_(std::move(nombre)) {}

    const std::string& Nombre() const override { return nombre_; }

    int32_t SegundosAlEste(std::chrono::sys_seconds instante) const override {
        // The count is read as seconds since the epoch in UTC, and offsetFromUtc gives the seconds
        // east at that instant, summer time included.
        return zona_.offsetFromUtc(QDateTime::fromSecsSinceEpoch(instante.time_since_epoch().count(), Qt::UTC));
    }

  private:
    QTimeZone zona_;
    std::string nombre_;
};

QTimeZone ZonaDe(std::string_view nombre) {
    // QTimeZone would also take "UTC+03:00" and the like, which name no
    // country's clock; only names of the database are asked for here.
    const QByteArray id(nombre.data(), static_cast<qsizetype>(nombre.size()));
    // A refused name gives a default QTimeZone, which callers detect with isValid.
    if (nombre.empty() || !QTimeZone::isTimeZoneIdAvailable(id)) return {};
    return QTimeZone(id);
}

}  // namespace

std::string NombreDeZona(std::string_view valor) {
    if (valor.starts_with(':')) valor.remove_prefix(1);
    // Cutting after the last "zoneinfo/" (9 characters): "/usr/share/zoneinfo/posix/Europe/Madrid"
    // has it at 11, so 20 characters go, leaving "posix/Europe/Madrid", and the loop then strips
    // "posix/".
    if (const size_t carpeta = valor.rfind("zoneinfo/"); carpeta != std::string_view::npos)
        valor.remove_prefix(carpeta + 9);
    for (std::string_view variante : {"posix/", "right/"})
        if (valor.starts_with(variante)) valor.remove_prefix(variante.size());
    return std::string(valor);
}

std::shared_ptr<const ZonaHoraria> ZonasDelSistema::Abrir(std::string_view nombre) const {
    QTimeZone zona = ZonaDe(nombre);
    if (!zona.isValid()) return nullptr;
    return std::make_shared<ZonaQt>(std::move(zona), std::string(nombre));
}

std::string ZonasDelSistema::DelSistema() const {
    // Qt reads TZ, then where /etc/localtime points, as the C library does.
    const std::string nombre = NombreDeZona(QTimeZone::systemTimeZoneId().toStdString());
    // The name is returned only if it opens, so a TZ rule or an unknown id gives an empty name.
    return ZonaDe(nombre).isValid() ? nombre : std::string();
}

bool ZonasDelSistema::MismoPais(std::string_view a, std::string_view b) const {
    // Zones that Qt places in no territory would otherwise all match one another.
    const QTimeZone za = ZonaDe(a), zb = ZonaDe(b);
    return za.isValid() && zb.isValid() && za.territory() != QLocale::AnyTerritory &&
           za.territory() == zb.territory();
}

}  // namespace selvora
