// The pictures compiled into the program: their bytes live in the program
// file, and the pages read from it stay in the program's memory as long as
// it runs, though each picture is decoded once and the bytes not read again.
#pragma once

#include <QString>

namespace selvora {

/// Lets the system take back the pages of the program file that hold the
/// files under the resource folder `carpeta` (":/arte"): they stay where
/// they are, and are read again from the file, or from the system's cache,
/// when a picture is next loaded. Returns the bytes let go of.
qint64 SoltarRecursos(const QString& carpeta);

}  // namespace selvora
