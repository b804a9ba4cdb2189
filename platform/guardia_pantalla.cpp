/*
 * Holds the toolkit's messages back while the application is built, through one message handler
 * for the whole process. The constructor installs Retener and keeps the handler it replaces.
 * Retener stores a copy of each message, but on a fatal one it prints the guard's line and exits
 * with status 1. Levantar puts the earlier handler back, sends the stored messages out in their
 * order, and frees the storage.
 */
#include "platform/guardia_pantalla.h"

#include <QString>
#include <QtGlobal>

#include <unistd.h>
#include <cstdio>
#include <vector>

namespace selvora {
namespace {

// A held message, with its own copies of the context's strings, so the rebuilt context points at
// storage kept until Levantar.
struct Retenido {
    QtMsgType tipo;
    std::string archivo, funcion, categoria;
    int linea;
    QString texto;
};

// One guard at a time, for the one application a process builds.
std::string* aviso = nullptr;
std::vector<Retenido>* retenidos = nullptr;
QtMessageHandler anterior = nullptr;
// Lets Levantar run only once, since the destructor calls it again after an explicit call.
bool puesta = false;

void Retener(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (tipo == QtFatalMsg) {
        // No display: one line, status 1, no abort and no core file.
        std::fprintf(stderr, "%s\n", aviso->c_str());
        std::fflush(stderr);
        ::_exit(1);
    }
    // A null context field is stored as an empty string, because a std::string cannot be built
    // from null.
    retenidos->push_back({tipo, contexto.file ? contexto.file : "",
                          contexto.function ? contexto.function : "",
                          contexto.category ? contexto.category : "", contexto.line, texto});
}

}  // namespace

GuardiaDePantalla::GuardiaDePantalla(std::string texto) {
    aviso = new std::string(std::move(texto));
    retenidos = new std::vector<Retenido>;
    anterior = qInstallMessageHandler(Retener);
    puesta = true;
}

void GuardiaDePantalla::Levantar() {
    if (!puesta) return;
    puesta = false;
    qInstallMessageHandler(anterior);
    for (const Retenido& r : *retenidos) {
        // Rebuilt from the held copies, which stay alive until the delete below.
        const QMessageLogContext contexto(r.archivo.c_str(), r.linea, r.funcion.c_str(), r.categoria.c_str());
        qt_message_output(r.tipo, contexto, r.texto);
    }
    delete retenidos;
    delete aviso;
    retenidos = nullptr;
    aviso = nullptr;
}

}  // namespace selvora
