/*
 * Keeps the loaded translator and the chosen language in function-local statics that live for the
 * whole run. ElegirIdioma resets both to Spanish, then loads the language's compiled file from the
 * program's resources and hands Traducir a function that reads through it.
 */
#include "services/idioma/traduccion_qt.h"

#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>
#include <string>
#include <vector>

#include "calc/program/traduccion.h"

namespace selvora {

namespace {

std::unique_ptr<QTranslator>& TraductorCargado() {
    static std::unique_ptr<QTranslator> traductor;
    return traductor;
}

Idioma& IdiomaElegido() {
    static Idioma idioma = Idioma::kEspanol;
    return idioma;
}

}  // namespace

Idioma ElegirIdiomaDeLaSesion() {
    std::vector<std::string> pedidos;
    for (const QString& pedido : QLocale::system().uiLanguages()) pedidos.push_back(pedido.toStdString());
    return ElegirIdioma(IdiomaPedido(pedidos));
}

Idioma ElegirIdioma(Idioma idioma) {
    // Traducir is cut loose before the old translator is destroyed, and a failed load below leaves
    // Spanish in place.
    FijarTraductor({});
    TraductorCargado().reset();
    IdiomaElegido() = Idioma::kEspanol;
    if (idioma == Idioma::kEspanol) return idioma;
    auto traductor = std::make_unique<QTranslator>();
    const QString archivo = QStringLiteral(":/idioma/selvora_%1.qm").arg(QLatin1String(CodigoDeIdioma(idioma)));
    if (!traductor->load(archivo)) return Idioma::kEspanol;
    // The function holds a plain pointer; the translator stays alive because it is moved into the
    // static below.
    const QTranslator* leido = traductor.get();
    FijarTraductor([leido](const char* contexto, const char* texto, const char* desambiguacion, int n) {
        return leido->translate(contexto, texto, desambiguacion, n).toStdString();
    });
    TraductorCargado() = std::move(traductor);
    IdiomaElegido() = idioma;
    return idioma;
}

Idioma IdiomaDelPrograma() {
    return IdiomaElegido();
}

QTranslator* TraductorDelPrograma() {
    return TraductorCargado().get();
}

}  // namespace selvora
