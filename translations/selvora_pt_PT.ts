<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="es">
<context>
    <name>AcercaDe</name>
    <message>
        <source>  Este programa fue implementado utilizando algunas fórmulas del libro de Jean Meeus (Astronomical Formulae for Calculators).<byte value="xd"/>
<byte value="xd"/>
  Muestra gráficamente y en tiempo real la fase actual de la Luna según el país (y el huso horario).<byte value="xd"/>
<byte value="xd"/>
  También cuenta con la posibilidad de calcular, mostrar y desplegar las fases siguientes a una fecha dada.</source>
        <translation>  Este programa foi implementado com algumas fórmulas do livro de Jean Meeus (Astronomical Formulae for Calculators).

  Mostra graficamente e em tempo real a fase atual da Lua de acordo com o país (e o fuso horário).

  Também permite calcular, mostrar e apresentar as fases seguintes a uma data qualquer.</translation>
    </message>
    <message>
        <source>Versión 1.0</source>
        <translation>Versão 1.0</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Info. del sistema...</source>
        <translation>&amp;Info. do sistema...</translation>
    </message>
    <message>
        <source>Acerca de Selvora</source>
        <translation>Acerca do Selvora</translation>
    </message>
    <message>
        <source>Copyright © 2026 El equipo de Selvora. Todos los derechos reservados.
Hecho en Buenos Aires, Argentina.</source>
        <translation>Copyright © 2026 Equipa do Selvora. Todos os direitos reservados.
Feito em Buenos Aires, Argentina.</translation>
    </message>
    <message>
        <source>La información del sistema no está disponible en este momento</source>
        <translation>A informação do sistema não está disponível neste momento</translation>
    </message>
    <message>
        <source>No hay ningún programa de información del sistema instalado</source>
        <translation>Não há nenhum programa de informação do sistema instalado</translation>
    </message>
</context>
<context>
    <name>Aspecto de la Luna</name>
    <message>
        <source>luna menguante</source>
        <translation>lua minguante</translation>
    </message>
    <message>
        <source>luna creciente</source>
        <translation>lua crescente</translation>
    </message>
    <message>
        <source>creciente gibosa</source>
        <translation>crescente gibosa</translation>
    </message>
    <message>
        <source>menguante gibosa</source>
        <translation>minguante gibosa</translation>
    </message>
</context>
<context>
    <name>Aviso</name>
    <message>
        <source>Fue %1 a las %2</source>
        <extracomment>%1 the phase, %2 its time: &quot;Fue Luna Llena a las 2hs 30min&quot;.</extracomment>
        <translation>Foi %1 às %2</translation>
    </message>
    <message>
        <source>Hoy: %1 a las %2</source>
        <translation>Hoje: %1 às %2</translation>
    </message>
    <message>
        <source>Mañana: %1 a las %2</source>
        <translation>Amanhã: %1 às %2</translation>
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
        <translation>dia/mês/ano %1</translation>
    </message>
    <message>
        <source>de %1 a %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>horas enteras de %1 a %2</source>
        <translation>horas inteiras de %1 a %2</translation>
    </message>
    <message>
        <source>Fecha no entendida: %1</source>
        <translation>Data não reconhecida: %1</translation>
    </message>
    <message>
        <source>Ajuste GMT no válido: %1</source>
        <translation>Ajuste GMT inválido: %1</translation>
    </message>
    <message>
        <source>Escriba una fecha y pulse Calcular</source>
        <translation>Escreva uma data e carregue em Calcular</translation>
    </message>
    <message>
        <source>Escriba una fecha: día/mes/año</source>
        <translation>Escreva uma data: dia/mês/ano</translation>
    </message>
    <message>
        <source>No se entienden ni la fecha ni el ajuste GMT</source>
        <translation>Nem a data nem o ajuste GMT foram reconhecidos</translation>
    </message>
    <message>
        <source>Con ese ajuste GMT las fases pasan del año 9999</source>
        <translation>Com esse GMT, as fases passam do ano 9999</translation>
    </message>
    <message>
        <source>fecha no entendida: %1 (%2)</source>
        <translation>data não reconhecida: %1 (%2)</translation>
    </message>
    <message>
        <source>hora no entendida: %1 (hh:mm, de 0:00 a 23:59)</source>
        <translation>hora não reconhecida: %1 (hh:mm, de 0:00 a 23:59)</translation>
    </message>
    <message>
        <source>ajuste GMT no entendido: %1 (%2)</source>
        <translation>ajuste GMT não reconhecido: %1 (%2)</translation>
    </message>
    <message>
        <source>país desconocido: %1; los países son %2</source>
        <translation>país desconhecido: %1; os países são %2</translation>
    </message>
    <message>
        <source>zona horaria desconocida: %1 (un nombre de la base de zonas del sistema, como Europe/Madrid)</source>
        <translation>fuso horário desconhecido: %1 (um nome da base de fusos horários do sistema, como Europe/Lisbon)</translation>
    </message>
    <message>
        <source>Hora de %1 en esas fechas: GMT %2</source>
        <translation>%1, hora nessas datas: GMT %2</translation>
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
        <translation>Utilização: selvora [OPÇÃO]
