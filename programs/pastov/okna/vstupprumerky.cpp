/*
 * Brings stands from calipers into the program along two paths. A file with one stand goes through
 * an import window into the notebook, whose stand is replaced only after the user accepts. Files
 * with several stands, bulk loads and serial readings end in a list from which stands are stored
 * one at a time. The object registers itself on construction and takes the registration back on
 * destruction.
 */
#include "programs/pastov/okna/vstupprumerky.h"
#include "programs/pastov/okna/porosty.h"
#include "programs/pastov/okna/program.h"

#include "programs/pastov/prumerky/okna/mantserial.h"
#include "programs/pastov/prumerky/okna/pmant.h"
#include "programs/pastov/prumerky/okna/prumerka.h"
#include "programs/pastov/prumerky/okna/prumvad.h"
#include "programs/pastov/prumerky/vaduz.h"

#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"

#include <QDir>
#include <QFileInfo>

namespace pastov {

namespace {

using namespace pastov::prumerky;

TCilImportu Cil(TProgram& program)
{
    TCilImportu cil;
    // Both values are read from the notebook when the import starts, while the callback below
    // keeps a reference to program, which must outlive the import window.
    cil.Vrstva = {program.Zapisnik.SirkaTlSt(), program.Zapisnik.PrvniTlSt()};
    cil.UlozNovyPorost = [&program](const TManualy225& porost) { return program.Db.UlozNovyPorost(porost); };
    return cil;
}

void PamatujAdresar(TProgram& program, const QString& soubor)
{
    try {
        platform::IniFile(program.Ini()).WriteString(QStringLiteral("PrumerkaData"), QStringLiteral("Mantax"),
                                                    QFileInfo(soubor).absolutePath());
    } catch (const std::exception&) {
        // the next file question starts elsewhere
    }
}

// The stands of the import window's file (not marked duplicate), each
// stored through the import window as the user picks it in the storing
// list.
void UlozPorosty(TPrumerka& prumerka, QWidget* okno)
{
    QStringList nazvy;
    std::vector<int> indexy;
    const std::vector<TInfoData>& porosty = prumerka.Prevodnik().Porosty;
    for (size_t i = 0; i < porosty.size(); ++i) {
        if (porosty[i].Duplicitni)
            continue;
        nazvy << (porosty[i].Id1 + QLatin1Char(' ') + porosty[i].Id2 + QLatin1Char(' ') + porosty[i].Id3).simplified();
        // Skipped duplicates shift the list against the converter's numbering, so indexy leads
        // back: with stands 0, 1 and 2, of which 1 is a duplicate, list row 1 means stand 2.
        indexy.push_back(static_cast<int>(i));
    }
    TFSeznPor seznam(okno);
    seznam.Ukaz(nazvy, [&](int vybrany) {
        if (vybrany < 0 || vybrany >= static_cast<int>(indexy.size()))
            return false;
        const int index = indexy[static_cast<size_t>(vybrany)];
        const TInfoData& p = porosty[static_cast<size_t>(index)];
        prumerka.NastavPorost(index);
        prumerka.NaplnDreviny(prumerka.Prevodnik().Soubor.mid(p.Prvni, p.Posledni - p.Prvni + 1));
        return prumerka.exec() == QDialog::Accepted;
    });
}

bool Existuje(const QString& soubor)
{
    if (QFileInfo::exists(soubor))
        return true;
    platform::Ui().Error(QStringLiteral("Soubor\n%1\nnebyl nalezen !").arg(soubor));
    return false;
}

} // namespace

TVstupPrumerkyPastov::TVstupPrumerkyPastov(TProgram& program, QWidget* okno) : program_(program), okno_(okno)
{
    NastavVstupPrumerky(this);
}

TVstupPrumerkyPastov::~TVstupPrumerkyPastov()
{
    // Withdraws the pointer so that no dangling one stays registered.
    NastavVstupPrumerky(nullptr);
}

bool TVstupPrumerkyPastov::CtiSoubor(const QString& soubor, TStavZapisniku& zapisnik)
{
    if (!Existuje(soubor))
        return false;
    PamatujAdresar(program_, soubor);
    zapisnik.P.PrevzatoZPrumerky = false;
    zapisnik.JmenoSouboru = soubor;
    if (JeVaduz(soubor)) {
        TPrumvad vaduz(program_.Ini(), okno_);
        vaduz.AfterCreate();
        // Accepting is not enough, the window also has to report the stand as taken over; any
        // other outcome leaves the notebook's stand as it was.
        if (!vaduz.NastavSoubor(soubor, {zapisnik.SirkaTlSt(), zapisnik.PrvniTlSt()}) || vaduz.exec() != QDialog::Accepted
            || !vaduz.PrevzatoZPrumerky)
            return false;
        zapisnik.Porost = vaduz.Porost();
    } else {
        TPrumerka prumerka(program_.Ini(), Cil(program_), okno_);
        prumerka.AfterCreate();
        if (!prumerka.NactiSouborPrumerky(soubor) || prumerka.Prevodnik().Porosty.empty()) {
            platform::Ui().Error(QStringLiteral("Neznámá struktura datového souboru !"));
            return false;
        }
        if (!prumerka.JedenPorost()) {
            UlozPorosty(prumerka, okno_);
            return false; // the notebook keeps its own stand
        }
        if (prumerka.exec() != QDialog::Accepted || !prumerka.PrevzatoZPrumerky)
            return false;
        zapisnik.Porost = prumerka.Porost();
    }
    zapisnik.ZobrazPorost();
    zapisnik.P.PrevzatoZPrumerky = false;
    zapisnik.P.VyplnenyCetn = true;
    zapisnik.P.PoStartu = false;
    // The new data do not belong to the database record held before, so its stored mark and its
    // key are dropped; otherwise the old key would stay beside the new stand.
    zapisnik.Drzeni.Ulozeno = false;
    zapisnik.Drzeni.KlicZazn = 0;
    return true;
}

bool TVstupPrumerkyPastov::CtiHromadne(const QString& soubor)
{
    if (!Existuje(soubor))
        return false;
    PamatujAdresar(program_, soubor);
    TPrumerka prumerka(program_.Ini(), Cil(program_), okno_);
    prumerka.AfterCreate();
    if (!NactiRadky(soubor, prumerka.Prevodnik().Soubor)) {
        platform::Ui().Error(QStringLiteral("Soubor %1 nelze přečíst.").arg(soubor));
        return false;
    }
    // The lines were put straight into the converter, so they have to be turned into stands here
    // before Porosty can be tested.
    prumerka.Prevodnik().PrevedPorosty();
    if (prumerka.Prevodnik().Porosty.empty()) {
        platform::Ui().Error(QStringLiteral("Neznámá struktura datového souboru !"));
        return false;
    }
    UlozPorosty(prumerka, okno_);
    // Means that the list was offered, whether or not anything was stored.
    return true;
}

bool TVstupPrumerkyPastov::CtiSeriovyPort()
{
    TPrumerka prumerka(program_.Ini(), Cil(program_), okno_);
    prumerka.AfterCreate();
    TFMantSerial ctecka(program_.Adresar, okno_);
    if (!prumerka.CteniZPortu(ctecka))
        return false;
    // Even a single stand goes to the storing list here, as this call is given no notebook to
    // fill.
    UlozPorosty(prumerka, okno_);
    return true;
}

void TVstupPrumerkyPastov::UkazPrevodnik()
{
    // cancelling the file question loads the sample caliper file beside the program
    TFPMant okno(prevodnik_, QDir(program_.Adresar).filePath(QStringLiteral("prumerka.txt")), okno_);
    okno.exec();
}

} // namespace pastov
