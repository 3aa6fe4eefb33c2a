#pragma once
// The area table as an RTF document: one tab-separated line per table row
// in a paragraph of 27 tab stops, the character format set before every
// line, and the document saved into a directory made first.
#include <QString>

namespace platform::office {
class TRtfDocument;
}

namespace brandul::areas {

enum class TFormatRtf { Nadpis, Detail, Soucet, Sumar, Oddelovac };

// Adds one line in a format (face "Arial", character set 238).
void PridejRadekRtf(platform::office::TRtfDocument& doc, TFormatRtf format, const QString& radek);
// The three heading lines, the paragraph's tab stops set first.
void PridejHlavickuRtf(platform::office::TRtfDocument& doc);
// The separator after a stand total: "-------" 99 times.
QString OddelovacRtf();

// Writes the document to the path, its directory (and every missing
// parent) made first; "Není vytvořen adresář …" and nothing written when
// the directory cannot be made. The file is written beside and renamed.
bool UlozRichEditDoSouboru(const platform::office::TRtfDocument& doc, const QString& cesta);

} // namespace brandul::areas
