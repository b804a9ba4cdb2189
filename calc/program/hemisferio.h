// The hemisphere a country lies in: it decides which way up the Moon is drawn.
#pragma once

namespace selvora {

/// Seen from the south, the Moon is the northern picture turned through 180
/// degrees, and a first quarter is lit on the left.
enum class Hemisferio { kNorte, kSur };

}  // namespace selvora
