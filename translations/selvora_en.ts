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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versión 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Info. del sistema...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acerca de Selvora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 El equipo de Selvora. Todos los derechos reservados.
Hecho en Buenos Aires, Argentina.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La información del sistema no está disponible en este momento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay ningún programa de información del sistema instalado</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Aspecto de la Luna</name>
    <message>
        <source>luna menguante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>luna creciente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>creciente gibosa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>menguante gibosa</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Aviso</name>
    <message>
        <source>Fue %1 a las %2</source>
        <extracomment>%1 the phase, %2 its time: &quot;Fue Luna Llena a las 2hs 30min&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hoy: %1 a las %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mañana: %1 a las %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <extracomment>The notice&apos;s body: %1 the date, %2 the time, %3 the country and its offset.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Avisos</name>
    <message>
        <source>día/mes/año %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 y %2</source>
        <extracomment>The last two of a list: &quot;Cuba, Perú y España&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de %1 a %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horas enteras de %1 a %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha no entendida: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajuste GMT no válido: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriba una fecha y pulse Calcular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriba una fecha: día/mes/año</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se entienden ni la fecha ni el ajuste GMT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con ese ajuste GMT las fases pasan del año 9999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fecha no entendida: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hora no entendida: %1 (hh:mm, de 0:00 a 23:59)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ajuste GMT no entendido: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>país desconocido: %1; los países son %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zona horaria desconocida: %1 (un nombre de la base de zonas del sistema, como Europe/Madrid)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hora de %1 en esas fechas: GMT %2</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Una opción y su valor van también juntos con &quot;=&quot;: --gmt=-3.

Estado de salida: 0 si todo fue bien, 1 si no se pudo escribir el archivo,
2 si un argumento no se entiende.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOMBRE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HORAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZONA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARCHIVO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[FECHA]</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESDE HASTA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>escribe un archivo iCalendar con un evento por cada fase principal
de DESDE a HASTA (fechas como arriba, a lo sumo %1 años), para
importarlo en cualquier calendario; en ARCHIVO si se da --salida,
si no en la salida estándar</source>
        <extracomment>Lines of at most 72 columns. %1 the most years.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[FECHA [HORA]]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>escribe la Luna en FECHA a la HORA local (hh:mm, de 0:00 a 23:59;
sin HORA, a las 12:00; sin FECHA, ahora), en el lugar elegido como
en --fases: la fase en palabras, la parte iluminada, la edad desde la
Luna Nueva y la próxima fase principal</source>
        <extracomment>Lines of at most 72 columns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>muestra esta ayuda y termina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>muestra la versión y termina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ayuda de Selvora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto de la ayuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;Ayuda de Selvora&lt;/h2&gt;&lt;p&gt;No se encontró el archivo de ayuda &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;El programa sigue funcionando normalmente.&lt;/p&gt;</source>
        <extracomment>%1 the help file&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Bandeja</name>
    <message>
        <source>Mostrar Selvora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salir</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Calendario</name>
    <message>
        <source>domingo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lunes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>martes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>miércoles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jueves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>viernes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sábado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>febrero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marzo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abril</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mayo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>junio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>julio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>agosto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>septiembre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>octubre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>noviembre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diciembre</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlLuna</name>
    <message>
        <source>Sin imagen
para esta fecha</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Edad</name>
    <message>
        <source>%1 y %2</source>
        <extracomment>An age: &quot;4 días y 6 horas&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n día</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n días</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hora</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n horas</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Fase</name>
    <message>
        <source>Nueva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luna Nueva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creciente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuarto Creciente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Llena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luna Llena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menguante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuarto Menguante</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fecha</name>
    <message>
        <source>%1/%2/%3</source>
        <extracomment>A date: %1 the day, %2 the month&apos;s number, %3 the year, %4 the month&apos;s short name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 de %3 del %4   %5</source>
        <extracomment>The date-and-time line: %1 the weekday, %2 the day, %3 the month, %4 the year, %5 the time.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Hora</name>
    <message>
        <source>%1hs %2min</source>
        <extracomment>A time of day: %1 the hours, %2 the minutes, %3 the minutes in two digits (&quot;07&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HusoDelPanel</name>
    <message>
        <source>Diferencia fija con GMT, en horas enteras: no sigue los cambios de hora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hora oficial de %1 en este momento: GMT %2, con los cambios de hora del país</source>
        <extracomment>%1 the country, %2 its offset now: &quot;+1&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Luz</name>
    <message>
        <source>Iluminada al %1 %</source>
        <extracomment>%1 the lit part of the Moon&apos;s disc, in whole percent.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>The decimal separator.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 desde la Luna Nueva</source>
        <extracomment>%1 the Moon&apos;s age: &quot;4 días y 6 horas&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Hora oficial del país (con horario de verano)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avisar al llegar cada fase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avisar también el día antes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mes abreviado</name>
    <message>
        <source>ene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>feb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>may</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Notificaciones</name>
    <message>
        <source>Mostrar Selvora</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>País</name>
    <message>
        <source>Argentina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brasil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rep. Dominicana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perú</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panamá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haití</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>México D.F.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>España</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Plataforma</name>
    <message>
        <source>Selvora necesita un escritorio gráfico (X11 o Wayland).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede abrir la pantalla: no hay ninguna (DISPLAY y WAYLAND_DISPLAY están vacías).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede abrir la pantalla &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>con ese ajuste GMT las fases pasan del año 9999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falta el nombre del archivo de --salida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--calendario necesita dos fechas: DESDE y HASTA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HASTA (%1) es anterior a DESDE (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de DESDE a HASTA van a lo sumo %1 años</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no se pudo escribir %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luna: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edad: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Próxima fase: %1, %2 %3</source>
        <extracomment>%1 the phase, %2 its date, %3 its time.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>una sola fecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dos fechas, DESDE y HASTA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>una sola fecha y una hora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falta una opción; vea selvora --help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no lleva &quot;=&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opción desconocida: %1; vea selvora --help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>argumento desconocido: %1; vea selvora --help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> y </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sobra el argumento %1 tras %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la opción %1 va una sola vez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no van juntos: elija uno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falta el valor de %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opción desconocida: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sobra el argumento %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no se pudo escribir la salida estándar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VentanaConsulta</name>
    <message>
        <source>Próximas cuatro fases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha (dd/mm/aaaa):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajuste horario según</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diseño y programación: el equipo de Selvora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La Luna el </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VentanaPrincipal</name>
    <message>
        <source>Luna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajuste horario según</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Próximas cuatro fases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La Luna hoy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcular Fase...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acerca de...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ejecutar automáticamente al iniciar la sesión</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VistaFases</name>
    <message>
        <source>sin imagen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>iCalendar</name>
    <message>
        <source>Fases de la Luna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>es</source>
        <extracomment>The language the events&apos; texts are in, as a language tag: &quot;es&quot;, &quot;pt-BR&quot;, &quot;en&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 %3 (%4)</source>
        <extracomment>An event&apos;s description: %1 the phase, %2 its date, %3 its time, %4 the place and its offset.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
