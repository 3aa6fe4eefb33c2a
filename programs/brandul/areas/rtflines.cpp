/*
 * Builds the RTF copy of the area table in a document the caller owns, and saves it. The heading
 * function sets the tab stops and then goes through the same line function as any data row, so the
 * format is set anew for each line.
 */
#include "programs/brandul/areas/rtflines.h"

#include "platform/office/rtf.h"
#include "platform/ui/interaction.h"

#include <QDir>
#include <QFileInfo>

namespace brandul::areas {

void PridejRadekRtf(platform::office::TRtfDocument& doc, TFormatRtf format, const QString& radek)
{
    auto& f = doc.CharFormat();
    f.Face = QStringLiteral("Arial");
    f.Charset = 238;
    doc.SetRegular();
    // Size and boldness are set on every call, so the small separator size 2 does not carry over
    // to the next line.
    doc.SetSize(format == TFormatRtf::Oddelovac ? 2 : 4);
    doc.SetBold(format == TFormatRtf::Nadpis || format == TFormatRtf::Soucet);
    doc.AddLine(radek);
}

void PridejHlavickuRtf(platform::office::TRtfDocument& doc)
{
    // 7 fixed stops, 17 from 155 to 395 in steps of 15, and 3 more: 27, as many as the heading has
    // fields.
    std::vector<double> zarazky{15, 30, 45, 65, 80, 120, 140};
    for (int b = 155; b <= 395; b += 15)
        zarazky.push_back(b);
    for (double b : {415.0, 455.0, 470.0})
        zarazky.push_back(b);
    doc.SetTabs(zarazky);
    doc.ParagraphFormat().LeftIndent = 0;
    PridejRadekRtf(doc, TFormatRtf::Nadpis, QStringLiteral("   "));
    PridejRadekRtf(doc, TFormatRtf::Nadpis, QStringLiteral("   "));
    PridejRadekRtf(doc, TFormatRtf::Nadpis,
                   QStringLiteral("Odd\tDil\tPor\tBzl,JP\tOst\tK.U.\tPor.P.\tRP\tNC\tSK\tLS\tSP\tPE\tOP\tSS\tMA\tKA\tDB\tZC"
                                  "\tVP\tHP\tZP\tNP\tDJ\tPUPFL\tKTG\tOst"));
}

QString OddelovacRtf() { return QStringLiteral("-------").repeated(99); }

bool UlozRichEditDoSouboru(const platform::office::TRtfDocument& doc, const QString& cesta)
{
    const QString adresar = QFileInfo(cesta).absolutePath();
    QDir().mkpath(adresar);
    // The test looks at the directory itself, so one that existed before passes too.
    if (!QFileInfo(adresar).isDir()) {
        platform::Ui().Error(QStringLiteral("Není vytvořen adresář ") + adresar);
        return false;
    }
    doc.SaveToFile(cesta);
    return true;
}

} // namespace brandul::areas
