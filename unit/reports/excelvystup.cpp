/*
 * Writes reports into workbooks loaded from templates. Opening a template makes it the current
 * workbook; the writing methods then address its sheet by row and column or by a defined name, and
 * saving puts it under a path of its own. Rows inserted at a name are not put into the sheet at
 * once but gathered in odlozene_, and inserted together before anything reaches the rows they
 * would move. Sheet access therefore goes through List and PoziceJmena, which decide when that has
 * to happen. A template that cannot be loaded is reported through Hlaseni, while a missing sheet
 * or name throws EChybaSestavy.
 */
#include "unit/reports/excelvystup.h"

#include "forest/reports/uznane.h"
#include "forest/row/lhcprezcele.h"
#include "platform/fs/paths.h"
#include "platform/office/officeerror.h"
#include "platform/office/workbook.h"
#include "platform/ui/interaction.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace forest {

using platform::office::TRange;

// Held through a pointer in sesity_, so aktualni_ stays valid when more workbooks are opened.
// Sablona is the template's path, kept for the error messages.
struct TExcelVystup::TSesit {
    QString Sablona;
    platform::office::TWorkbook Kniha;
};

namespace {
const QString kList = QStringLiteral("List1");
constexpr int kSloupcuRadku = 40;
} // namespace

QString NajdiSablonu(const QString& adresar, const QString& jmeno)
{
    const QString cesta = platform::ResolveInDir(adresar, jmeno + QStringLiteral(".xltx"));
    return QFileInfo(cesta).isFile() ? cesta : QString();
}

QString VychoziAdresarSablon() { return QDir(platform::ProgramDir()).filePath(QStringLiteral("sablony")); }

TExcelVystup::TExcelVystup() : Hlaseni([](const QString& z) { platform::Ui().Inform(z); }) {}
TExcelVystup::~TExcelVystup() = default;

// With an empty Hlaseni the message is dropped silently.
void TExcelVystup::Ohlas(const QString& zprava) const
{
    if (Hlaseni)
        Hlaseni(zprava);
}

// Tells whether any workbook is held, not whether one is current: after a failed opening the
// earlier workbooks remain while aktualni_ is null.
bool TExcelVystup::excelJePripojen() const { return !sesity_.empty(); }

// Waiting rows are discarded, not inserted, because the workbooks go without being saved.
// aktualni_ points into sesity_ and must be cleared with it.
void TExcelVystup::zavriVExceluVse()
{
    odlozene_ = {};
    sesity_.clear();
    aktualni_ = nullptr;
}

// Earlier workbooks stay open, and the second argument has no effect.
void TExcelVystup::otevriVExcelu(const QString& cesta, bool) { otevriDalsiVExcelu(cesta); }

void TExcelVystup::otevriDalsiVExcelu(const QString& cesta)
{
    // odlozene_ belongs to the current workbook; left waiting, its rows would later be inserted
    // into the newly opened one.
    if (aktualni_)
        VlozOdlozene();
    // Cleared before loading, so after a failure nothing is written into the previous workbook by
    // mistake.
    aktualni_ = nullptr;
    try {
        auto sesit = std::make_unique<TSesit>(TSesit{cesta, platform::office::TWorkbook::Load(cesta)});
        aktualni_ = sesit.get();
        sesity_.push_back(std::move(sesit));
    } catch (const std::exception& e) {
        Ohlas(QString::fromUtf8(e.what()));
    }
}

// For a caller that works on the workbook directly: the waiting rows are inserted first, so it
// sees the final row positions. Null when no workbook is current.
platform::office::TWorkbook* TExcelVystup::AktualniSesit()
{
    if (!aktualni_)
        return nullptr;
    VlozOdlozene();
    return &aktualni_->Kniha;
}

void TExcelVystup::VlozOdlozene()
{
    if (odlozene_.Pocet == 0)
        return;
    const TOdlozeneRadky radky = odlozene_;
    // Reset before the insertion, so that a throw from it cannot make a later call insert the same
    // rows again.
    odlozene_ = {};
    ListSesitu().InsertRows(radky.Radek, radky.Pocet);
}

