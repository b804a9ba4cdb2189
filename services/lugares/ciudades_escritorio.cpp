/*
 * Reads the desktop's city list once, on the first DelPais, through call_once. Leer streams the
 * XML and keeps the cities of countries in kPaises under the iso code of the country around them.
 * It names them through the gettext catalogue of the program's language, then sorts each country's
 * cities by folded name. Any XML error empties everything, and hayLista_ is set only after a full
 * read.
 */
#include "services/lugares/ciudades_escritorio.h"

#include <QFile>
#include <QXmlStreamReader>
#include <algorithm>

#include "calc/program/paises.h"
#include "services/lugares/catalogo_mo.h"

namespace selvora {

namespace {

// "-34.587500 -58.672500": latitude and longitude, north and east positive.
std::optional<Coordenadas> CoordenadasDeLaLista(const QString& texto) {
    // simplified collapses runs of spaces, so "  -34.5   -58.6 " still splits into two parts.
    const QStringList partes = texto.simplified().split(' ');
    if (partes.size() != 2) return std::nullopt;
    bool latitudBien = false, longitudBien = false;
    const double latitud = partes[0].toDouble(&latitudBien), longitud = partes[1].toDouble(&longitudBien);
    // Out-of-range coordinates drop the city: "91 0" gives none.
    if (!latitudBien || !longitudBien || std::abs(latitud) > 90 || std::abs(longitud) > 180)
        return std::nullopt;
    return Coordenadas{latitud, longitud};
}

// One <city> element, the reader on its start: its translated name and place.
std::optional<Ciudad> LeerCiudad(QXmlStreamReader& xml, const CatalogoMo& catalogo) {
    std::optional<std::string> nombre;
    std::optional<Coordenadas> coordenadas;
    // Walks the children of the city element until its end tag; a child it does not know is
    // skipped whole.
    while (xml.readNextStartElement()) {
        if (xml.name() == u"_name") {
            // A name without msgctxt gives an empty context, looked up as the plain text.
            const std::string contexto = xml.attributes().value("msgctxt").toString().toStdString();
            nombre = catalogo.Traducir(contexto, xml.readElementText().toStdString());
        } else if (xml.name() == u"coordinates") {
            coordenadas = CoordenadasDeLaLista(xml.readElementText());
        } else {
            xml.skipCurrentElement();
        }
    }
    // A city with no name, an empty one or bad coordinates is left out.
    if (!nombre || nombre->empty() || !coordenadas) return std::nullopt;
    return Ciudad{std::move(*nombre), *coordenadas};
}

}  // namespace

std::string CatalogoDeCiudades(Idioma idioma) {
    // Other languages get an empty path; given to Leer, it makes an empty catalogue, and the
    // list's own names are kept.
    const char* carpeta = idioma == Idioma::kEspanol               ? "es"
                          : idioma == Idioma::kPortuguesDeBrasil   ? "pt_BR"
                          : idioma == Idioma::kPortuguesDePortugal ? "pt"
                                                                   : nullptr;
    if (!carpeta) return {};
    return std::string("/usr/share/locale/") + carpeta + "/LC_MESSAGES/libgweather-4.0-locations.mo";
}

CiudadesDelEscritorio::CiudadesDelEscritorio(std::string lista, std::string catalogo)
    : lista_(std::move(lista)), catalogo_(std::move(catalogo)) {}

void CiudadesDelEscritorio::Leer() const {
    QFile archivo(QString::fromStdString(lista_));
    if (!archivo.open(QIODevice::ReadOnly)) return;
    const CatalogoMo catalogo(catalogo_.empty() ? std::string() : catalogo_);
    QXmlStreamReader xml(&archivo);
    // Only the table's countries are kept: the rest of the world is never asked for.
    std::string iso;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            // The end of a country clears the code, so a city after it is not filed under that
            // country.
            if (xml.isEndElement() && xml.name() == u"country") iso.clear();
            continue;
        }
        if (xml.name() == u"iso-code") {
            iso = xml.readElementText().toStdString();
        } else if (xml.name() == u"city" && !iso.empty()) {
            const bool nuestro =
                std::any_of(kPaises.begin(), kPaises.end(), [&](const Pais& p) { return p.iso == iso; });
            if (!nuestro) {
                xml.skipCurrentElement();
                continue;
            }
            if (std::optional<Ciudad> ciudad = LeerCiudad(xml, catalogo))
                porPais_[iso].push_back(std::move(*ciudad));
        }
    }
    // A list cut short or damaged is no list: its cities could be any part of it.
    if (xml.hasError()) {
        porPais_.clear();
        return;
    }
    for (auto& [pais, ciudades] : porPais_) {
        // stable_sort keeps the list's order among names that fold alike.
        std::stable_sort(ciudades.begin(), ciudades.end(), [](const Ciudad& a, const Ciudad& b) {
            return Plegado(a.nombre) < Plegado(b.nombre);
        });
        // A city the list files twice (under two names that translate alike) is offered once.
        ciudades.erase(std::unique(ciudades.begin(), ciudades.end(),
                                   [](const Ciudad& a, const Ciudad& b) { return a.nombre == b.nombre; }),
                       ciudades.end());
    }
    hayLista_ = true;
}

std::optional<std::vector<Ciudad>> CiudadesDelEscritorio::DelPais(std::string_view iso) const {
    // call_once runs Leer once even with several callers; a failed read is not retried.
    std::call_once(leida_, [this] { Leer(); });
    if (!hayLista_) return std::nullopt;
    const auto hallado = porPais_.find(iso);
    // A country with no cities gives an empty list, unlike a missing list, which gives none.
    if (hallado == porPais_.end()) return std::vector<Ciudad>{};
    return hallado->second;
}

}  // namespace selvora
