#include "services/timezones/zonas_qt.h"

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <array>
#include <fstream>

namespace selvora {

namespace {

class ZonaQt : public ZonaHoraria {
  public:
    ZonaQt(QTimeZone zona, std::string nombre) : zona_(std::move(zona)), nombre_(std::move(nombre)) {}

    const std::string& Nombre() const override { return nombre_; }

    int32_t SegundosAlEste(std::chrono::sys_seconds instante) const override {
        return zona_.offsetFromUtc(
            QDateTime::fromSecsSinceEpoch(instante.time_since_epoch().count(), Qt::UTC));
    }

  private:
    QTimeZone zona_;
    std::string nombre_;
};

// Where Qt reads the database's zones from, in its order.
constexpr std::array<std::string_view, 2> kCarpetasDeLaBase{"/usr/share/zoneinfo/", "/usr/lib/zoneinfo/"};

// True when the database holds a zone named `nombre`: a compiled zone file
// ("TZif") by that name below its folder. Qt's own list (zone.tab) names one
// zone of each place only, without the older names the database keeps as
// links (America/Buenos_Aires, Europe/Kiev) or its zones of no place (Etc/UTC,
// CET); posix/ and right/ hold the same zones again, right/ counting leap
// seconds, and are the folder's, not names of zones.
bool EnLaBase(std::string_view nombre) {
    if (nombre.empty() || nombre.front() == '/' || nombre.starts_with("posix/") ||
        nombre.starts_with("right/"))
        return false;
    for (size_t inicio = 0; inicio <= nombre.size();) {
        const size_t fin = std::min(nombre.find('/', inicio), nombre.size());
        const std::string_view parte = nombre.substr(inicio, fin - inicio);
        if (parte.empty() || parte == "." || parte == "..") return false;
        inicio = fin + 1;
    }
    for (const std::string_view carpeta : kCarpetasDeLaBase) {
        std::ifstream archivo(std::string(carpeta).append(nombre), std::ios::binary);
        char firma[4];
        if (archivo.read(firma, sizeof firma)) return std::string_view(firma, sizeof firma) == "TZif";
    }
    return false;
}

QTimeZone ZonaDe(std::string_view nombre) {
    // QTimeZone would also take "UTC+03:00" and the like, or a rule written
    // as TZ takes one, which name no country's clock; only names of the
    // database are asked for here.
    if (!EnLaBase(nombre)) return {};
    return QTimeZone(QByteArray(nombre.data(), static_cast<qsizetype>(nombre.size())));
}

}  // namespace

std::string NombreDeZona(std::string_view valor) {
    if (valor.starts_with(':')) valor.remove_prefix(1);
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
    return ZonaDe(nombre).isValid() ? nombre : std::string();
}

bool ZonasDelSistema::MismoPais(std::string_view a, std::string_view b) const {
    const QTimeZone za = ZonaDe(a), zb = ZonaDe(b);
    return za.isValid() && zb.isValid() && za.territory() != QLocale::AnyTerritory &&
           za.territory() == zb.territory();
}

}  // namespace selvora
