/*
 * Walks the compartments of a unit to fill one set of recognised stands, narrows that set in
 * place, and prints what is left into one workbook for each entry of a static form table. The set
 * lives in TSestavyCelku and is the state the steps share, so collecting comes first, then the
 * limits by region and species, then printing. A limit removes items for good: a wider one applied
 * later does not bring them back.
 */
#include "unit/reports/uznaneexcel.h"

#include "forest/model/sets.h"
#include "forest/model/unittree.h"
#include "forest/reports/uznane.h"
#include "unit/core/lesnicelek.h"
#include "unit/reports/sestava.h"


namespace forest {

namespace {

// One workbook: its name, its row-end marker and the item's value at each
// column offset (empty: nothing written).
struct TFormular {
    const char* Jmeno;
    const char* Konec;
    // The index is the column offset, so an empty entry also holds a place: in posudek the third
    // entry is null and poradoveCisloPorostu lands at offset 3.
    std::vector<const char*> Sloupce;
};

const std::vector<TFormular>& Formulare()
{
    static const std::vector<TFormular> formulare{
        {"posudek", "konec",
         {"Drevina", "StareOznaceniPorSkupiny", nullptr, "poradoveCisloPorostu", "NoveOznaceniPorSkupiny", "oblastProvenience",
          "vyskovePasmo", "PopisBonVekZakmZast", "PlochaSkupiny", "PlochaDreviny", "FenotypTrida", "PuvodPorostu", "OchranLhuta",
          "NavrhOmezMytTez", "Poznamka"}},
        {"uznani_identif", "Konec",
         {"oblastProvenience", "vyskovePasmo", "PuvodPorostu", "vek", nullptr, "NoveOznaceniPorSkupiny", "PlochaSkupiny",
          "PlochaDreviny", "FenotypTrida"}},
        {"uznani_selekt", "Konec",
         {"EvidCisloUznaneJednotky", "poradoveCisloPorostu", "NoveOznaceniPorSkupiny", "oblastProvenience", "vyskovePasmo",
          "PopisBonVekZakmZast", "PlochaSkupiny", "PlochaDreviny", "FenotypTrida", "PuvodPorostu", "OchranLhuta",
          "NavrhOmezMytTez", "Poznamka"}},
        {"posudek_lomdar", "konec",
         {"Drevina", "StareOznaceniPorSkupiny", nullptr, "poradoveCisloPorostu", "NoveOznaceniPorSkupiny", "oblastProvenience",
          "vyskovePasmo", "bonita", "vek", "Zakm", "PopisZast", "PlochaSkupiny", "PlochaDreviny", "FenotypTrida", "PuvodPorostu",
          "OchranLhuta", "NavrhOmezMytTez", "Poznamka"}},
    };
    return formulare;
}

// Areas in fixed notation with 2 decimals, the rest as their text.
QString Hodnota(TUznanePorosty& r, const char* vlastnost)
{
    const QString jmeno = QString::fromLatin1(vlastnost);
    // The prefix alone selects the number format, so a further column whose name begins this way
    // is read as a number too; 1.5 is written as 1.50.
    if (jmeno.startsWith(QLatin1String("Plocha")))
        return QString::number(Cislo(r, vlastnost), 'f', 2);
    return r.GetPropertyAsString(jmeno);
}

QString Upraveny(const QString& text) { return QString(text).remove(QLatin1Char(' ')).toUpper(); }

void Odeber(TSestavaMN& s, const std::function<bool(TUznanePorosty&)>& odebrat)
{
    // Runs backwards, so that freeing an element does not shift those still to be visited.
    for (int i = s.GetCount() - 1; i >= 0; --i)
        if (auto* r = dynamic_cast<TUznanePorosty*>(s.GetElement(i)); r && odebrat(*r))
            s.FreeElement(r);
}

} // namespace

bool SestavUznanePorosty(TLesniCelek& celek, TSestavyCelku& sestavy, bool tiskAB, QStringList& zpravy)
{
    const QString jak = celek.JakBylNacten();
    if (jak != QLatin1String("Zevlo97-Paradox") && jak != QLatin1String("Zevlo98-Paradox"))
        return false;
    sestavy.UznanePorosty().ProvadetVypocet = true;
    // The pointer only steers the loop; the call takes the current compartment from the unit
    // itself.
    for (TOddeleni* odd = celek.ZacniProchazeni(zpravy); odd; odd = celek.NactiDalsiOddeleni(zpravy))
        sestavy.ZpracujOddeleniDoUznanychPorostu(tiskAB);
    if (TLHC* lhc = celek.LHC())
        lhc->GetOddeleniMN()->Vyprazdni();
    return true;
}

void OmezUznanePorostyNaKraj(TSestavyCelku& sestavy, qint32 kraj)
{
    TUznanePorostyMN& s = sestavy.UznanePorosty();
    // Stored for 0 as well, because printing writes it to the name "kraj".
    s.Kraj = kraj;
    if (kraj != 0)
        Odeber(s, [kraj](TUznanePorosty& r) { return r.Kraj != kraj; });
}

void OmezUznanePorostyNaDrevinu(TSestavyCelku& sestavy, const QString& filtr)
{
    // Normalised before the tests, so " * " keeps everything too, and "s m" finds SM.
    const QString f = Upraveny(filtr);
    if (f.isEmpty() || f == QLatin1String("*"))
        return;
    Odeber(sestavy.UznanePorosty(), [&f](TUznanePorosty& r) { return Upraveny(r.Drevina) != f; });
}

std::vector<TVysledekSestavy> TiskUznanychPorostu(TLesniCelek& celek, TSestavyCelku& sestavy, TExcelVystup& excel,
                                                  const QString& adresarSablon)
{
    ZacniVystup(celek, excel);
    TUznanePorostyMN& s = sestavy.UznanePorosty();
    const QString data = celek.ZdrojNazev();
    std::vector<TVysledekSestavy> vysledky;
    for (const TFormular& f : Formulare()) {
        TVysledekSestavy v{QString::fromLatin1(f.Jmeno), {}, {}};
        // A template that does not open skips the writing, yet its outcome is still added below,
        // so the result has one entry per form in table order.
        if (OtevriSablonu(excel, adresarSablon, v.Jmeno, data, v, true))
            ZapisBezpecne(v, [&] {
                const std::vector<TUznanePorosty*> radky = Radky<TUznanePorosty>(s);
                for (size_t i = 0; i < radky.size(); ++i) {
                    // A row is inserted at the end marker before the item is written. Rows count
                    // from 1 below "Zacatek": the first item goes to row offset 1, the second to
                    // 2.
                    excel.vlozVExceluRadekUJmena(QString::fromLatin1(f.Konec));
                    for (size_t sloupec = 0; sloupec < f.Sloupce.size(); ++sloupec)
                        if (f.Sloupce[sloupec])
                            excel.zapisVExceluTextOdJmena(QStringLiteral("Zacatek"), int(i) + 1, int(sloupec),
                                                          Hodnota(*radky[i], f.Sloupce[sloupec]));
                }
                excel.vyplnVExceluJmena(celek.LHC(), &s);
                excel.zapisVExceluTextDoJmena(QStringLiteral("kraj"), QString::number(s.Kraj));
                const QString cil = TExcelVystup::CestaVypoctu(data, v.Jmeno);
                excel.ulozVExcelu(cil);
                // Assigned after saving, so an exception earlier in the block skips it.
                v.Soubor = cil;
            });
        vysledky.push_back(v);
    }
    return vysledky;
}

} // namespace forest
