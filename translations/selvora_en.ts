<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>AcercaDe</name>
    <message>
        <source>  Este programa fue implementado utilizando algunas fórmulas del libro de Jean Meeus (Astronomical Formulae for Calculators).<byte value="xd"/>
<byte value="xd"/>
  Muestra gráficamente y en tiempo real la fase actual de la Luna según el país (y el huso horario).<byte value="xd"/>
<byte value="xd"/>
  También cuenta con la posibilidad de calcular, mostrar y desplegar las fases siguientes a una fecha dada.</source>
        <translation>  This program was written with some of the formulae in Jean Meeus&apos;s book Astronomical Formulae for Calculators.

  It shows graphically and in real time the Moon&apos;s current phase for the chosen country (and time zone).

  It can also calculate and show the phases that follow any given date.</translation>
    </message>
    <message>
        <source>Versión 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Info. del sistema...</source>
        <translation>&amp;System Info...</translation>
    </message>
    <message>
        <source>Acerca de Selvora</source>
        <translation>About Selvora</translation>
    </message>
    <message>
        <source>Copyright © 2026 El equipo de Selvora. Todos los derechos reservados.
Hecho en Buenos Aires, Argentina.</source>
        <translation>Copyright © 2026 The Selvora team. All rights reserved.
Made in Buenos Aires, Argentina.</translation>
    </message>
    <message>
        <source>La información del sistema no está disponible en este momento</source>
        <translation>System information is not available at the moment</translation>
    </message>
    <message>
        <source>No hay ningún programa de información del sistema instalado</source>
        <translation>No system information program is installed</translation>
    </message>
</context>
<context>
    <name>Aspecto de la Luna</name>
    <message>
        <source>luna menguante</source>
        <translation>waning crescent</translation>
    </message>
    <message>
        <source>luna creciente</source>
        <translation>waxing crescent</translation>
    </message>
    <message>
        <source>creciente gibosa</source>
        <translation>waxing gibbous</translation>
    </message>
    <message>
        <source>menguante gibosa</source>
        <translation>waning gibbous</translation>
    </message>
</context>
<context>
    <name>Aviso</name>
    <message>
        <source>Fue %1 a las %2</source>
        <extracomment>%1 the phase, %2 its time: &quot;Fue Luna Llena a las 2hs 30min&quot;.</extracomment>
        <translation>%1 was at %2</translation>
    </message>
    <message>
        <source>Hoy: %1 a las %2</source>
        <translation>Today: %1 at %2</translation>
    </message>
    <message>
        <source>Mañana: %1 a las %2</source>
        <translation>Tomorrow: %1 at %2</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <extracomment>The notice&apos;s body: %1 the date, %2 the time, %3 the country and its offset.</extracomment>
        <translation>%1 %2 (%3)</translation>
    </message>
</context>
<context>
    <name>Avisos</name>
    <message>
        <source>día/mes/año %1</source>
        <translation>day/month/year %1</translation>
    </message>
    <message>
        <source>de %1 a %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>horas enteras de %1 a %2</source>
        <translation>whole hours from %1 to %2</translation>
    </message>
    <message>
        <source>Fecha no entendida: %1</source>
        <translation>Bad date: %1</translation>
    </message>
    <message>
        <source>Ajuste GMT no válido: %1</source>
        <translation>Invalid GMT offset: %1</translation>
    </message>
    <message>
        <source>Escriba una fecha y pulse Calcular</source>
        <translation>Type a date and press Calculate</translation>
    </message>
    <message>
        <source>Escriba una fecha: día/mes/año</source>
        <translation>Type a date: day/month/year</translation>
    </message>
    <message>
        <source>No se entienden ni la fecha ni el ajuste GMT</source>
        <translation>Neither the date nor the GMT offset is understood</translation>
    </message>
    <message>
        <source>Con ese ajuste GMT las fases pasan del año 9999</source>
        <translation>That GMT offset takes the phases past 9999</translation>
    </message>
    <message>
        <source>fecha no entendida: %1 (%2)</source>
        <translation>date not understood: %1 (%2)</translation>
    </message>
    <message>
        <source>hora no entendida: %1 (hh:mm, de 0:00 a 23:59)</source>
        <translation>time not understood: %1 (hh:mm, from 0:00 to 23:59)</translation>
    </message>
    <message>
        <source>ajuste GMT no entendido: %1 (%2)</source>
        <translation>GMT offset not understood: %1 (%2)</translation>
    </message>
    <message>
        <source>país desconocido: %1; los países son %2</source>
        <translation>unknown country: %1; the countries are %2</translation>
    </message>
    <message>
        <source>zona horaria desconocida: %1 (un nombre de la base de zonas del sistema, como Europe/Madrid)</source>
        <translation>unknown time zone: %1 (a name from the system&apos;s time-zone database, such as Europe/Madrid)</translation>
    </message>
    <message>
        <source>Hora de %1 en esas fechas: GMT %2</source>
        <translation>Time in %1 on those dates: GMT %2</translation>
    </message>
