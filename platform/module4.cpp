/*
 * Carries out the three shell messages on the one icon record. IconoNotificacion fills the record
 * and sends NIM_ADD, NIM_MODIFY or NIM_DELETE to its area. AreaNotificacionBase keeps the one-icon
 * rule by remembering the window and id of the icon it added, and passes each accepted message on
 * to a subclass's Mostrar, Actualizar or Ocultar.
 */
#include "platform/module4.h"

#include "services/cp1252.h"

#include <cstring>

namespace selvora {

// Reads up to the first zero or all 64 bytes, whichever comes first, then converts from code page
// 1252.
std::string RegistroIcono::Tip() const {
    return Cp1252AUtf8(std::string(szTip.data(), strnlen(szTip.data(), szTip.size())));
}

bool AreaNotificacionBase::NotificarIcono(std::uint32_t mensaje, const RegistroIcono& registro) {
    // Needs an icon present, so NIM_MODIFY or NIM_DELETE after a delete is refused.
    bool mismoIcono = presente_ && ventanaIcono_ == registro.hWnd && id_ == registro.uID;
    switch (mensaje) {
        case NIM_ADD:
            // HayArea is asked only when no icon is present; a refused add stores nothing, so the
            // caller's next add tries again.
            if (presente_ || !HayArea()) return false;
            presente_ = true;
            ventanaIcono_ = registro.hWnd;
            id_ = registro.uID;
            Mostrar(registro);
            return true;
        case NIM_MODIFY:
            if (!mismoIcono) return false;
            Actualizar(registro);
            return true;
        case NIM_DELETE:
            if (!mismoIcono) return false;
            presente_ = false;
            Ocultar();
            return true;
        default:
            return false;
    }
}

void IconoNotificacion::AgregarIcono(VentanaIcono* ventana, const QIcon& icono, const std::string& tip) {
    registro_.cbSize = 88;
    registro_.hWnd = ventana;
    registro_.uID = 1;
    registro_.uFlags = 7;  // NIF_MESSAGE | NIF_ICON | NIF_TIP
    registro_.uCallbackMessage = WM_MOUSEMOVE;
    registro_.hIcon = icono;
    // Converts only when the text changed, comparing the UTF-8 input with the last one copied.
    if (tipCopiado_ != tip) {
        // lstrcpynA(szTip, tip, 63): at most 62 characters and a zero.
        std::string ansi = Utf8ACp1252(tip);
        // Cuts at any zero byte inside the converted text. For example, a 70-character tip keeps
        // 62 characters, and bytes 62 and 63 stay zero after the fill.
        ansi = ansi.substr(0, std::strlen(ansi.c_str()));
        if (ansi.size() > 62) ansi.resize(62);
        registro_.szTip.fill(0);
        std::memcpy(registro_.szTip.data(), ansi.data(), ansi.size());
        tipCopiado_ = tip;
    }
    area_.NotificarIcono(NIM_ADD, registro_);
}

void IconoNotificacion::CambiarIcono(const QIcon& icono) {
    registro_.hIcon = icono;
    area_.NotificarIcono(NIM_MODIFY, registro_);
}

void IconoNotificacion::QuitarIcono() {
    area_.NotificarIcono(NIM_DELETE, registro_);
}

}  // namespace selvora