platform::office::TWorksheet& TExcelVystup::ListSesitu()
{
    if (!aktualni_)
        throw EChybaSestavy(QStringLiteral("Sestava nemá otevřený sešit."));
    platform::office::TWorksheet* list = aktualni_->Kniha.SheetByName(kList);
    if (!list)
        throw EChybaSestavy(QStringLiteral("Šablona %1 nemá list \"%2\".").arg(aktualni_->Sablona, kList));
    return *list;
}

// Rows above the waiting insertion do not move, so they can be written without carrying it out.
// With three rows waiting at row 20, a write to row 12 leaves them waiting, while a write to row
// 20 or below inserts them first. A row of 0 or less always inserts them.
platform::office::TWorksheet& TExcelVystup::List(int radek)
{
    platform::office::TWorksheet& list = ListSesitu();
    if (odlozene_.Pocet > 0 && (radek <= 0 || radek >= odlozene_.Radek))
        VlozOdlozene();
    return list;
}

std::pair<int, int> TExcelVystup::PoziceJmena(const QString& jmeno)
{
    auto pozice = aktualni_ ? aktualni_->Kniha.NamePosition(jmeno) : std::nullopt;
    // A name at or below rows still to be inserted moves with them.
    if (pozice && odlozene_.Pocet > 0 && pozice->second.Row >= odlozene_.Radek) {
        VlozOdlozene();
        pozice = aktualni_->Kniha.NamePosition(jmeno);
    }
    // Called only for its checks: it throws when no workbook is current, so aktualni_ can be used
    // in the message below.
    ListSesitu();
    if (!pozice)
        throw EChybaSestavy(QStringLiteral("Šablona %1 nemá pojmenovanou buňku \"%2\".").arg(aktualni_->Sablona, jmeno));
    return {pozice->second.Row, pozice->second.Column};
}

// For the directory "data" and the name "X" the path is data/vypocty/X.xlsx.
QString TExcelVystup::CestaVypoctu(const QString& adresarDat, const QString& jmeno)
{
    return QDir(QDir(adresarDat).filePath(QStringLiteral("vypocty"))).filePath(jmeno + QStringLiteral(".xlsx"));
}

void TExcelVystup::ulozVExcelu(const QString& cesta)
{
    if (!aktualni_)
        throw EChybaSestavy(QStringLiteral("Nepodařilo se uložení do souboru ") + cesta);
    // Rows still waiting would otherwise be missing from the saved file.
    VlozOdlozene();
    try {
        if (!QDir().mkpath(QFileInfo(cesta).absolutePath()))
            throw EChybaSestavy(QStringLiteral("Nepodařilo se uložení do souboru ") + cesta);
        aktualni_->Kniha.Save(cesta);
    } catch (const platform::office::TOfficeError& e) {
        throw EChybaSestavy(QStringLiteral("Nepodařilo se uložení do souboru ") + cesta);
    }
}

// The variant for callers that carry on after a failed save: the failure is reported and returned
// as false instead of thrown.
bool TExcelVystup::ulozVypocetVExcelu(const QString& adresarDat, const QString& jmeno)
{
    const QString cesta = CestaVypoctu(adresarDat, jmeno);
    try {
        ulozVExcelu(cesta);
        return true;
    } catch (const EChybaSestavy&) {
        Ohlas(QStringLiteral("Nepodařilo se uložení do souboru ") + cesta);
        return false;
    }
}

void TExcelVystup::zapisVExceluText(int radek, int sloupec, const QString& text) { List(radek).SetText(radek, sloupec, text); }

void TExcelVystup::zapisVExceluCislo(int radek, int sloupec, bool vynechatMale, double hodnota)
{
    // A skipped value leaves the cell as the template has it: 0.000009 is not written, 0.00001 is.
    if (vynechatMale && std::fabs(hodnota) < 1e-5)
        return;
    List(radek).SetNumber(radek, sloupec, hodnota);
}

void TExcelVystup::zapisVExceluVzorec(int radek, int sloupec, const QString& r1c1)
{
    List(radek).SetFormulaR1C1(radek, sloupec, r1c1);
}

void TExcelVystup::zapisVExceluVzorecCislo(int radek, int sloupec, double hodnota) { List(radek).SetNumber(radek, sloupec, hodnota); }

void TExcelVystup::zapisVExceluTextOdJmena(const QString& jmeno, int dRadek, int dSloupec, const QString& text)
{
    const auto [r, c] = PoziceJmena(jmeno);
    // List gets the target row, not the row of the name, since the offset may reach the waiting
    // rows: with the name in row 10, rows waiting at 12 and dRadek 2, they are inserted before the
    // write.
    List(r + dRadek).SetText(r + dRadek, c + dSloupec, text);
}