Calendário das fases da Lua.

Sem opções, abre a janela principal: a data e a hora, as próximas
quatro fases principais da Lua e a Lua de hoje.

</translation>
    </message>
    <message>
        <source>
Una opción y su valor van también juntos con &quot;=&quot;: --gmt=-3.

Estado de salida: 0 si todo fue bien, 1 si no se pudo escribir el archivo,
2 si un argumento no se entiende.
</source>
        <translation>
Uma opção e o seu valor também podem ir juntos com &quot;=&quot;: --gmt=-3.

Estado de saída: 0 se tudo correu bem, 1 se não foi possível escrever o
ficheiro, 2 se um argumento não for entendido.
</translation>
    </message>
    <message>
        <source>NOMBRE</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>HORAS</source>
        <translation>HORAS</translation>
    </message>
    <message>
        <source>ZONA</source>
        <translation>ZONA</translation>
    </message>
    <message>
        <source>ARCHIVO</source>
        <translation>FICHEIRO</translation>
    </message>
    <message>
        <source>[FECHA]</source>
        <translation>[DATA]</translation>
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
        <translation>escreve as quatro fases principais a partir de DATA (dia/mês/ano,
%1; sem DATA, hoje), por ordem de data, à hora do
país NOME (como na lista da janela, sem distinguir
maiúsculas nem acentos: &quot;Colômbia&quot;, &quot;colombia&quot;; à sua hora
legal, exceto se for desmarcada na janela), do ajuste GMT
HORAS (%2) ou do fuso horário ZONA
da base do sistema (&quot;Europe/Lisbon&quot;, com a sua hora de verão);
sem nenhum, o país guardado, ou GMT %3</translation>
    </message>
    <message>
        <source>DESDE HASTA</source>
        <translation>DE ATÉ</translation>
    </message>
    <message>
        <source>escribe un archivo iCalendar con un evento por cada fase principal
de DESDE a HASTA (fechas como arriba, a lo sumo %1 años), para
importarlo en cualquier calendario; en ARCHIVO si se da --salida,
si no en la salida estándar</source>
        <extracomment>Lines of at most 72 columns. %1 the most years.</extracomment>
        <translation>escreve um ficheiro iCalendar com um evento por cada fase principal