</context>
<context>
    <name>Ayuda</name>
    <message>
        <source>Uso: selvora [OPCIÓN]
Calendario de las fases de la Luna.

Sin opciones abre la ventana principal: la fecha y la hora, las próximas
cuatro fases principales de la Luna y la Luna de hoy.

</source>
        <translation>Usage: selvora [OPTION]
Calendar of the phases of the Moon.

Without options it opens the main window: the date and time, the next
four principal phases of the Moon and today&apos;s Moon.

</translation>
    </message>
    <message>
        <source>
Una opción y su valor van también juntos con &quot;=&quot;: --gmt=-3.

Estado de salida: 0 si todo fue bien, 1 si no se pudo escribir el archivo,
2 si un argumento no se entiende.
</source>
        <translation>
An option and its value may also be joined with &quot;=&quot;: --gmt=-3.

Exit status: 0 if all went well, 1 if the file could not be written,
2 if an argument is not understood.
</translation>
    </message>
    <message>
        <source>NOMBRE</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>HORAS</source>
        <translation>HOURS</translation>
    </message>
    <message>
        <source>ZONA</source>
        <translation>ZONE</translation>
    </message>
    <message>
        <source>ARCHIVO</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>[FECHA]</source>
        <translation>[DATE]</translation>
    </message>
    <message>
        <source>escribe las cuatro fases principales desde FECHA (día/mes/año,
%1; sin FECHA, hoy), en orden de fecha, a la hora del
país NOMBRE (como en la lista de la ventana, sin importar
mayúsculas ni acentos: &quot;Perú&quot;, &quot;peru&quot;; a su hora oficial,
salvo que en la ventana se quite), del ajuste GMT HORAS
(%2) o de la zona horaria ZONA de la
base del sistema (&quot;Europe/Madrid&quot;, con su horario de verano); sin
ninguno, el país guardado, o GMT %3</source>
        <extracomment>Lines of at most 72 columns. %1 the years a date may have, %2 the offsets, %3 the offset used without a country.</extracomment>
        <translation>writes the four principal phases from DATE (day/month/year,
%1; without DATE, today), in date order, at the time of
country NAME (as in the window&apos;s list, regardless of case or
accents: &quot;Perú&quot;, &quot;peru&quot;; at its official time, unless that
is unticked in the window), of the GMT offset HOURS
(%2) or of the time zone ZONE of the
system&apos;s database (&quot;Europe/Madrid&quot;, with its daylight saving time);
with none of them, the saved country, or GMT %3</translation>
    </message>
    <message>
        <source>DESDE HASTA</source>
        <translation>FROM TO</translation>
    </message>
    <message>
        <source>escribe un archivo iCalendar con un evento por cada fase principal
de DESDE a HASTA (fechas como arriba, a lo sumo %1 años), para
importarlo en cualquier calendario; en ARCHIVO si se da --salida,
si no en la salida estándar</source>
        <extracomment>Lines of at most 72 columns. %1 the most years.</extracomment>
        <translation>writes an iCalendar file with one event for each principal phase
