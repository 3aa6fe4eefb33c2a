/*
 * Makes the workbooks of a unit one after another from a fixed table that ties a report name to
 * its writer and its way of saving. SestavyDoExcelu clears the output of an earlier run, builds
 * one context shared by the writers and hands it to Udelej row by row. Udelej opens the template,
 * lets the writer fill the current workbook and saves it under its final name, so a writer must
 * never run before OtevriSablonu has succeeded. An error raised while writing ends as text in that
 * report's result, and the loop goes on.
 */
#include "unit/reports/sestavyexcel.h"

#include "forest/model/unittree.h"
#include "platform/office/workbook.h"
#include "unit/core/lesnicelek.h"
#include "unit/reports/sestava.h"

#include <QDir>

#include <functional>

namespace forest {

namespace {

// How a finished report is saved: A and B under its own name with their
// messages, C through the save of a result.
enum class TUlozeni { A, B, C };

// Jmeno serves three times: as the template's base name, as the name of the saved workbook and as
// the name in the result. Changing it therefore also changes which template is looked for.
struct TPopisSestavy {
    const char* Jmeno;
    TUlozeni Ulozeni;
    // Passed to OtevriSablonu as `bezSlovaKdyzChybi`. A missing template then leaves both Soubor
    // and Chyba empty, and SestavyDoExcelu drops such a result.
    bool JenSeSablonou;
    std::function<void(TKontextSestavy&)> Zapis;
};

// Built once, at the first call. The order of the rows is the order in which the reports are made
// and in which JmenaSestav lists them.
const std::vector<TPopisSestavy>& Sestavy()
{
    using U = TUlozeni;
    // The number is an offset from kProrezavky, so the six thinning sets must keep consecutive
    // positions: "Nad40Nal" with 5 reads the set kProrezavky + 5.
    const auto probirky = [](int typ) { return [typ](TKontextSestavy& k) { SestavaProbirky(k, kProrezavky + typ); }; };
    const auto duvody = [](int poradi) { return [poradi](TKontextSestavy& k) { SestavaDuvodyTezby(k, poradi); }; };
    const auto ukoly = [](int poradi) { return [poradi](TKontextSestavy& k) { SestavaUkoly(k, poradi); }; };
    static const std::vector<TPopisSestavy> sestavy{
        {"porPoKtg", U::A, false, SestavaPorPoKtg},
        {"SkOchrPrir", U::A, false, SestavaSkOchrPrir},
        {"OchrPrSum", U::A, false, SestavaOchrPrSum},
        {"SoubPoKtg", U::B, false, SestavaSoubPoKtg},
        {"EtKtgHS", U::B, false, SestavaEtKtgHS},
        {"HS_LT", U::B, false, SestavaHS_LT},
        {"OddOrgUr", U::B, false, SestavaOddOrgUr},
        {"Pror", U::B, false, probirky(0)},
        {"ProrNal", U::B, false, probirky(1)},
        {"Do40", U::B, false, probirky(2)},
        {"Do40Nal", U::B, false, probirky(3)},
        {"Nad40", U::B, false, probirky(4)},
        {"Nad40Nal", U::B, false, probirky(5)},
        {"VEL_TEZB", U::B, false, SestavaVEL_TEZB},
        {"DUV_TEZBVse", U::B, true, duvody(kDuvodyTezbyVsechny)},
        {"DUV_TEZBPod80", U::B, true, duvody(kDuvodyTezbyPod80let)},
        {"DUV_TEZB1ha", U::B, true, duvody(kDuvodyTezbyVetsi1Ha)},
        {"MytZakm6", U::B, false, SestavaMytZakm6},
        {"Hol_vxyz", U::B, false, SestavaHol_vxyz},
        {"ZpZZasob", U::B, false, SestavaZpZZasob},
        {"VicEtSt1", U::B, false, SestavaVicEtSt1},
        {"DrevHmot", U::B, false, SestavaDrevHmot},
        {"Prirusty", U::B, false, SestavaPrirusty},
        {"SKubTezDr", U::C, false, SestavaSKubTezDr},
        {"ukTV", U::C, false, ukoly(kUkolyTV)},
        {"ukolyTez", U::C, false, ukoly(kUkolyTezby)},
        {"ukTVdo40", U::C, false, ukoly(kUkolyTVDo40)},
        {"ukTVnad40", U::C, false, ukoly(kUkolyTVNad40)},
        {"ukPror", U::C, false, ukoly(kUkolyProrez)},
    };
    return sestavy;
}

// One report: template, scratch save, cells, final save. The failure of
// this report is answered; the caller goes on with the next.
TVysledekSestavy Udelej(const TPopisSestavy& p, TKontextSestavy& k, const QString& adresarSablon)
{
    TVysledekSestavy v{QString::fromLatin1(p.Jmeno), {}, {}};
    if (!OtevriSablonu(k.Excel, adresarSablon, v.Jmeno, k.AdresarDat, v, false, p.JenSeSablonou))
        return v;
    const QString cil = TExcelVystup::CestaVypoctu(k.AdresarDat, v.Jmeno);
    // Soubor is set only at the very end of this function, after a save that went through. A
    // writer that throws or a save that fails skips that step, so a result never carries a file
    // name together with an error.
    ZapisBezpecne(v, [&] {
        p.Zapis(k);
        // This save answers false and has already shown its own message through Hlaseni, so only
        // the result is filled in here. The save used for A and B throws instead, and its message
        // has to be shown by the catch below.
        if (p.Ulozeni == TUlozeni::C) {
            if (!k.Excel.ulozVypocetVExcelu(k.AdresarDat, v.Jmeno)) {
                v.Chyba = QStringLiteral("Nepodařilo se uložení do souboru ") + cil;
                return;
            }
        } else {
            try {
                // Caught here rather than in ZapisBezpecne, so that a failed save gets the message
                // with the target path and not the general one about a report that was not made.
                // Other exceptions still pass on to ZapisBezpecne.
                k.Excel.ulozVExcelu(cil);
            } catch (const EChybaSestavy&) {
                v.Chyba = (p.Ulozeni == TUlozeni::A ? QStringLiteral("Nepodařilo se uložení do souboru ** ")
                                                    : QStringLiteral("Nepodařilo se uložení do souboru ")) +
                          cil;
                k.Excel.Hlaseni(v.Chyba);
                return;
            }
        }
        v.Soubor = cil;
    });
    return v;
}

} // namespace

bool OtevriSablonu(TExcelVystup& excel, const QString& adresarSablon, const QString& sablona, const QString& adresarDat,
                   TVysledekSestavy& v, bool dalsi, bool bezSlovaKdyzChybi)
{
    const QString cesta = NajdiSablonu(adresarSablon, sablona);
    if (cesta.isEmpty()) {
        if (!bezSlovaKdyzChybi)
            v.Chyba = QStringLiteral("Chybí šablona %1.").arg(QDir(adresarSablon).filePath(sablona + QStringLiteral(".xltx")));
        return false;
    }
    if (dalsi)
        excel.otevriDalsiVExcelu(cesta);
    else
        excel.otevriVExcelu(cesta, true);
    // Opening a file that is no workbook does not throw; it leaves no current workbook. Without
    // this check the writer would fail later at its first cell, with a less telling message.
    if (!excel.AktualniSesit()) {
        v.Chyba = QStringLiteral("Šablonu %1 se nepodařilo otevřít.").arg(cesta);
        return false;
    }
    excel.ulozVypocetVExcelu(adresarDat, QStringLiteral("zzz"));
    return true;
}

void ZacniVystup(TLesniCelek& celek, TExcelVystup& excel)
{
    if (excel.excelJePripojen())
        excel.zavriVExceluVse();
    // A Paradox set is bound again so that the header is current.
    const QString jak = celek.JakBylNacten();
    if (jak == QLatin1String("Zevlo97-Paradox") || jak == QLatin1String("Zevlo98-Paradox")) {
        QStringList zpravy;
        celek.ZacniProchazeni(zpravy);
    }
}

void ZapisBezpecne(TVysledekSestavy& v, const std::function<void()>& zapis)
{
    // The report's own error carries its text in Zprava(), while what() of a standard exception is
    // read as UTF-8. Soubor is left as it is, and an exception of neither kind goes through to the
    // caller.
    try {
        zapis();
    } catch (const EChybaSestavy& e) {
        v.Chyba = QStringLiteral("Sestava %1 nebyla vytvořena: %2").arg(v.Jmeno, e.Zprava());
    } catch (const std::exception& e) {
        v.Chyba = QStringLiteral("Sestava %1 nebyla vytvořena: %2").arg(v.Jmeno, QString::fromUtf8(e.what()));
    }
}

QStringList JmenaSestav()
{
    QStringList jmena;
    for (const TPopisSestavy& p : Sestavy())
        jmena << QString::fromLatin1(p.Jmeno);
    return jmena;
}

std::vector<TVysledekSestavy> SestavyDoExcelu(TLesniCelek& celek, TSestavyCelku& sestavy, TExcelVystup& excel,
                                              const QString& adresarSablon)
{
    ZacniVystup(celek, excel);
    // LHC() is read only after ZacniVystup, because that call may bind the unit again. The
    // progress function of the sets has precedence, and the one of the unit stands in when they
    // have none.
    TKontextSestavy k{excel, sestavy, celek.LHC(), celek.ZdrojNazev(), sestavy.Prubeh ? sestavy.Prubeh : celek.RadkaPrubehu};
    std::vector<TVysledekSestavy> vysledky;
    for (const TPopisSestavy& p : Sestavy()) {
        TVysledekSestavy v = Udelej(p, k, adresarSablon);
        // Both texts are empty only for a report left out for want of its optional template, so
        // the list may be shorter than JmenaSestav.
        if (!v.Soubor.isEmpty() || !v.Chyba.isEmpty())
            vysledky.push_back(v);
    }
    return vysledky;
}

void TKontextSestavy::Text(int radek, int sloupec, const QString& text)
{
    Excel.zapisVExceluTextOdJmena(QStringLiteral("Zacatek"), radek, sloupec, text);
}

// A template without the name "Zacatek" makes the write throw EChybaSestavy, which ZapisBezpecne
// turns into the error of this report.
void TKontextSestavy::Cislo(int radek, int sloupec, double hodnota)
{
    Excel.zapisVExceluCisloOdJmena(QStringLiteral("Zacatek"), radek, sloupec, hodnota);
}

// Handed over as decimal digits, so the value is not converted to double as it would be through
// Cislo.
void TKontextSestavy::CeleCislo(int radek, int sloupec, qint64 hodnota) { Text(radek, sloupec, QString::number(hodnota)); }

void TKontextSestavy::VlozRadek() { Excel.vlozVExceluRadekUJmena(QStringLiteral("konec")); }

// With "Zacatek" in B6, row 3 is sheet row 9 and the line runs from A9 to N9.
void TKontextSestavy::TlustaCara(int radek) { Excel.podtrhniVExceluOdJmena(QStringLiteral("Zacatek"), radek, -1, 4, 14); }

void TKontextSestavy::VyplnHlavicku() { Excel.vyplnVExceluJmena(Lhc, nullptr); }

QString TKontextSestavy::Hlavicka(const char* vlastnost) const
{
    return Lhc ? Lhc->GetPropertyAsString(QString::fromLatin1(vlastnost)) : QString();
}

void TKontextSestavy::Ukaz(const QString& text) const
{
    if (Prubeh)
        Prubeh(text);
}

} // namespace forest