de DE a ATÉ (datas como acima, no máximo %1 anos), para
o importar em qualquer calendário; em FICHEIRO se for dado --salida,
senão na saída padrão</translation>
    </message>
    <message>
        <source>[FECHA [HORA]]</source>
        <translation>[DATA [HORA]]</translation>
    </message>
    <message>
        <source>muestra esta ayuda y termina</source>
        <translation>mostra esta ajuda e termina</translation>
    </message>
    <message>
        <source>muestra la versión y termina</source>
        <translation>mostra a versão e termina</translation>
    </message>
    <message>
        <source>Ayuda de Selvora</source>
        <translation>Ajuda do Selvora</translation>
    </message>
    <message>
        <source>Texto de la ayuda</source>
        <translation>Texto da ajuda</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Ayuda de Selvora&lt;/h2&gt;&lt;p&gt;No se encontró el archivo de ayuda &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;El programa sigue funcionando normalmente.&lt;/p&gt;</source>
        <extracomment>%1 the help file&apos;s path.</extracomment>
        <translation>&lt;h2&gt;Ajuda do Selvora&lt;/h2&gt;&lt;p&gt;O ficheiro de ajuda &lt;b&gt;%1&lt;/b&gt; não foi encontrado.&lt;/p&gt;&lt;p&gt;O programa continua a funcionar normalmente.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LAT,LON</source>
        <translation>LAT,LON</translation>
    </message>
    <message>
        <source>LUGAR</source>
        <translation>LUGAR</translation>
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
        <translation>escreve a Lua em DATA à HORA local (hh:mm, de 0:00 a 23:59;
sem HORA, às 12:00; sem DATA, agora), no lugar escolhido como
em --fases: a fase em palavras, a parte iluminada, a idade desde a
Lua Nova e a próxima fase principal; e o nascer, a culminação e o
ocaso da Lua nesse dia, a essa hora, no lugar guardado ou na capital
do país; em LUGAR, uma cidade da lista do ambiente de trabalho ou uma
capital; ou nas coordenadas LAT,LON (graus, norte e leste positivos:
-34.6,-58.4 ou 34°36&apos;S 58°23&apos;O)</translation>
    </message>
    <message>
        <source>AÑO [HASTA]</source>
        <translation>ANO [ATÉ]</translation>
    </message>
    <message>
        <source>escribe cada eclipse de Luna y de Sol del AÑO, o de AÑO a HASTA
(%1, a lo sumo %2 años), uno por línea: su clase,
la fecha y la hora del máximo como en --fases y, los de Luna, sus
magnitudes umbral y penumbral (con la regla de Danjon) y si se ven
desde el lugar como en --luna</source>
        <extracomment>Lines of at most 72 columns. %1 the years, %2 the most years.</extracomment>
        <translation>escreve cada eclipse da Lua e do Sol do ANO, ou de ANO a ATÉ
(%1, no máximo %2 anos), um por linha: o seu tipo, a data e
a hora do máximo como em --fases e, os da Lua, as suas magnitudes
umbral e penumbral (pela regra de Danjon) e se são vistos do
lugar como em --luna</translation>
    </message>
</context>
<context>
    <name>Bandeja</name>
    <message>
        <source>Mostrar Selvora</source>
        <translation>Mostrar o Selvora</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>Calendario</name>
    <message>
        <source>domingo</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>lunes</source>
        <translation>segunda-feira</translation>
    </message>
    <message>
        <source>martes</source>
        <translation>terça-feira</translation>
    </message>
    <message>
        <source>miércoles</source>
        <translation>quarta-feira</translation>
    </message>
    <message>
        <source>jueves</source>
        <translation>quinta-feira</translation>
    </message>
    <message>
        <source>viernes</source>
        <translation>sexta-feira</translation>
    </message>
    <message>
        <source>sábado</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>enero</source>
        <translation>janeiro</translation>
    </message>
    <message>
        <source>febrero</source>
        <translation>fevereiro</translation>
    </message>
    <message>
        <source>marzo</source>
        <translation>março</translation>
    </message>
    <message>
        <source>abril</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>mayo</source>
        <translation>maio</translation>
    </message>
    <message>
        <source>junio</source>
        <translation>junho</translation>
    </message>
    <message>
        <source>julio</source>
        <translation>julho</translation>
    </message>
    <message>
        <source>agosto</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>septiembre</source>
        <translation>setembro</translation>
    </message>
    <message>
        <source>octubre</source>
        <translation>outubro</translation>
    </message>
    <message>
        <source>noviembre</source>
        <translation>novembro</translation>
    </message>
    <message>
        <source>diciembre</source>
        <translation>dezembro</translation>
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
        <translation>Montevideu</translation>
    </message>
    <message>
        <source>Asunción</source>
        <translation>Assunção</translation>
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
        <translation>São Domingos</translation>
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
        <translation>Cidade do Panamá</translation>
    </message>
    <message>
        <source>Puerto Príncipe</source>
        <translation>Porto Príncipe</translation>
    </message>
    <message>
        <source>Ciudad de México</source>
        <translation>Cidade do México</translation>
    </message>
    <message>
        <source>Ciudad de Guatemala</source>
        <translation>Cidade da Guatemala</translation>
    </message>
    <message>
        <source>Managua</source>
        <translation>Manágua</translation>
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
        <translation>Lisboa</translation>
    </message>