from FROM to TO (dates as above, at most %1 years), to import into
any calendar; into FILE if --salida is given, otherwise to
standard output</translation>
    </message>
    <message>
        <source>[FECHA [HORA]]</source>
        <translation>[DATE [TIME]]</translation>
    </message>
    <message>
        <source>muestra esta ayuda y termina</source>
        <translation>shows this help and exits</translation>
    </message>
    <message>
        <source>muestra la versión y termina</source>
        <translation>shows the version and exits</translation>
    </message>
    <message>
        <source>Ayuda de Selvora</source>
        <translation>Selvora Help</translation>
    </message>
    <message>
        <source>Texto de la ayuda</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Ayuda de Selvora&lt;/h2&gt;&lt;p&gt;No se encontró el archivo de ayuda &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;El programa sigue funcionando normalmente.&lt;/p&gt;</source>
        <extracomment>%1 the help file&apos;s path.</extracomment>
        <translation>&lt;h2&gt;Selvora Help&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; was not found.&lt;/p&gt;&lt;p&gt;The program goes on working normally.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LAT,LON</source>
        <translation>LAT,LON</translation>
    </message>
    <message>
        <source>LUGAR</source>
        <translation>PLACE</translation>
    </message>
    <message>
        <source>escribe la Luna en FECHA a la HORA local (hh:mm, de 0:00 a 23:59;
sin HORA, a las 12:00; sin FECHA, ahora), en el lugar elegido como
en --fases: la fase en palabras, la parte iluminada, la edad desde la
Luna Nueva y la próxima fase principal; y la salida, la culminación
y la puesta de la Luna ese día, a esa hora, en el lugar guardado o
la capital del país; en LUGAR, una ciudad de la lista del escritorio
o una capital; o en las coordenadas LAT,LON (grados, norte y este
positivos: -34.6,-58.4 o 34°36&apos;S 58°23&apos;O)</source>
        <extracomment>Lines of at most 72 columns.</extracomment>
        <translation>writes the Moon on DATE at local TIME (hh:mm, from 0:00 to 23:59;
without TIME, at 12:00; without DATE, now), at the place chosen as
for --fases: the phase in words, the lit part, the age since the
New Moon and the next principal phase; and the Moon&apos;s rise, transit
and set that day, at that clock, at the saved place or the country&apos;s
capital; at PLACE, a city of the desktop&apos;s list or a capital; or at
the coordinates LAT,LON (degrees, north and east positive:
-34.6,-58.4 or 34°36&apos;S 58°23&apos;W)</translation>
    </message>
    <message>
        <source>AÑO [HASTA]</source>
        <translation>YEAR [TO]</translation>
    </message>
    <message>
        <source>escribe cada eclipse de Luna y de Sol del AÑO, o de AÑO a HASTA
(%1, a lo sumo %2 años), uno por línea: su clase,
la fecha y la hora del máximo como en --fases y, los de Luna, sus
magnitudes umbral y penumbral (con la regla de Danjon) y si se ven
desde el lugar como en --luna</source>
        <extracomment>Lines of at most 72 columns. %1 the years, %2 the most years.</extracomment>
        <translation>writes every eclipse of the Moon and of the Sun of YEAR, or from YEAR
to TO (%1, at most %2 years), one a line: its kind,
the date and time of greatest eclipse as in --fases and, for the Moon&apos;s,
its umbral and penumbral magnitudes (by Danjon&apos;s rule) and whether it
can be seen from the place as in --luna</translation>
    </message>
</context>
<context>
    <name>Bandeja</name>
    <message>
        <source>Mostrar Selvora</source>
        <translation>Show Selvora</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>Calendario</name>
    <message>
        <source>domingo</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>lunes</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>martes</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>miércoles</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>jueves</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>viernes</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>sábado</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>enero</source>
        <translation>January</translation>
    </message>
    <message>
        <source>febrero</source>
        <translation>February</translation>
    </message>
    <message>
        <source>marzo</source>
        <translation>March</translation>
    </message>
    <message>
        <source>abril</source>
        <translation>April</translation>
    </message>
    <message>
        <source>mayo</source>
        <translation>May</translation>
    </message>
    <message>
        <source>junio</source>
        <translation>June</translation>
    </message>
    <message>
        <source>julio</source>
        <translation>July</translation>
    </message>
    <message>
        <source>agosto</source>
        <translation>August</translation>
    </message>
    <message>
        <source>septiembre</source>
        <translation>September</translation>
    </message>
    <message>
        <source>octubre</source>
        <translation>October</translation>
    </message>
    <message>
        <source>noviembre</source>
        <translation>November</translation>
    </message>
    <message>
        <source>diciembre</source>
        <translation>December</translation>
    </message>
