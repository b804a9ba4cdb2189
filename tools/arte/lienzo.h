// Shared pieces of the artwork: a painter set up for 1x or @2x, and the gold
// stone and title-strip colours every picture must agree on.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

namespace selvora {

/// A transparent picture of `ancho` × `alto` pixels at `escala` device pixels
/// per pixel, so one drawing serves both the 1x and the @2x files.
QImage Lienzo(int ancho, int alto, int escala);

/// Gold stone at pixel (x, y) of the window, in window pixels: the same place
/// gives the same stone in every picture and at every scale.
QColor Piedra(double x, double y);

/// The dark title strip, by height within the window.
QColor Franja(double y);

/// The title strip's place in the window.
inline constexpr int kFranjaArriba = 4, kFranjaAbajo = 30;

/// The glyph buttons: squares of `kLadoGlifo` pixels whose top-left corners lie
/// at these places of the window; the lit pictures add `kMargenGlifo` around.
inline constexpr int kLadoGlifo = 17, kMargenGlifo = 3, kGlifoArriba = 8;
inline constexpr int kGlifoIzquierda[3] = {336, 357, 377};

enum class Glifo { kMinimizar, kMaximizar, kCerrar };

/// One glyph button with its top-left corner at (x, y): a blue square in a
/// gold frame, or lit, a light blue square in a yellow frame.
void PintarGlifo(QPainter& p, double x, double y, Glifo glifo, bool encendido);

/// How a picture is kept: compressed, or as it is (a bitmap of the opaque
/// picture, no compression), which the program reads about as fast as it
/// copies it: for the picture every window decodes as it starts.
enum class Guardado { kComprimido, kTalCual };

/// Saves `imagen` as `carpeta`/`nombre`.png (.bmp when kept as it is), with
/// @2x before the suffix at scale 2.
bool Guardar(const QImage& imagen, const QString& carpeta, const QString& nombre, int escala,
             Guardado guardado = Guardado::kComprimido);

}  // namespace selvora