</context>
<context>
    <name>ControlLuna</name>
    <message>
        <source>Sin imagen
para esta fecha</source>
        <translation>Sem imagem
para esta data</translation>
    </message>
</context>
<context>
    <name>Eclipses</name>
    <message>
        <source>Eclipse total de Luna</source>
        <translation>Eclipse total da Lua</translation>
    </message>
    <message>
        <source>Eclipse parcial de Luna</source>
        <translation>Eclipse parcial da Lua</translation>
    </message>
    <message>
        <source>Eclipse penumbral de Luna</source>
        <translation>Eclipse penumbral da Lua</translation>
    </message>
    <message>
        <source>Eclipse total de Sol</source>
        <translation>Eclipse total do Sol</translation>
    </message>
    <message>
        <source>Eclipse anular de Sol</source>
        <translation>Eclipse anular do Sol</translation>
    </message>
    <message>
        <source>Eclipse híbrido de Sol</source>
        <translation>Eclipse híbrido do Sol</translation>
    </message>
    <message>
        <source>Eclipse parcial de Sol</source>
        <translation>Eclipse parcial do Sol</translation>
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
        <translation>quase imperceptível</translation>
    </message>
    <message>
        <source>visible desde %1</source>
        <translation>visível de %1</translation>
    </message>
    <message>
        <source>visible en parte desde %1</source>
        <translation>visível em parte de %1</translation>
    </message>
    <message>
        <source>no visible desde %1</source>
        <translation>não visível de %1</translation>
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
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n días</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hora</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n horas</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Faltan</name>
    <message numerus="yes">
        <source>%n hora</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n horas</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minuto</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutos</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Falta menos de un minuto</source>
        <translation>Falta menos de um minuto</translation>
    </message>
    <message>
        <source>Falta %1</source>
        <extracomment>%1 the time left until the next phase: &quot;2 días y 14 horas&quot;.</extracomment>
        <translation>Falta %1</translation>
    </message>
    <message>
        <source>Faltan %1</source>
        <translation>Faltam %1</translation>
    </message>
</context>
<context>
    <name>Fase</name>
    <message>
        <source>Nueva</source>
        <translation>Nova</translation>
    </message>
    <message>
        <source>Luna Nueva</source>
        <translation>Lua Nova</translation>
    </message>
    <message>
        <source>Creciente</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Cuarto Creciente</source>
        <translation>Quarto Crescente</translation>
    </message>
    <message>
        <source>Llena</source>
        <translation>Cheia</translation>
    </message>
    <message>
        <source>Luna Llena</source>
        <translation>Lua Cheia</translation>
    </message>
    <message>
        <source>Menguante</source>
        <translation>Minguante</translation>
    </message>
    <message>
        <source>Cuarto Menguante</source>
        <translation>Quarto Minguante</translation>
    </message>
</context>
<context>
    <name>Fecha</name>
    <message>
        <source>%1/%2/%3</source>
        <extracomment>A date: %1 the day, %2 the month&apos;s number, %3 the year, %4 the month&apos;s short name.</extracomment>
        <translation>%1/%2/%3</translation>
    </message>
    <message>
        <source>%1 %2 de %3 del %4   %5</source>
        <extracomment>The date-and-time line: %1 the weekday, %2 the day, %3 the month, %4 the year, %5 the time.</extracomment>
        <translation>%1, %2 de %3 de %4   %5</translation>
    </message>
</context>
<context>
    <name>Hora</name>
    <message>
        <source>%1hs %2min</source>
        <extracomment>A time of day: %1 the hours, %2 the minutes, %3 the minutes in two digits (&quot;07&quot;).</extracomment>
        <translation>%1h %2min</translation>
    </message>
</context>
<context>
    <name>HusoDelPanel</name>
    <message>
        <source>Diferencia fija con GMT, en horas enteras: no sigue los cambios de hora</source>
        <translation>Diferença fixa em relação ao GMT, em horas inteiras: não segue as mudanças de hora</translation>
    </message>
    <message>
        <source>Hora oficial de %1 en este momento: GMT %2, con los cambios de hora del país</source>
        <extracomment>%1 the country, %2 its offset now: &quot;+1&quot;.</extracomment>
        <translation>%1, hora legal neste momento: GMT %2, com as mudanças de hora do país</translation>
    </message>
