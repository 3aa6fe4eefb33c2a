// The stand's description lines, their one-line forms, and the division of
// a stand-group text into the plain note and the notes after "NMD:" and
// "DTO:".
#include "forest/model/texts.h"

#include "dialogs/utils/texthelpers.h"
#include "forest/model/propertytable.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"

namespace forest {

namespace {

// Spojene puts this between paragraphs, while BezZavin never writes it.
const QString kZnacka = QStringLiteral("@$&");
const QString kNMD = QStringLiteral("NMD:");
const QString kDTO = QStringLiteral("DTO:");

// Lines 0-2, 3, 4-5 and 6 onward as paragraphs separated by the marker.
QString Spojene(const QStringList& radky)
{
    if (radky.isEmpty())
        return {};
    QString text = radky.first().trimmed();
    // The separator goes in front of line i, counted from 0, and is written even if that line is
    // blank. Eight lines a to h give "a b c@$&d@$&e f@$&g h".
    for (int i = 1; i < radky.size(); ++i)
        text += (i == 3 || i == 4 || i == 6 ? kZnacka : QStringLiteral(" ")) + radky[i].trimmed();
    return text;
}

// Joins every line with two spaces and no marker, so paragraph borders are lost here. An empty
// list gives an empty string.
QString BezZavin(const QStringList& radky)
{
    if (radky.isEmpty())
        return {};
    QString text = radky.first().trimmed();
    for (int i = 1; i < radky.size(); ++i)
        text += QStringLiteral("  ") + radky[i].trimmed();
    return text;
}

// The part of the text after the first `znacka` up to the other marker;
// empty without `znacka`.
QString Poznamka(const QString& text, const QString& znacka, const QString& jina)
{
    const int z = text.indexOf(znacka);
    if (z < 0)
        return {};
    QString pred, za;
    // The search for the other marker starts behind `znacka`, so one standing earlier does not cut
    // the note: in "DTO: x NMD: y" the NMD note comes from " y" alone.
    dialogs::SplitAtText(text.mid(z + znacka.size()), jina, pred, za);
    return pred;
}

// Cuts at NMD first and then cuts the remainder at DTO, so the order of the two markers does not
// matter. For "a DTO: b NMD: c" the first cut leaves "a DTO: b" and the second leaves "a".
QString ProstaPoznamka(const QString& text)
{
    if (!text.contains(kNMD) && !text.contains(kDTO))
        return text;
    QString pred, za;
    dialogs::SplitAtText(text, kNMD, pred, za);
    QString predDTO;
    dialogs::SplitAtText(pred, kDTO, predDTO, za);
    return predDTO;
}

} // namespace

framework::TStringList* TPorost::PorText()
{
    if (!porText_)
        porText_.reset(new framework::TStringList());
    return porText_.get();
}

void InstallTexts()
{
    InstallReader<TPorost>("POR_TEXT", [](TPorost& e) { return e.PorText(); });
    // value(0) gives an empty string when the stand has no lines, where an index would be out of
    // range.
    InstallReader<TPorost>("POR_TEXT_1Radek", [](TPorost& e) { return e.PorText()->Lines.value(0); });
    for (const char* name : {"POR_TEXT_Vse", "POR_TEXT_Xml"}) {
        InstallReader<TPorost>(name, [](TPorost& e) { return Spojene(e.PorText()->Lines); });
        InstallWriter<TPorost, QString>(name, [](TPorost& e, const QString& text) {
            dialogs::SplitAtMarker(e.PorText()->Lines, text);
        });
    }
    InstallReader<TPorost>("POR_TEXT_Vse_BezZavin", [](TPorost& e) { return BezZavin(e.PorText()->Lines); });

    InstallReader<TPorostniSkupina>("JePritomenNMD_DTO", [](TPorostniSkupina& e) {
        return e.PSK_TEXT.contains(kNMD) || e.PSK_TEXT.contains(kDTO);
    });
    InstallReader<TPorostniSkupina>("Poznamka_Text", [](TPorostniSkupina& e) { return ProstaPoznamka(e.PSK_TEXT); });
    InstallReader<TPorostniSkupina>("NMD_Text", [](TPorostniSkupina& e) { return Poznamka(e.PSK_TEXT, kNMD, kDTO); });
    InstallReader<TPorostniSkupina>("DTO_Text", [](TPorostniSkupina& e) { return Poznamka(e.PSK_TEXT, kDTO, kNMD); });
}

} // namespace forest
