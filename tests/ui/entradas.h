// Everything a person can type or pick in the two windows, shared by the
// table test and the click benchmark.
#pragma once

#include <QComboBox>
#include <QString>

#include <vector>

namespace selvora::prueba {

/// Dates typed in the date query window: good ones, the ends of the years it
/// takes, and what a keyboard can make of a date.
inline std::vector<QString> FechasEscritas() {
    return {"1/1/2004",
            "05/03/2004",
            "29/2/2000",
            "29/2/1900",
            "31/12/9998",
            "1/1/101",
            "31/12/100",
            "1/1/9999",
            "31/2/2004",
            "0/0/0",
            "32/1/2004",
            "1/13/2004",
            "1/1/99999999999999999999",
            "-1/1/2004",
            "1/-1/2004",
            "+1/1/2004",
            " 1/1/2004 ",
            "1 /1/2004",
            "1.1.2004",
            "1-1-2004",
            "1//2004",
            "//",
            "/",
            "a",
            QString::fromUtf8("1/1/2004 \xF0\x9F\x8C\x95"),
            QString::fromUtf8("\xD9\xA1/\xD9\xA1/\xD9\xA2\xD9\xA0\xD9\xA0\xD9\xA4"),  // Arabic-Indic digits
            QString("1/1/2004") + QChar(0),
            QString(100, '9'),
            "1/3/" + QString(96, '0') + "2004",
            QString(10000, '/'),
            ""};
}

/// Offsets typed in either window's offset box.
inline std::vector<QString> HusosEscritos() {
    return {"-3",
            "0",
            "+2",
            "-0",
            "12",
            "-12",
            "24",
            "-24",
            "+12",
            "14",
            "+14",
            "15",
            "-13",
            "9999",
            "3.5",
            "32767",
            "-32768",
            "32768",
            "-32769",
            "99999",
            "+",
            "-",
            "",
            " -5 ",
            "1.5",
            "1e3",
            "0x10",
            "--3",
            QString::fromUtf8("\xEF\xBC\x93"),  // a full-width 3
            QString(100, '9')};
}

/// Picks the entry `indice` of a country list (-1 for none) as a person does:
/// the box changes, then says it was activated.
inline void ElegirPais(QComboBox* combo, int indice) {
    combo->setCurrentIndex(indice);
    if (indice >= 0) emit combo->activated(indice);
}

}  // namespace selvora::prueba