</context>
<context>
    <name>Lista</name>
    <message>
        <source>%1 y %2</source>
        <extracomment>The last two of a list: &quot;Cuba, Perú y España&quot;, &quot;4 días y 6 horas&quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
</context>
<context>
    <name>LunaHoy</name>
    <message>
        <source>a las %1 a %2° de altura</source>
        <extracomment>A transit: %1 its time, %2 the Moon&apos;s altitude in whole degrees.</extracomment>
        <translation>às %1 a %2° de altura</translation>
    </message>
    <message>
        <source>a las %1 por el %2</source>
        <extracomment>A rise or a set: %1 its time, %2 the point of the compass.</extracomment>
        <translation>às %1 a %2</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <extracomment>%1 the hour (0 to 23), %2 the minutes, always two digits.</extracomment>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>Sale %1</source>
        <extracomment>%1 one or two &quot;a las 21:14 por el ENE&quot;.</extracomment>
        <translation>Nasce %1</translation>
    </message>
    <message>
        <source>Hoy no sale</source>
        <translation>Hoje não nasce</translation>
    </message>
    <message>
        <source>Culmina %1</source>
        <translation>Culmina %1</translation>
    </message>
    <message>
        <source>Hoy no culmina</source>
        <translation>Hoje não culmina</translation>
    </message>
    <message>
        <source>Se pone %1</source>
        <translation>Se põe %1</translation>
    </message>
    <message>
        <source>Hoy no se pone</source>
        <translation>Hoje não se põe</translation>
    </message>
    <message>
        <source>&amp;Lugar:</source>
        <translation>&amp;Lugar:</translation>
    </message>
    <message>
        <source>Ciudad, capital o coordenadas</source>
        <translation>Cidade, capital ou coordenadas</translation>
    </message>
    <message>
        <source>Lugar</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Una ciudad de la lista, una capital o coordenadas como -34,6 -58,4 o 34°36&apos;S 58°23&apos;O</source>
        <translation>Uma cidade da lista, uma capital ou coordenadas como -34,6 -58,4 ou 34°36&apos;S 58°23&apos;O</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Escriba un lugar: una ciudad, una capital o coordenadas como -34,6 -58,4</source>
        <translation>Escreva um lugar: uma cidade, uma capital ou coordenadas como -34,6 -58,4</translation>
    </message>
    <message>
        <source>Lugar desconocido: %1. Sin la lista de ciudades del escritorio, escriba una capital o coordenadas como -34,6 -58,4</source>
        <translation>Lugar desconhecido: %1. Sem a lista de cidades do ambiente de trabalho, escreva uma capital ou coordenadas como -34,6 -58,4</translation>
    </message>
    <message>
        <source>Lugar desconocido: %1. Escriba una ciudad de la lista, una capital o coordenadas como -34,6 -58,4</source>
        <translation>Lugar desconhecido: %1. Escreva uma cidade da lista, uma capital ou coordenadas como -34,6 -58,4</translation>
    </message>
    <message>
        <source>%1 en %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>Elija un lugar para ver la salida y la puesta</source>
        <translation>Escolha um lugar para ver o nascer e o ocaso</translation>
    </message>
    <message>
        <source>Próxima fase: %1, el %2 a las %3</source>
        <extracomment>%1 the phase, %2 its date, %3 its time.</extracomment>
        <translation>Próxima fase: %1, a %2 às %3</translation>
    </message>
    <message>
        <source>&amp;Usar la ubicación del escritorio</source>
        <translation>&amp;Usar a localização do ambiente de trabalho</translation>
    </message>
    <message>
        <source>El escritorio no tiene un servicio de ubicación: elija el lugar en la lista</source>
        <translation>O ambiente de trabalho não tem serviço de localização: escolha o lugar na lista</translation>
    </message>
    <message>
        <source>El escritorio no dio permiso para conocer la ubicación</source>
        <translation>O ambiente de trabalho não deu permissão para saber a localização</translation>
    </message>
    <message>
        <source>El escritorio no supo decir dónde está: elija el lugar en la lista</source>
        <translation>O ambiente de trabalho não soube dizer onde está: escolha o lugar na lista</translation>
    </message>
    <message>
        <source>Próximo eclipse: %1, el %2 a las %3</source>
        <extracomment>%1 the eclipse&apos;s kind (&quot;Eclipse total de Luna&quot;), %2 its date, %3 its time.</extracomment>
        <translation>Próximo eclipse: %1, a %2 às %3</translation>
    </message>
    <message>
        <source>Próximo eclipse: %1, el %2 a las %3, %4</source>
        <extracomment>%1 the eclipse&apos;s kind (&quot;Eclipse total de Luna&quot;), %2 its date, %3 its time, %4 whether the place sees it.</extracomment>
        <translation>Próximo eclipse: %1, a %2 às %3, %4</translation>
    </message>
