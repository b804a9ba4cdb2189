// Prints the Exec value of a desktop entry that runs the program at the path
// given, quoted by the Desktop Entry rules exactly as the autostart entry's
// is: the install rule writes the menu entry's Exec with it.
#include <cstdio>

#include "services/autostart/desktop_entry.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("uso: citar_exec RUTA\n", stderr);
        return 2;
    }
    std::fputs(selvora::CitarExec(argv[1]).c_str(), stdout);
    return 0;
}
