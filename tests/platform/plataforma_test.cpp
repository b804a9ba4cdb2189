// The display system: Xwayland on a Wayland session that offers it, unless
// the person chose a platform.
#include "platform/plataforma.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace selvora {
namespace {

// PreferirXwayland answers true only when both WAYLAND_DISPLAY and DISPLAY are non-empty and no
// platform was chosen. A non-empty QT_QPA_PLATFORM counts as a choice, and so does -platform or
// --platform among the arguments. An empty QT_QPA_PLATFORM does not, and neither does an unrelated
// argument such as --fases.
TEST(PlataformaTest, XwaylandOnlyWhenBothDisplaysAndNoChoice) {
    const struct {
        std::map<std::string, std::string> entorno;
        std::vector<std::string> argumentos;
        bool xwayland;
    } casos[] = {
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, {}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, {}, false},  // no Xwayland: native
        {{{"DISPLAY", ":0"}}, {}, false},                 // plain X11: nothing to choose
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}}, {}, false},
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", ""}}, {}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, {"-platform", "wayland"}, false},
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, {"--platform", "wayland"}, false},
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, {"--fases"}, true},
        {{{"WAYLAND_DISPLAY", ""}, {"DISPLAY", ":0"}}, {}, false},
    };
    for (const auto& caso : casos) {
        // A name missing from the case's map reads as an empty string, just as a variable set
        // empty does, so these cases treat unset and empty alike.
        const LeerVariable variable = [&](const char* nombre) {
            const auto it = caso.entorno.find(nombre);
            return it == caso.entorno.end() ? std::string() : it->second;
        };
        // The loop runs every case, so printing the environment and arguments tells which one
        // failed.
        EXPECT_EQ(PreferirXwayland(variable, caso.argumentos), caso.xwayland)
            << testing::PrintToString(caso.entorno) << " " << testing::PrintToString(caso.argumentos);
    }
}

// The line names the display the toolkit tried: -display first, then
// DISPLAY, then WAYLAND_DISPLAY.
TEST(PlataformaTest, TheNoDisplayLineNamesTheDisplayTried) {
    const std::string causa = " Selvora necesita un escritorio gráfico (X11 o Wayland).";
    // When both variables are set, DISPLAY is the one named. A -display with a value overrides
    // both. A trailing -display with no value is ignored, and DISPLAY is named instead. With
    // neither variable set, the line says there is no display at all.
    const struct {
        std::map<std::string, std::string> entorno;
        std::vector<std::string> argumentos;
        std::string aviso;
    } casos[] = {
        {{{"DISPLAY", ":55"}}, {}, "No se puede abrir la pantalla \":55\"." + causa},
        {{{"DISPLAY", ":55"}, {"WAYLAND_DISPLAY", "wayland-1"}},
         {},
         "No se puede abrir la pantalla \":55\"." + causa},
        {{{"WAYLAND_DISPLAY", "wayland-1"}}, {}, "No se puede abrir la pantalla \"wayland-1\"." + causa},
        {{{"DISPLAY", ":55"}}, {"-display", ":7"}, "No se puede abrir la pantalla \":7\"." + causa},
        {{{"DISPLAY", ":55"}}, {"-display"}, "No se puede abrir la pantalla \":55\"." + causa},
        {{},
         {},
         "No se puede abrir la pantalla: no hay ninguna (DISPLAY y WAYLAND_DISPLAY están vacías)." + causa},
    };
    for (const auto& caso : casos) {
        const LeerVariable variable = [&](const char* nombre) {
            const auto it = caso.entorno.find(nombre);
            return it == caso.entorno.end() ? std::string() : it->second;
        };
        EXPECT_EQ(AvisoSinPantalla(variable, caso.argumentos), caso.aviso)
            << testing::PrintToString(caso.entorno);
    }
}

// ArgumentosQt reads the real environment, set here to the Xwayland case of both displays and no
// QT_QPA_PLATFORM, so it appends -platform xcb.
TEST(PlataformaTest, ArgumentsKeepTheirOrderAndEndInNull) {
    ::setenv("WAYLAND_DISPLAY", "wayland-9", 1);
    ::setenv("DISPLAY", ":9", 1);
    ::unsetenv("QT_QPA_PLATFORM");
    char programa[] = "vorel", otro[] = "-x";
    char* argv[] = {programa, otro, nullptr};
    // Only argc entries are taken from argv. Two given arguments, the two added and a null end
    // make five.
    const std::vector<char*> argumentos = ArgumentosQt(2, argv);
    ASSERT_EQ(argumentos.size(), 5u);
    // Comparing pointers shows the given arguments pass through in order as the very same
    // pointers.
    EXPECT_EQ(argumentos[0], programa);
    EXPECT_EQ(argumentos[1], otro);
    EXPECT_STREQ(argumentos[2], "-platform");
    EXPECT_STREQ(argumentos[3], "xcb");
    // The vector ends in a null, as a C argv does.
    EXPECT_EQ(argumentos[4], nullptr);
    // The choice goes to Qt alone, not to the programs this one starts.
    EXPECT_EQ(std::getenv("QT_QPA_PLATFORM"), nullptr);
}

}  // namespace
}  // namespace selvora
