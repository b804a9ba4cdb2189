# shellcheck shell=bash
# shellcheck disable=SC2034  # every value here is read by the scripts that source it
# What the end-to-end tests know of the program's windows, and nothing else:
# their titles and sizes, the points they click, the regions they read off a
# screenshot, the tray menu's entries and the phases' names. Each one is
# written here once, with the place in the program it comes from.
# Points and regions are in pixels from the top-left corner of a window's
# client area, from its layout in twips (15 twips = 1 pixel); a point is the
# pair NAME_X NAME_Y, a region ImageMagick's WIDTHxHEIGHT+X+Y.
# Usage: source ventanas_selvora.sh

# The window titles, as the program sets them.
TITULO_PRINCIPAL='Selvora v 1.0'   # the main window: setWindowTitle in ui/ventana_principal.cpp
TITULO_CONSULTA='Selvora'          # the date window: setWindowTitle in ui/ventana_consulta.cpp
TITULO_ACERCA='Acerca de Selvora'  # the About box: setWindowTitle in ui/acerca_de.cpp
TITULO_AYUDA='Ayuda de Selvora'    # the help: setWindowTitle in ui/ayuda.cpp

# A title as a regular expression that matches it and nothing longer, as
# xdotool --name and awk's ~ take it.
patron_exacto() { printf '^%s$' "$(sed 's/[][\.*^$()+?{}|]/\\&/g' <<<"$1")"; }
PATRON_PRINCIPAL=$(patron_exacto "$TITULO_PRINCIPAL")
PATRON_CONSULTA=$(patron_exacto "$TITULO_CONSULTA")
PATRON_ACERCA=$(patron_exacto "$TITULO_ACERCA")
PATRON_AYUDA=$(patron_exacto "$TITULO_AYUDA")

# The client areas' sizes, WIDTHxHEIGHT.
TAMANO_PRINCIPAL=404x282  # QSize(Px(6060), Px(4230)) in ui/ventana_principal.cpp
TAMANO_CONSULTA=405x282   # QSize(Px(6075), Px(4230)) in ui/ventana_consulta.cpp

# The main window (ui/ventana_principal.cpp).
PRINCIPAL_FRANJA_X=100 PRINCIPAL_FRANJA_Y=10                 # the bare title strip, above lineaFecha's Twips(240, 480, ...): a drag grabs the window here
PRINCIPAL_CALCULAR_FASE_X=60 PRINCIPAL_CALCULAR_FASE_Y=256   # "Calcular Fase...", Twips(240, 3600, 1335, 495), its middle
PRINCIPAL_ACERCA_X=340 PRINCIPAL_ACERCA_Y=256                # "Acerca de...", Twips(4440, 3600, 1335, 495), its middle
PRINCIPAL_LUNA_X=332 PRINCIPAL_LUNA_Y=120                    # today's Moon, Twips(4200, 1080, 1575, 1455), its middle
PATRON_LUNA_HOY='^La Luna hoy$'                              # the window the Moon picture opens
PRINCIPAL_PAIS_X=224 PRINCIPAL_PAIS_Y=194                    # the country list, Twips(2760, 2760, 1215, 315), its middle
PRINCIPAL_CASILLA_X=62 PRINCIPAL_CASILLA_Y=218               # the start-at-login check box's square, Twips(840, 3090, 4215, 375)
PRINCIPAL_CASILLA_CUADRO=20x25+56+206                        # the same check box's square and the gap after it, its top-left at Twips(840, 3090)
PRINCIPAL_MINIMIZAR_X=344 PRINCIPAL_MINIMIZAR_Y=16           # the minimise glyph, Twips(5040, 120, 255, 255), its middle
PRINCIPAL_CERRAR_X=384 PRINCIPAL_CERRAR_Y=16                 # the close glyph, Twips(5650, 120, 255, 255), its middle

# The date window (ui/ventana_consulta.cpp).
CONSULTA_FRANJA_X=150 CONSULTA_FRANJA_Y=15                   # the bare title strip, above the panel at Twips(120, 720, ...): a drag grabs the window here
CONSULTA_FECHA_X=185 CONSULTA_FECHA_Y=201                    # the date box, Twips(2160, 2880, 1215, 285), its middle
CONSULTA_CALCULAR_X=349 CONSULTA_CALCULAR_Y=192              # "Calcular", Twips(4560, 2640, 1335, 495), its middle
CONSULTA_SALIR_X=349 CONSULTA_SALIR_Y=232                    # "Salir", Twips(4560, 3240, 1335, 495), its middle
CONSULTA_TABLA=266x113+8+48                                  # the phase table on its panel, Twips(120, 720, 4095, 1695), short of its right edge
CONSULTA_FILAS=250x20+15+95                                  # across the table's first two rows, at Twips(240, 1320 + 240 k, ...)
CONSULTA_AVISO=257x15+16+177                                 # the message strip, lineaAviso's Twips(240, 2655, 3855, 225)

# The About box (ui/acerca_de.cpp).
ACERCA_ACEPTAR_X=330 ACERCA_ACEPTAR_Y=219                    # its OK button, Twips(4200, 3120, 1500, 345), its middle

# The tray icon (platform/bandeja.cpp).
NOMBRE_PROGRAMA=Selvora            # the item's Id and Title: the application name set in ui/aplicacion.cpp
MENU_MOSTRAR='Mostrar Selvora'     # the icon's menu, first choice, under the tool-tip's greyed line
MENU_LUNA_HOY='La Luna hoy'        # the icon's menu after it; the main window's menu, last
MENU_OPCIONES='Hora oficial del país (con horario de verano)|Avisar al llegar cada fase|Avisar también el día antes'
                                   # its check items, "|" between them:
                                   # OpcionesDelMenu() in ui/opciones_menu.cpp
MENU_SALIR='Salir'                 # the icon's menu, last choice

# The phase notifications (platform/notificaciones.cpp).
AVISO_APLICACION=Selvora                   # their application name
AVISO_ENTRADA=org.selvora.Selvora          # their desktop-entry hint: the desktop file's name, ui/aplicacion.cpp
AVISO_ACCION='Mostrar Selvora'             # the label of their default action
AVISO_LADO=96                              # their picture's side, kLadoImagenNotificacion

# The phases' names, new moon first, as kNombres in calc/phases/fase.cpp has them;
# "|" between them, so that each is a regular expression of the four.
FASES_TABLA='Nueva|Creciente|Llena|Menguante'                              # the phase table and --fases
FASES_BANDEJA='Luna Nueva|Cuarto Creciente|Luna Llena|Cuarto Menguante'   # the icon's tool-tip and the calendar file
