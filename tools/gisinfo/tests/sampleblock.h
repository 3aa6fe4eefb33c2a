#pragma once
// A small block DET.BLK: an area with an island (kind 110, attribute table
// P0110.DBF with the forest designation), its two boundary lines (one with
// a line symbol), a point, a point out of range, a text; and a layer script
// of it. The gisinfo tests and the sample of the README use it.
#include "programs/quindar/gisimport/tests/blockwriter.h"

namespace gisinfosample {

inline QString WriteSampleBlock(const QString& dir)
{
    using platform::db::TFieldType;
    blockwriter::TBlock b;
    b.lines = {blockwriter::SquareLine(1, 1000, 1000, 100, 1, 0), blockwriter::SquareLine(2, 1040, 1040, 20, 2, 1)};
    b.lines[0].symbol = 1200;
    blockwriter::TArea outer, inner;
    outer.cislo = 1, outer.druh = 110, outer.lineNo = 1, outer.reference = {1010, 1010};
    inner.cislo = 2, inner.druh = 110, inner.lineNo = 2, inner.paterNo = 1, inner.reference = {1050, 1050};
    b.areas = {outer, inner};
    b.points = {{1, 7, 3, 4, 0, 0, {1500, 1500}, 0.5}, {2, 7, 0, 0, 0, 0, {3000000, 5}, 0}};
    blockwriter::TTextRec header, text;
    text.start = {1020, 1030};
    text.height = 2.5;
    text.text = "\x8a" "ed\xe1";
    b.texts = {header, text};
    b.info = "OPSANYOBDELNIKBLOKU=1000 1000 2000 2000\r\nCODEPAGE=1250\r\n";
    const QString block = b.Write(dir + QStringLiteral("/DET.BLK"));
    blockwriter::WriteTable(block, QStringLiteral("P0110.DBF"),
                            {{QStringLiteral("CISLO"), TFieldType::ftInteger},
                             {QStringLiteral("LHC"), TFieldType::ftString, 6},
                             {QStringLiteral("ODDELENI"), TFieldType::ftString, 3},
                             {QStringLiteral("DILEC"), TFieldType::ftString, 1},
                             {QStringLiteral("POROST"), TFieldType::ftString, 1},
                             {QStringLiteral("SKUPINA"), TFieldType::ftString, 2}},
                            {{1, "123", "7", "a", "1", "2"}, {2, "123", "7", "b", "1", "1"}});
    QFile script(dir + QStringLiteral("/mapa.txt"));
    if (script.open(QIODevice::WriteOnly | QIODevice::Truncate))
        script.write("ARE=*.BLK\r\nPNT=DET.BLK\r\nTXT=DET.BLK\r\nLIN=DET.BLK\r\n!DRUH=0\r\nELEMENT=TRegister\r\n");
    return block;
}

} // namespace gisinfosample