</context>
<context>
    <name>Luz</name>
    <message>
        <source>Iluminada al %1 %</source>
        <extracomment>%1 the lit part of the Moon&apos;s disc, in whole percent.</extracomment>
        <translation>Iluminada a %1 %</translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>The decimal separator.</extracomment>
        <translation>,</translation>
    </message>
    <message>
        <source>%1 desde la Luna Nueva</source>
        <extracomment>%1 the Moon&apos;s age: &quot;4 días y 6 horas&quot;.</extracomment>
        <translation>%1 desde a Lua Nova</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Hora oficial del país (con horario de verano)</source>
        <translation>Hora legal do país (com hora de verão)</translation>
    </message>
    <message>
        <source>Avisar al llegar cada fase</source>
        <translation>Avisar quando chegar cada fase</translation>
    </message>
    <message>
        <source>Avisar también el día antes</source>
        <translation>Avisar também no dia anterior</translation>
    </message>
    <message>
        <source>La Luna hoy</source>
        <translation>A Lua hoje</translation>
    </message>
</context>
<context>
    <name>Mes abreviado</name>
    <message>
        <source>ene</source>
        <translation>jan</translation>
    </message>
    <message>
        <source>feb</source>
        <translation>fev</translation>
    </message>
    <message>
        <source>mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>abr</source>
        <translation>abr</translation>
    </message>
    <message>
        <source>may</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>jun</source>
        <translation>jun</translation>
    </message>
    <message>
        <source>jul</source>
        <translation>jul</translation>
    </message>
    <message>
        <source>ago</source>
        <translation>ago</translation>
    </message>
    <message>
        <source>sep</source>
        <translation>set</translation>
    </message>
    <message>
        <source>oct</source>
        <translation>out</translation>
    </message>
    <message>
        <source>nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>dic</source>
        <translation>dez</translation>
    </message>
</context>
<context>
    <name>Notificaciones</name>
    <message>
        <source>Mostrar Selvora</source>
        <translation>Mostrar o Selvora</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Próximas cuatro fases</source>
        <translation>Próximas quatro fases</translation>
    </message>
    <message>
        <source>Luna</source>
        <translation>Lua</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Ajuste horario según</source>
        <translation>Fuso horário de</translation>
    </message>
    <message>
        <source>GMT</source>
        <translation>GMT</translation>
    </message>
    <message>
        <source>Minimizar</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximizar</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fechar</translation>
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
        <translation>Brasil</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguai</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguai</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolívia</translation>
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
        <translation>Porto Rico</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>Rep. Dominicana</source>
        <translation>Rep. Dominicana</translation>
    </message>
    <message>
        <source>Perú</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colômbia</translation>
    </message>
    <message>
        <source>Panamá</source>
        <translation>Panamá</translation>
    </message>
    <message>
        <source>Haití</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>México D.F.</source>
        <translation>Cidade do México</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nicarágua</translation>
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
        <translation>Espanha</translation>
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
        <translation>O Selvora precisa de um ambiente gráfico (X11 ou Wayland).</translation>
    </message>
    <message>
        <source>No se puede abrir la pantalla: no hay ninguna (DISPLAY y WAYLAND_DISPLAY están vacías).</source>
        <translation>Não é possível abrir o ecrã: não há nenhum (DISPLAY e WAYLAND_DISPLAY estão vazias).</translation>
    </message>
    <message>
        <source>No se puede abrir la pantalla &quot;%1&quot;.</source>
        <translation>Não é possível abrir o ecrã &quot;%1&quot;.</translation>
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
        <translation>SSO</translation>
    </message>
    <message>
        <source>SO</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>OSO</source>
        <translation>OSO</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>ONO</source>
        <translation>ONO</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>NNO</source>
        <translation>NNO</translation>
    </message>