</context>
<context>
    <name>Capital</name>
    <message>
        <source>Buenos Aires</source>
        <translation>Buenos Aires</translation>
    </message>
    <message>
        <source>Brasília</source>
        <translation>Brasília</translation>
    </message>
    <message>
        <source>Montevideo</source>
        <translation>Montevideo</translation>
    </message>
    <message>
        <source>Asunción</source>
        <translation>Asunción</translation>
    </message>
    <message>
        <source>La Paz</source>
        <translation>La Paz</translation>
    </message>
    <message>
        <source>Santiago</source>
        <translation>Santiago</translation>
    </message>
    <message>
        <source>Caracas</source>
        <translation>Caracas</translation>
    </message>
    <message>
        <source>San Juan</source>
        <translation>San Juan</translation>
    </message>
    <message>
        <source>La Habana</source>
        <translation>Havana</translation>
    </message>
    <message>
        <source>Santo Domingo</source>
        <translation>Santo Domingo</translation>
    </message>
    <message>
        <source>Lima</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Bogotá</source>
        <translation>Bogotá</translation>
    </message>
    <message>
        <source>Panamá</source>
        <translation>Panama City</translation>
    </message>
    <message>
        <source>Puerto Príncipe</source>
        <translation>Port-au-Prince</translation>
    </message>
    <message>
        <source>Ciudad de México</source>
        <translation>Mexico City</translation>
    </message>
    <message>
        <source>Ciudad de Guatemala</source>
        <translation>Guatemala City</translation>
    </message>
    <message>
        <source>Managua</source>
        <translation>Managua</translation>
    </message>
    <message>
        <source>Tegucigalpa</source>
        <translation>Tegucigalpa</translation>
    </message>
    <message>
        <source>San Salvador</source>
        <translation>San Salvador</translation>
    </message>
    <message>
        <source>San José</source>
        <translation>San José</translation>
    </message>
    <message>
        <source>Madrid</source>
        <translation>Madrid</translation>
    </message>
    <message>
        <source>Lisboa</source>
        <translation>Lisbon</translation>
    </message>
</context>
<context>
    <name>ControlLuna</name>
    <message>
        <source>Sin imagen
para esta fecha</source>
        <translation>No picture
for this date</translation>
    </message>
</context>
<context>
    <name>Eclipses</name>
    <message>
        <source>Eclipse total de Luna</source>
        <translation>Total eclipse of the Moon</translation>
    </message>
    <message>
        <source>Eclipse parcial de Luna</source>
        <translation>Partial eclipse of the Moon</translation>
    </message>
    <message>
        <source>Eclipse penumbral de Luna</source>
        <translation>Penumbral eclipse of the Moon</translation>
    </message>
    <message>
        <source>Eclipse total de Sol</source>
        <translation>Total eclipse of the Sun</translation>
    </message>
    <message>
        <source>Eclipse anular de Sol</source>
        <translation>Annular eclipse of the Sun</translation>
    </message>
    <message>
        <source>Eclipse híbrido de Sol</source>
        <translation>Hybrid eclipse of the Sun</translation>
    </message>
    <message>
        <source>Eclipse parcial de Sol</source>
        <translation>Partial eclipse of the Sun</translation>
    </message>
    <message>
        <source>umbral %1</source>
        <translation>umbral %1</translation>
    </message>
    <message>
        <source>penumbral %1</source>
        <translation>penumbral %1</translation>
    </message>
    <message>
        <source>apenas perceptible</source>
        <translation>barely perceptible</translation>
    </message>
    <message>
        <source>visible desde %1</source>
        <translation>visible from %1</translation>
    </message>
    <message>
        <source>visible en parte desde %1</source>
        <translation>partly visible from %1</translation>
    </message>
    <message>
        <source>no visible desde %1</source>
        <translation>not visible from %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An eclipse and whether the place sees it: &quot;Eclipse total de Luna, visible desde Madrid&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>A row of the phase table that is an eclipse: %1 the phase, %2 the eclipse.</extracomment>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>Edad</name>
    <message numerus="yes">
        <source>%n día</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n días</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hora</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n horas</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Faltan</name>
    <message numerus="yes">
        <source>%n hora</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n horas</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minuto</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutos</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Falta menos de un minuto</source>
        <translation>Less than a minute to go</translation>
    </message>
    <message>
        <source>Falta %1</source>
        <extracomment>%1 the time left until the next phase: &quot;2 días y 14 horas&quot;.</extracomment>
        <translation>%1 to go</translation>
    </message>
    <message>
        <source>Faltan %1</source>
        <translation>%1 to go</translation>
    </message>
