// Draws one moon picture: the sphere of `SueloLunar` lit from a given phase
// angle, quantised to the grey levels the catalogue allows.
#pragma once

#include <QImage>
#include <vector>

#include "superficie.h"

namespace selvora {

/// Grey levels: black sky, up to `kOscuroMaximo` for the unlit disc, from
/// `kLuzMinima` up for the lit part, so a lit pixel is never mistaken for an
/// unlit one.
inline constexpr int kOscuroMaximo = 47;
inline constexpr int kLuzMinima = 60;

class PintorLuna {
  public:
    /// Prepares the surface for pictures of `lado` pixels square with a disc
    /// `diametro` pixels across, sampling each pixel `muestras` × `muestras` times.
    PintorLuna(int lado, double diametro, int muestras);

    /// The picture with the Sun at phase angle `angulo` degrees (0 full, 180
    /// new) on the right (`derecha`) or the left; without `conSol` the disc
    /// shows earthshine only.
    QImage Pintar(double angulo, bool derecha, bool conSol = true) const;

    /// The night disc with a hairline crescent: the outermost `lado`/100 pixels
    /// of the limb on the Sun's side, `apertura` degrees either side of the
    /// equator. A crescent this young is thinner than a pixel, so it is drawn
    /// as the unbroken arc the eye sees rather than sampled into dots.
    QImage PintarHilo(bool derecha, double apertura) const;

    /// Lit pixels of the disc, and all pixels of the disc, of a picture.
    static void Contar(const QImage& imagen, int& iluminados, int& disco);

  private:
    struct Muestra {
        int pixel;   ///< index into the picture, or -1 outside the disc
        Vec3 punto;  ///< on the unit sphere
        Suelo suelo;
    };
    int lado_;
    int muestras_;
    std::vector<Muestra> puntos_;
    std::vector<int> cubiertas_;  ///< samples of each pixel that fall on the disc
    std::vector<bool> enDisco_;   ///< pixel centre on the disc
    double radio_;
};

}  // namespace selvora
