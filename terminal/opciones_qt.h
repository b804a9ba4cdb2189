// The toolkit's own options on the command line (Qt's, such as "-platform
// xcb" or "--display :1"): a run that gives only these opens the windows and
// hands them to Qt; a terminal run opens no window and passes them over.
#pragma once

#include <string>
#include <vector>

namespace selvora {

/// The arguments without the toolkit's options and the values they take.
std::vector<std::string> SinOpcionesQt(const std::vector<std::string>& argumentos);

}  // namespace selvora