</context>
<context>
    <name>Fase</name>
    <message>
        <source>Nueva</source>
        <translation>New Moon</translation>
    </message>
    <message>
        <source>Luna Nueva</source>
        <translation>New Moon</translation>
    </message>
    <message>
        <source>Creciente</source>
        <translation>First Quarter</translation>
    </message>
    <message>
        <source>Cuarto Creciente</source>
        <translation>First Quarter</translation>
    </message>
    <message>
        <source>Llena</source>
        <translation>Full Moon</translation>
    </message>
    <message>
        <source>Luna Llena</source>
        <translation>Full Moon</translation>
    </message>
    <message>
        <source>Menguante</source>
        <translation>Last Quarter</translation>
    </message>
    <message>
        <source>Cuarto Menguante</source>
        <translation>Last Quarter</translation>
    </message>
</context>
<context>
    <name>Fecha</name>
    <message>
        <source>%1/%2/%3</source>
        <extracomment>A date: %1 the day, %2 the month&apos;s number, %3 the year, %4 the month&apos;s short name.</extracomment>
        <translation>%1 %4 %3</translation>
    </message>
    <message>
        <source>%1 %2 de %3 del %4   %5</source>
        <extracomment>The date-and-time line: %1 the weekday, %2 the day, %3 the month, %4 the year, %5 the time.</extracomment>
        <translation>%1 %2 %3 %4   %5</translation>
    </message>
</context>
<context>
    <name>Hora</name>
    <message>
        <source>%1hs %2min</source>
        <extracomment>A time of day: %1 the hours, %2 the minutes, %3 the minutes in two digits (&quot;07&quot;).</extracomment>
        <translation>%1:%3</translation>
    </message>
</context>
<context>
    <name>HusoDelPanel</name>
    <message>
        <source>Diferencia fija con GMT, en horas enteras: no sigue los cambios de hora</source>
        <translation>Fixed offset from GMT, in whole hours: it does not follow clock changes</translation>
    </message>
    <message>
        <source>Hora oficial de %1 en este momento: GMT %2, con los cambios de hora del país</source>
        <extracomment>%1 the country, %2 its offset now: &quot;+1&quot;.</extracomment>
        <translation>%1, official time right now: GMT %2, with the country&apos;s clock changes</translation>
    </message>
</context>
<context>
    <name>Lista</name>
    <message>
        <source>%1 y %2</source>
        <extracomment>The last two of a list: &quot;Cuba, Perú y España&quot;, &quot;4 días y 6 horas&quot;.</extracomment>
        <translation>%1 and %2</translation>
    </message>