</context>
<context>
    <name>Salidas</name>
    <message>
        <source>%1 a %2°</source>
        <extracomment>A transit: %1 its time, %2 the Moon&apos;s altitude in whole degrees.</extracomment>
        <translation>%1 a %2°</translation>
    </message>
    <message>
        <source>%1 por el %2</source>
        <extracomment>A rise or a set: %1 its time, %2 the point of the compass.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Salida: %1</source>
        <translation>Nascer: %1</translation>
    </message>
    <message>
        <source>no sale en todo el día</source>
        <translation>não nasce em todo o dia</translation>
    </message>
    <message>
        <source>Culminación: %1</source>
        <translation>Culminação: %1</translation>
    </message>
    <message>
        <source>no culmina en todo el día</source>
        <translation>não culmina em todo o dia</translation>
    </message>
    <message>
        <source>Puesta: %1</source>
        <translation>Ocaso: %1</translation>
    </message>
    <message>
        <source>no se pone en todo el día</source>
        <translation>não se põe em todo o dia</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>con ese ajuste GMT las fases pasan del año 9999</source>
        <translation>com esse ajuste GMT as fases passam do ano 9999</translation>
    </message>
    <message>
        <source>falta el nombre del archivo de --salida</source>
        <translation>falta o nome do ficheiro de --salida</translation>
    </message>
    <message>
        <source>--calendario necesita dos fechas: DESDE y HASTA</source>
        <translation>--calendario precisa de duas datas: DE e ATÉ</translation>
    </message>
    <message>
        <source>HASTA (%1) es anterior a DESDE (%2)</source>
        <translation>ATÉ (%1) é anterior a DE (%2)</translation>
    </message>
    <message>
        <source>de DESDE a HASTA van a lo sumo %1 años</source>
        <translation>de DE a ATÉ vão no máximo %1 anos</translation>
    </message>
    <message>
        <source>no se pudo escribir %1</source>
        <translation>não foi possível escrever %1</translation>
    </message>
    <message>
        <source>Luna: %1</source>
        <translation>Lua: %1</translation>
    </message>
    <message>
        <source>Edad: %1</source>
        <translation>Idade: %1</translation>
    </message>
    <message>
        <source>Próxima fase: %1, %2 %3</source>
        <extracomment>%1 the phase, %2 its date, %3 its time.</extracomment>
        <translation>Próxima fase: %1, %2 %3</translation>
    </message>
    <message>
        <source>una sola fecha</source>
        <translation>uma só data</translation>
    </message>
    <message>
        <source>dos fechas, DESDE y HASTA</source>
        <translation>duas datas, DE e ATÉ</translation>
    </message>
    <message>
        <source>una sola fecha y una hora</source>
        <translation>uma só data e uma hora</translation>
    </message>
    <message>
        <source>falta una opción; vea selvora --help</source>
        <translation>falta uma opção; veja selvora --help</translation>
    </message>
    <message>
        <source>%1 no lleva &quot;=&quot;: %2</source>
        <translation>%1 não leva &quot;=&quot;: %2</translation>
    </message>
    <message>
        <source>opción desconocida: %1; vea selvora --help</source>
        <translation>opção desconhecida: %1; veja selvora --help</translation>
    </message>
    <message>
        <source>argumento desconocido: %1; vea selvora --help</source>
        <translation>argumento desconhecido: %1; veja selvora --help</translation>
    </message>
    <message>
        <source>sobra el argumento %1 tras %2</source>
        <translation>argumento a mais %1 depois de %2</translation>
    </message>
    <message>
        <source>la opción %1 va una sola vez</source>
        <translation>a opção %1 só pode aparecer uma vez</translation>
    </message>
    <message>
        <source>%1 no van juntos: elija uno</source>
        <translation>%1 não podem ir juntos: escolha um</translation>
    </message>
    <message>
        <source>falta el valor de %1</source>
        <translation>falta o valor de %1</translation>
    </message>
    <message>
        <source>opción desconocida: %1</source>
        <translation>opção desconhecida: %1</translation>
    </message>
    <message>
        <source>sobra el argumento %1: %2</source>
        <translation>argumento a mais %1: %2</translation>
    </message>
    <message>
        <source>no se pudo escribir la salida estándar</source>
        <translation>não foi possível escrever na saída padrão</translation>
    </message>
    <message>
        <source>coordenadas no entendidas: %1 (latitud y longitud en grados, como -34.6,-58.4 o 34°36&apos;S 58°23&apos;O)</source>
        <translation>coordenadas não reconhecidas: %1 (latitude e longitude em graus, como -34.6,-58.4 ou 34°36&apos;S 58°23&apos;O)</translation>
    </message>
    <message>
        <source>lugar desconocido: %1; sin la lista de ciudades del escritorio, los lugares son las capitales (%2) o coordenadas como -34.6,-58.4</source>
        <translation>lugar desconhecido: %1; sem a lista de cidades do ambiente de trabalho, os lugares são as capitais (%2) ou coordenadas como -34.6,-58.4</translation>
    </message>
    <message>
        <source>lugar desconocido: %1 (una ciudad de la lista del escritorio, una capital o coordenadas como -34.6,-58.4)</source>
        <translation>lugar desconhecido: %1 (uma cidade da lista do ambiente de trabalho, uma capital ou coordenadas como -34.6,-58.4)</translation>
    </message>
    <message>
        <source>--eclipses necesita un año</source>
        <translation>--eclipses precisa de um ano</translation>
    </message>
    <message>
        <source>HASTA (%1) es anterior a AÑO (%2)</source>
        <translation>ATÉ (%1) é anterior a ANO (%2)</translation>
    </message>
    <message>
        <source>a lo sumo %1 años</source>
        <translation>no máximo %1 anos</translation>
    </message>
    <message>
        <source>uno o dos años, AÑO y HASTA</source>
        <translation>um ou dois anos, ANO e ATÉ</translation>
    </message>
    <message>
        <source>año no entendido: %1 (de %2 a %3)</source>
        <translation>ano não entendido: %1 (de %2 a %3)</translation>
    </message>
