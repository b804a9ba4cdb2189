// The help window: an HTML page of the program folder, "manual.hlp" in Spanish or
// "manual.<lang>.hlp" in the program's language (Ventanas::MostrarAyuda chooses).
#pragma once

#include <QTextBrowser>
#include <QWidget>
#include <string>

namespace selvora {

class VentanaAyuda : public QWidget {
    Q_OBJECT
  public:
    /// Shows the help file `ruta`; a missing or unreadable file is said in the window.
    explicit VentanaAyuda(const std::string& ruta);

    /// The page, filling the window. A window of its own around it, so that
    /// screen readers meet a window by its title, the page inside.
    QTextBrowser* texto = nullptr;

  protected:
    /// Esc closes the window, also where no window manager draws a title bar.
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace selvora