</context>
<context>
    <name>LunaHoy</name>
    <message>
        <source>a las %1 a %2° de altura</source>
        <extracomment>A transit: %1 its time, %2 the Moon&apos;s altitude in whole degrees.</extracomment>
        <translation>at %1, %2° high</translation>
    </message>
    <message>
        <source>a las %1 por el %2</source>
        <extracomment>A rise or a set: %1 its time, %2 the point of the compass.</extracomment>
        <translation>at %1 in the %2</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <extracomment>%1 the hour (0 to 23), %2 the minutes, always two digits.</extracomment>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>Sale %1</source>
        <extracomment>%1 one or two &quot;a las 21:14 por el ENE&quot;.</extracomment>
        <translation>Rises %1</translation>
    </message>
    <message>
        <source>Hoy no sale</source>
        <translation>Does not rise today</translation>
    </message>
    <message>
        <source>Culmina %1</source>
        <translation>Transits %1</translation>
    </message>
    <message>
        <source>Hoy no culmina</source>
        <translation>Does not transit today</translation>
    </message>
    <message>
        <source>Se pone %1</source>
        <translation>Sets %1</translation>
    </message>
    <message>
        <source>Hoy no se pone</source>
        <translation>Does not set today</translation>
    </message>
    <message>
        <source>&amp;Lugar:</source>
        <translation>&amp;Place:</translation>
    </message>
    <message>
        <source>Ciudad, capital o coordenadas</source>
        <translation>City, capital or coordinates</translation>
    </message>
    <message>
        <source>Lugar</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Una ciudad de la lista, una capital o coordenadas como -34,6 -58,4 o 34°36&apos;S 58°23&apos;O</source>
        <translation>A city of the list, a capital or coordinates such as -34.6,-58.4 or 34°36&apos;S 58°23&apos;W</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Escriba un lugar: una ciudad, una capital o coordenadas como -34,6 -58,4</source>
        <translation>Type a place: a city, a capital or coordinates such as -34.6,-58.4</translation>
    </message>
    <message>
        <source>Lugar desconocido: %1. Sin la lista de ciudades del escritorio, escriba una capital o coordenadas como -34,6 -58,4</source>
        <translation>Unknown place: %1. Without the desktop&apos;s list of cities, type a capital or coordinates such as -34.6,-58.4</translation>
    </message>
    <message>
        <source>Lugar desconocido: %1. Escriba una ciudad de la lista, una capital o coordenadas como -34,6 -58,4</source>
        <translation>Unknown place: %1. Type a city of the list, a capital or coordinates such as -34.6,-58.4</translation>
    </message>
    <message>
        <source>%1 en %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Elija un lugar para ver la salida y la puesta</source>
        <translation>Choose a place to see the rise and set</translation>
    </message>
    <message>
        <source>Próxima fase: %1, el %2 a las %3</source>
        <extracomment>%1 the phase, %2 its date, %3 its time.</extracomment>
        <translation>Next phase: %1, on %2 at %3</translation>
    </message>
    <message>
        <source>&amp;Usar la ubicación del escritorio</source>
        <translation>&amp;Use the desktop&apos;s location</translation>
    </message>
    <message>
        <source>El escritorio no tiene un servicio de ubicación: elija el lugar en la lista</source>
        <translation>The desktop has no location service: choose the place in the list</translation>
    </message>
    <message>
        <source>El escritorio no dio permiso para conocer la ubicación</source>
        <translation>The desktop did not allow the location to be known</translation>
    </message>
    <message>
        <source>El escritorio no supo decir dónde está: elija el lugar en la lista</source>
        <translation>The desktop could not tell where it is: choose the place in the list</translation>
    </message>
    <message>
        <source>Próximo eclipse: %1, el %2 a las %3</source>
        <extracomment>%1 the eclipse&apos;s kind (&quot;Eclipse total de Luna&quot;), %2 its date, %3 its time.</extracomment>
        <translation>Next eclipse: %1, on %2 at %3</translation>
    </message>
    <message>
        <source>Próximo eclipse: %1, el %2 a las %3, %4</source>
        <extracomment>%1 the eclipse&apos;s kind (&quot;Eclipse total de Luna&quot;), %2 its date, %3 its time, %4 whether the place sees it.</extracomment>
        <translation>Next eclipse: %1, on %2 at %3, %4</translation>
    </message>
</context>
<context>
    <name>Luz</name>
    <message>
        <source>Iluminada al %1 %</source>
        <extracomment>%1 the lit part of the Moon&apos;s disc, in whole percent.</extracomment>
        <translation>%1% lit</translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>The decimal separator.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>%1 desde la Luna Nueva</source>
        <extracomment>%1 the Moon&apos;s age: &quot;4 días y 6 horas&quot;.</extracomment>
        <translation>%1 since the New Moon</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Hora oficial del país (con horario de verano)</source>
        <translation>Country&apos;s official time (with daylight saving)</translation>
    </message>
    <message>
        <source>Avisar al llegar cada fase</source>
        <translation>Notify at each phase</translation>
    </message>
    <message>
        <source>Avisar también el día antes</source>
        <translation>Also notify the day before</translation>
    </message>
    <message>
        <source>La Luna hoy</source>
        <translation>The Moon today</translation>
    </message>
</context>
<context>
    <name>Mes abreviado</name>
    <message>
        <source>ene</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>abr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>may</source>
        <translation>May</translation>
    </message>
    <message>
        <source>jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>ago</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>oct</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>dic</source>
        <translation>Dec</translation>
    </message>
</context>
<context>
    <name>Notificaciones</name>
    <message>
        <source>Mostrar Selvora</source>
        <translation>Show Selvora</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Próximas cuatro fases</source>
        <translation>Next four phases</translation>
    </message>
    <message>
        <source>Luna</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Ajuste horario según</source>
        <translation>Local time of</translation>
    </message>
    <message>
        <source>GMT</source>
        <translation>GMT</translation>
    </message>
    <message>
        <source>Minimizar</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Maximizar</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>País</name>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>Brasil</source>
        <translation>Brazil</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivia</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Puerto Rico</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>Rep. Dominicana</source>
        <translation>Dominican Rep.</translation>
    </message>
    <message>
        <source>Perú</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colombia</translation>
    </message>
    <message>
        <source>Panamá</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>Haití</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>México D.F.</source>
        <translation>Mexico City</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nicaragua</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>España</source>
        <translation>Spain</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