</context>
<context>
    <name>VentanaConsulta</name>
    <message>
        <source>Fecha (dd/mm/aaaa):</source>
        <translation>Data (dd/mm/aaaa):</translation>
    </message>
    <message>
        <source>Diseño y programación: el equipo de Selvora</source>
        <translation>Design e programação: equipa do Selvora</translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>La Luna el %1</source>
        <extracomment>The Moon picture&apos;s name: %1 the date as typed.</extracomment>
        <translation>A Lua em %1</translation>
    </message>
</context>
<context>
    <name>VentanaPrincipal</name>
    <message>
        <source>La Luna hoy</source>
        <translation>A Lua hoje</translation>
    </message>
    <message>
        <source>Calcular Fase...</source>
        <translation>Calcular Fase...</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Acerca de...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Ejecutar automáticamente al iniciar la sesión</source>
        <translation>Executar automaticamente ao iniciar a sessão</translation>
    </message>
</context>
<context>
    <name>VistaFases</name>
    <message>
        <source>sin imagen</source>
        <translation>sem imagem</translation>
    </message>
</context>
<context>
    <name>iCalendar</name>
    <message>
        <source>Fases de la Luna</source>
        <translation>Fases da Lua</translation>
    </message>
    <message>
        <source>es</source>
        <extracomment>The language the events&apos; texts are in, as a language tag: &quot;es&quot;, &quot;pt-BR&quot;, &quot;en&quot;.</extracomment>
        <translation>pt-PT</translation>
    </message>
    <message>
        <source>%1: %2 %3 (%4)</source>
        <extracomment>An event&apos;s description: %1 the phase, %2 its date, %3 its time, %4 the place and its offset.</extracomment>
        <translation>%1: %2 %3 (%4)</translation>
    </message>
</context>
</TS>