void TExcelVystup::zapisVExceluCisloOdJmena(const QString& jmeno, int dRadek, int dSloupec, double hodnota)
{
    const auto [r, c] = PoziceJmena(jmeno);
    List(r + dRadek).SetNumber(r + dRadek, c + dSloupec, hodnota);
}

void TExcelVystup::zapisVExceluTextDoJmena(const QString& jmeno, const QString& text)
{
    zapisVExceluTextOdJmena(jmeno, 0, 0, text);
}

// Repeated insertions at one name only raise the count, since the name keeps its row in the sheet
// until they are carried out. Three calls for a name in row 20 leave three rows waiting at 20;
// inserting them moves the name to row 23.
void TExcelVystup::vlozVExceluRadekUJmena(const QString& jmeno)
{
    const auto pozice = aktualni_ ? aktualni_->Kniha.NamePosition(jmeno) : std::nullopt;
    if (pozice && odlozene_.Pocet > 0 && pozice->second.Row == odlozene_.Radek) {
        ++odlozene_.Pocet;
        return;
    }
    // Reached for the first row or for a different name. The position is settled before the other
    // rows are inserted: a name at or below them has made PoziceJmena insert them already, and one
    // above them does not move.
    const int radek = PoziceJmena(jmeno).first;
    VlozOdlozene();
    odlozene_ = {radek, 1};
}

void TExcelVystup::smazVExceluRadekUJmena(const QString& jmeno)
{
    const int r = PoziceJmena(jmeno).first;
    List().DeleteRows(r, r);
}

// Underlines pocet cells starting at sloupec: column 3 with a count of 4 covers columns 3 to 6. A
// count of zero or less draws nothing.
void TExcelVystup::Podtrhni(int radek, int sloupec, int vaha, int pocet, bool teckovane)
{
    if (pocet <= 0)
        return;
    List(radek).SetBorder(TRange{radek, sloupec, radek, sloupec + pocet - 1}, platform::office::TEdge::Bottom,
                     teckovane ? platform::office::TLineStyle::Dotted : platform::office::TLineStyle::Continuous, vaha);
}

void TExcelVystup::podtrhniVExceluOdJmena(const QString& jmeno, int dRadek, int dSloupec, int vaha, int pocet)
{
    const auto [r, c] = PoziceJmena(jmeno);
    Podtrhni(r + dRadek, c + dSloupec, vaha, pocet, false);
}

void TExcelVystup::podtrhniVExcelu(int radek, int sloupec, int vaha, int pocet) { Podtrhni(radek, sloupec, vaha, pocet, false); }

void TExcelVystup::podtrhniVExceluTeckovane(int radek, int sloupec, int vaha, int pocet)
{
    Podtrhni(radek, sloupec, vaha, pocet, true);
}

// The first argument is ignored. Each colour part is cut to one byte and written as two
// hexadecimal digits after the alpha FF, so 255, 128, 0 gives "FFFF8000".
void TExcelVystup::vybarviVExceluBunku(int, int radek, int sloupec, int cervena, int zelena, int modra)
{
    const QString argb = QStringLiteral("FF%1%2%3")
                             .arg(cervena & 0xFF, 2, 16, QLatin1Char('0'))
                             .arg(zelena & 0xFF, 2, 16, QLatin1Char('0'))
                             .arg(modra & 0xFF, 2, 16, QLatin1Char('0'))
                             .toUpper();
    List().SetFill(TRange{radek, sloupec, radek, sloupec}, argb);
}

void TExcelVystup::nastavVExceluPismo(int radek, int sloupec, int zacatek, int delka, const QString& pismo, double velikost,
                                      const QString& styl)
{
    platform::office::TFontSpec font;
    font.Name = pismo;
    font.Size = velikost;
    platform::office::ApplyFontStyleName(font, styl);
    platform::office::TWorksheet& list = List();
    // Characters past the text's end are none; an empty cell has none.
    const int znaku = list.Text(radek, sloupec).size();
    // Positions count from 1. For a text of 10 characters, start 8 and length 5 end at 10 instead
    // of 12, so three characters get the font.
    const int konec = std::min(zacatek + delka - 1, znaku);
    if (konec >= zacatek)
        list.SetCharactersFont(radek, sloupec, zacatek, konec - zacatek + 1, font);
}