</context>
<context>
    <name>Plataforma</name>
    <message>
        <source>Selvora necesita un escritorio gráfico (X11 o Wayland).</source>
        <translation>Selvora needs a graphical desktop (X11 or Wayland).</translation>
    </message>
    <message>
        <source>No se puede abrir la pantalla: no hay ninguna (DISPLAY y WAYLAND_DISPLAY están vacías).</source>
        <translation>Cannot open the display: there is none (DISPLAY and WAYLAND_DISPLAY are empty).</translation>
    </message>
    <message>
        <source>No se puede abrir la pantalla &quot;%1&quot;.</source>
        <translation>Cannot open the display &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Rumbo</name>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>NNE</source>
        <translation>NNE</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>ENE</source>
        <translation>ENE</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>ESE</source>
        <translation>ESE</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>SSE</source>
        <translation>SSE</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>SSO</source>
        <translation>SSW</translation>
    </message>
    <message>
        <source>SO</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>OSO</source>
        <translation>WSW</translation>
    </message>
    <message>
        <source>O</source>
        <translation>W</translation>
    </message>
    <message>
        <source>ONO</source>
        <translation>WNW</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NW</translation>
    </message>
    <message>
        <source>NNO</source>
        <translation>NNW</translation>
    </message>
</context>
<context>
    <name>Salidas</name>
    <message>
        <source>%1 a %2°</source>
        <extracomment>A transit: %1 its time, %2 the Moon&apos;s altitude in whole degrees.</extracomment>
        <translation>%1 at %2°</translation>
    </message>
    <message>
        <source>%1 por el %2</source>
        <extracomment>A rise or a set: %1 its time, %2 the point of the compass.</extracomment>
        <translation>%1 in the %2</translation>
    </message>
    <message>
        <source>Salida: %1</source>
        <translation>Moonrise: %1</translation>
    </message>
    <message>
        <source>no sale en todo el día</source>
        <translation>no moonrise all day</translation>
    </message>
    <message>
        <source>Culminación: %1</source>
        <translation>Transit: %1</translation>
    </message>
    <message>
        <source>no culmina en todo el día</source>
        <translation>no transit all day</translation>
    </message>
    <message>
        <source>Puesta: %1</source>
        <translation>Moonset: %1</translation>
    </message>
    <message>
        <source>no se pone en todo el día</source>
        <translation>no moonset all day</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>con ese ajuste GMT las fases pasan del año 9999</source>
        <translation>with that GMT offset the phases go past the year 9999</translation>
    </message>
    <message>
        <source>falta el nombre del archivo de --salida</source>
        <translation>the file name for --salida is missing</translation>
    </message>
    <message>
        <source>--calendario necesita dos fechas: DESDE y HASTA</source>
        <translation>--calendario needs two dates: FROM and TO</translation>
    </message>
    <message>
        <source>HASTA (%1) es anterior a DESDE (%2)</source>
        <translation>TO (%1) is before FROM (%2)</translation>
    </message>
    <message>
        <source>de DESDE a HASTA van a lo sumo %1 años</source>
        <translation>from FROM to TO there may be at most %1 years</translation>
    </message>
    <message>
        <source>no se pudo escribir %1</source>
        <translation>could not write %1</translation>
    </message>
    <message>
        <source>Luna: %1</source>
        <translation>Moon: %1</translation>
    </message>
    <message>
        <source>Edad: %1</source>
        <translation>Age: %1</translation>
    </message>
    <message>
        <source>Próxima fase: %1, %2 %3</source>
        <extracomment>%1 the phase, %2 its date, %3 its time.</extracomment>
        <translation>Next phase: %1, %2 %3</translation>
    </message>
    <message>
        <source>una sola fecha</source>
        <translation>only one date</translation>
    </message>
    <message>
        <source>dos fechas, DESDE y HASTA</source>
        <translation>two dates, FROM and TO</translation>
    </message>
    <message>
        <source>una sola fecha y una hora</source>
        <translation>only one date and one time</translation>
    </message>
    <message>
        <source>falta una opción; vea selvora --help</source>
        <translation>an option is missing; see selvora --help</translation>
    </message>
    <message>
        <source>%1 no lleva &quot;=&quot;: %2</source>
        <translation>%1 takes no &quot;=&quot;: %2</translation>
    </message>
    <message>
        <source>opción desconocida: %1; vea selvora --help</source>
        <translation>unknown option: %1; see selvora --help</translation>
    </message>
    <message>
        <source>argumento desconocido: %1; vea selvora --help</source>
        <translation>unknown argument: %1; see selvora --help</translation>
    </message>
    <message>
        <source>sobra el argumento %1 tras %2</source>
        <translation>extra argument %1 after %2</translation>
    </message>
    <message>
        <source>la opción %1 va una sola vez</source>
        <translation>the option %1 may appear only once</translation>
    </message>
    <message>
        <source>%1 no van juntos: elija uno</source>
        <translation>%1 do not go together: choose one</translation>
    </message>
    <message>
        <source>falta el valor de %1</source>
        <translation>the value of %1 is missing</translation>
    </message>
    <message>
        <source>opción desconocida: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>sobra el argumento %1: %2</source>
        <translation>extra argument %1: %2</translation>
    </message>
    <message>
        <source>no se pudo escribir la salida estándar</source>
        <translation>could not write to standard output</translation>
    </message>
    <message>
        <source>coordenadas no entendidas: %1 (latitud y longitud en grados, como -34.6,-58.4 o 34°36&apos;S 58°23&apos;O)</source>
        <translation>coordinates not understood: %1 (latitude and longitude in degrees, such as -34.6,-58.4 or 34°36&apos;S 58°23&apos;W)</translation>
    </message>
    <message>
        <source>lugar desconocido: %1; sin la lista de ciudades del escritorio, los lugares son las capitales (%2) o coordenadas como -34.6,-58.4</source>
        <translation>unknown place: %1; without the desktop&apos;s list of cities, the places are the capitals (%2) or coordinates such as -34.6,-58.4</translation>
    </message>
    <message>
        <source>lugar desconocido: %1 (una ciudad de la lista del escritorio, una capital o coordenadas como -34.6,-58.4)</source>
        <translation>unknown place: %1 (a city of the desktop&apos;s list, a capital or coordinates such as -34.6,-58.4)</translation>
    </message>
    <message>
        <source>--eclipses necesita un año</source>
        <translation>--eclipses needs a year</translation>
    </message>
    <message>
        <source>HASTA (%1) es anterior a AÑO (%2)</source>
        <translation>TO (%1) is before YEAR (%2)</translation>
    </message>
    <message>
        <source>a lo sumo %1 años</source>
        <translation>at most %1 years</translation>
    </message>
    <message>
        <source>uno o dos años, AÑO y HASTA</source>
        <translation>one or two years, YEAR and TO</translation>
    </message>
    <message>
        <source>año no entendido: %1 (de %2 a %3)</source>
        <translation>year not understood: %1 (from %2 to %3)</translation>
    </message>
</context>
<context>
    <name>VentanaConsulta</name>
    <message>
        <source>Fecha (dd/mm/aaaa):</source>
        <translation>Date (dd/mm/yyyy):</translation>
    </message>
    <message>
        <source>Diseño y programación: el equipo de Selvora</source>
        <translation>Design and programming: the Selvora team</translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>La Luna el %1</source>
        <extracomment>The Moon picture&apos;s name: %1 the date as typed.</extracomment>
        <translation>The Moon on %1</translation>
    </message>
</context>
<context>
    <name>VentanaPrincipal</name>
    <message>
        <source>La Luna hoy</source>
        <translation>The Moon today</translation>
    </message>
    <message>
        <source>Calcular Fase...</source>
        <translation>Calculate Phase...</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Acerca de...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Ejecutar automáticamente al iniciar la sesión</source>
        <translation>Run automatically at login</translation>
    </message>
</context>
<context>
    <name>VistaFases</name>
    <message>
        <source>sin imagen</source>
        <translation>no picture</translation>
    </message>
</context>
<context>
    <name>iCalendar</name>
    <message>
        <source>Fases de la Luna</source>
        <translation>Phases of the Moon</translation>
    </message>
    <message>
        <source>es</source>
        <extracomment>The language the events&apos; texts are in, as a language tag: &quot;es&quot;, &quot;pt-BR&quot;, &quot;en&quot;.</extracomment>
        <translation>en</translation>
    </message>
    <message>
        <source>%1: %2 %3 (%4)</source>
        <extracomment>An event&apos;s description: %1 the phase, %2 its date, %3 its time, %4 the place and its offset.</extracomment>
        <translation>%1: %2 %3 (%4)</translation>
    </message>
</context>
</TS>