void TExcelVystup::smazVExceluRadky(int od, int po, int& pocitadlo)
{
    // The caller's row counter follows the deletion: removing rows 5 to 7 lowers it by 3.
    pocitadlo -= po - od + 1;
    List().DeleteRows(od, po);
}

void TExcelVystup::smazVExceluOblast(int radek1, int sloupec1, int radek2, int sloupec2)
{
    List().DeleteRange(TRange{radek1, sloupec1, radek2, sloupec2});
}

void TExcelVystup::slucVExceluBunky(int radek1, int sloupec1, int radek2, int sloupec2)
{
    List().Merge(TRange{radek1, sloupec1, radek2, sloupec2});
}

void TExcelVystup::kopirujVExceluZem(int zRadek1, int zSloupec1, int zRadek2, int zSloupec2, int cRadek, int cSloupec)
{
    platform::office::TWorksheet& list = List();
    list.CopyRange(TRange{zRadek1, zSloupec1, zRadek2, zSloupec2}, list, cRadek, cSloupec);
}

// Copies columns 1 to 40 only; cells further to the right are not carried over.
void TExcelVystup::kopirujVExceluRadek(int zdroj, int cil) { kopirujVExceluZem(zdroj, 1, zdroj, kSloupcuRadku, cil, 1); }

double TExcelVystup::vyskaVExceluRadku(int od, int po)
{
    platform::office::TWorksheet& list = List();
    double vyska = 0;
    for (int r = od; r <= po; ++r)
        vyska += list.RowHeight(r);
    return vyska;
}

// The height is added even when kopirovat is false, so a caller can measure the rows without
// changing the sheet.
void TExcelVystup::kopirujVExceluRadky(int od, int po, int cil, bool kopirovat, double& vyska)
{
    vyska += vyskaVExceluRadku(od, po);
    if (kopirovat) {
        platform::office::TWorksheet& list = List();
        list.CopyRows(od, po, list, cil);
    }
}

void TExcelVystup::kopirujVExceluOblast(int radek1, int sloupec1, int radek2, int sloupec2, int cRadek, int cSloupec,
                                        bool kopirovat, double& vyska)
{
    // Counts the full height of the rows, even though only some of their columns are copied.
    vyska += vyskaVExceluRadku(radek1, radek2);
    if (kopirovat)
        kopirujVExceluZem(radek1, sloupec1, radek2, sloupec2, cRadek, cSloupec);
}

void TExcelVystup::nastavVExceluVyskuRadku(int radek, bool nastavit, double& vyska, double nova, double standardni)
{
    if (nastavit)
        List().SetRowHeight(radek, nova);
    // Adds just the difference, for a sum that already contains the standard height: 30 against a
    // standard 12.75 adds 17.25. This happens even when the row itself is not changed.
    vyska += nova - standardni;
}

void TExcelVystup::vlozVExceluKonecStranky(int radek, int) { List().AddPageBreak(radek); }

void TExcelVystup::vyplnVExceluJmena(TLHC* lhc, TUznanePorostyMN* uznane)
{
    if (!aktualni_)
        throw EChybaSestavy(QStringLiteral("Sestava nemá otevřený sešit."));
    VlozOdlozene();
    framework::TOwned<TLHCPrezCele> radek(new TLHCPrezCele);
    radek->LHC = lhc;
    radek->SeznamUznDr = uznane;
    const std::vector<platform::office::TDefinedName> jmena = aktualni_->Kniha.Names();
    for (const platform::office::TDefinedName& n : jmena) {
        // The part before the first "__" names the property, so "Plocha__2" is looked up as
        // "Plocha" and several cells can show one value. Names that match no property are left
        // alone.
        const QString sloupec = n.Name.contains(QStringLiteral("__")) ? n.Name.section(QStringLiteral("__"), 0, 0) : n.Name;
        if (!radek->ClassInfo().FindPropInfo(sloupec))
            continue;
        // A name without a cell position is passed over, because writing to it would throw and end
        // the filling.
        if (aktualni_->Kniha.NamePosition(n.Name))
            zapisVExceluTextDoJmena(n.Name, radek->GetPropertyAsString(sloupec));
    }
}

} // namespace forest
