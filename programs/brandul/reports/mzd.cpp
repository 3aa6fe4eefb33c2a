/*
 * Walks the storeys of a unit, sums their shares by management set weighted by regenerated area,
 * and stores one row per set in a Paradox table. The preview and the workbook read that table and
 * not the unit, so they show the last computation and need one to have been run. Sums are
 * collected in percent times hectares; once a set has averages, its sums are divided by 100. A set
 * without averages keeps empty fields from the result through the table to the workbook. The
 * registered commands at the end tie these steps to the main window.
 */
#include "programs/brandul/reports/mzd.h"

#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "forest/reports/sestavy.h"
#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "platform/text/rounding.h"
#include "platform/ui/interaction.h"
#include "programs/brandul/reports/formulare.h"
#include "programs/brandul/reports/okno.h"
#include "programs/brandul/shell/commands.h"
#include "programs/brandul/shell/f_vybhkpt.h"
#include "programs/brandul/shell/outputs.h"
#include "unit/core/lesnicelek.h"
#include "unit/reports/excelvystup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <stdexcept>

namespace brandul::reports {

namespace {

using platform::db::TFieldType;
using platform::db::TTable;

const QString kTabulka = QStringLiteral("MZD_Proc.db");
// The order is the table's column order: Zapis and NactiTabulkuMZD address the fields by index 0
// to 6, so a change here has to be made in both. The first column is an integer, the others are
// floats.
const char* const kPoleMZD[] = {"HS", "SumPrcVyhl", "PloTezProc", "SumPrcLHP", "SumPlocha", "PrcVyhl", "PrcLHP"};

void Nastav(TTable& t, const QString& cesta)
{
    t.SetTableName(cesta);
    t.SetTableType(platform::db::TTableType::ttParadox);
}

void Zapis(TTable& t, const TRadekMZD& r)
{
    t.Append();
    t.Fields(0).SetAsInteger(r.HS);
    t.Fields(1).SetAsFloat(r.SumPrcVyhl);
    t.Fields(2).SetAsFloat(r.PloTezProc);
    t.Fields(3).SetAsFloat(r.SumPrcLHP);
    t.Fields(4).SetAsFloat(r.SumPlocha);
    // An absent average leaves its field null, which Hodnota turns back into an empty value, so
    // "no average" stays distinct from an average of 0.
    if (r.PrcVyhl)
        t.Fields(5).SetAsFloat(*r.PrcVyhl);
    if (r.PrcLHP)
        t.Fields(6).SetAsFloat(*r.PrcLHP);
    t.Post();
}

std::optional<double> Hodnota(TTable& t, int pole)
{
    return t.Fields(pole).IsNull() ? std::nullopt : std::optional<double>(t.Fields(pole).AsFloat());
}

} // namespace

// The felling percentage is truncated first, so 0.6 counts as 0 and falls through to the renewal
// felling. A felling of 0.25 ha in a group of 2 ha gives 12.5, rounded half to even to 12. A group
// without area gives 0 instead of a division by zero. Age 0 overrides whatever was found before.
qint32 VahaEtazeMZD(double procHS, double toP, double plochaSkupiny, qint32 vek)
{
    qint32 a = qint32(procHS);
    if (toP > 0.005 && a == 0)
        a = plochaSkupiny > 0 ? qint32(platform::RoundHalfEven(toP / plochaSkupiny * 100)) : 0;
    if (vek == 0)
        a = 100;
    return a;
}

// Two areas are in play: the group's Plocha only serves to derive the weight, while the storey's
// own ETAZ_PP is what gets weighted and summed.
void TPrumerMZD::PridejEtaz(forest::TEtaz& etaz, forest::TPorostniSkupina& skupina)
{
    using forest::sestavy::CeleCislo;
    using forest::sestavy::Cislo;
    Pridej(CeleCislo(etaz, "HS"), CeleCislo(etaz, "MZDDleHS"), CeleCislo(etaz, "MZDi"),
           VahaEtazeMZD(Cislo(etaz, "PROC_HS"), Cislo(etaz, "TO_P"), Cislo(skupina, "Plocha"), CeleCislo(etaz, "VEK")),
           Cislo(etaz, "ETAZ_PP"), forest::sestavy::Text(etaz, "CeleOznaceni"));
}

// Example for one set: shares 30 and 20 with weight 50 on 2 ha add 30, 20 and a weighted area of
// 1; shares 30 and 40 with weight 100 on 3 ha add 90, 120 and 3. The row then holds 120, 140, 4
// and a full area of 5. A storey of weight 0 still creates its row and adds to SumPlocha.
void TPrumerMZD::Pridej(qint32 hs, qint32 mzdDleHS, qint32 mzdi, qint32 vaha, double plocha, const QString& oznaceni)
{
    // The share is a whole number, so the limit 69.999 reports 69 and lets 70 pass. A storey of
    // weight 0 is not reported, as it does not affect the average.
    if (vaha > 0 && hs == 287 && mzdDleHS < 69.999 && hlaseni_)
        hlaseni_(oznaceni + QStringLiteral(" MZD=") + QString::number(mzdDleHS));
    const double w = vaha / 100.0;
    // Rows stay in the order in which their sets first appear, and the table keeps that order.
    auto it = std::find_if(radky_.begin(), radky_.end(), [hs](const TRadekMZD& r) { return r.HS == hs; });
    if (it == radky_.end()) {
        radky_.push_back(TRadekMZD{hs, 0, 0, 0, 0, std::nullopt, std::nullopt});
        // push_back may move the rows in memory, so the iterator is taken anew.
        it = radky_.end() - 1;
    }
    it->SumPrcVyhl += mzdDleHS * (w * plocha);
    it->SumPrcLHP += mzdi * (w * plocha);
    it->PloTezProc += w * plocha;
    it->SumPlocha += plocha;
}

void TPrumerMZD::PridejOddeleni(forest::TOddeleni& odd)
{
    forest::ProjdiEtaze(odd, [this](const forest::TPoziceEtaze& p) { PridejEtaz(p.Etaz, p.Psk); });
}

// Works on a copy, so the collected sums stay in percent times hectares and more storeys can still
// be added.
std::vector<TRadekMZD> TPrumerMZD::Vysledek() const
{
    std::vector<TRadekMZD> vysledek = radky_;
    for (TRadekMZD& r : vysledek)
        if (r.PloTezProc > 0.001) {
            // The averages must be taken before the sums are divided: 120/4 gives 30 and 140/4
            // gives 35, after which the sums become 1.2 and 1.4 ha. In the other order the
            // averages would come out a hundred times too small.
            r.PrcVyhl = r.SumPrcVyhl / r.PloTezProc;
            r.PrcLHP = r.SumPrcLHP / r.PloTezProc;
            r.SumPrcLHP /= 100;
            r.SumPrcVyhl /= 100;
        }
    return vysledek;
}

// The new table is built completely in a subdirectory of the target's directory, so a failure
// while writing leaves the old table as it was. Being in the same directory tree also lets the
// finished files be moved by a plain rename.
void UlozTabulkuMZD(const QString& cesta, const std::vector<TRadekMZD>& radky)
{
    const QFileInfo cil(cesta);
    const QString docasny = QDir(cil.absolutePath()).filePath(QStringLiteral("~MZD_Proc"));
    // Clears what an interrupted run may have left, since everything found in this directory is
    // moved beside the target later.
    QDir(docasny).removeRecursively();
    if (!QDir().mkpath(docasny))
        throw std::runtime_error(QStringLiteral("Adresář %1 nelze vytvořit.").arg(docasny).toStdString());
    {
        TTable t;
        Nastav(t, QDir(docasny).filePath(cil.fileName()));
        t.FieldDefs().Add(QString::fromLatin1(kPoleMZD[0]), TFieldType::ftInteger);
        for (int i = 1; i < 7; ++i)
            t.FieldDefs().Add(QString::fromLatin1(kPoleMZD[i]), TFieldType::ftFloat);
        t.CreateTable();
        t.Open();
        for (const TRadekMZD& r : radky)
            Zapis(t, r);
        t.Close();
    }
    // The old table with its companions gives way to the whole new one.
    const QString zaklad = cil.completeBaseName();
    // Files are matched by name without extension and regardless of case, so a companion file of
    // the old table cannot remain next to the new one.
    for (const QFileInfo& f : QDir(cil.absolutePath()).entryInfoList(QDir::Files))
        if (f.completeBaseName().compare(zaklad, Qt::CaseInsensitive) == 0)
            QFile::remove(f.absoluteFilePath());
    for (const QFileInfo& f : QDir(docasny).entryInfoList(QDir::Files))
        std::filesystem::rename(f.absoluteFilePath().toStdString(),
                                QDir(cil.absolutePath()).filePath(f.fileName()).toStdString());
    QDir(docasny).removeRecursively();
}

// The values follow the member order of TRadekMZD, which matches the column order. The sums come
// back as they were stored, already divided by 100 for sets with averages.
std::vector<TRadekMZD> NactiTabulkuMZD(const QString& cesta)
{
    TTable t;
    Nastav(t, cesta);
    t.Open();
    std::vector<TRadekMZD> radky;
    for (t.First(); !t.Eof(); t.Next())
        radky.push_back({qint32(t.Fields(0).AsInteger()), t.Fields(1).AsFloat(), t.Fields(2).AsFloat(), t.Fields(3).AsFloat(),
                         t.Fields(4).AsFloat(), Hodnota(t, 5), Hodnota(t, 6)});
    t.Close();
    return radky;
}

// Any other kind of unit is turned away before the walk starts, leaving an existing table
// untouched. This refusal adds nothing to zpravy; the caller words it. Messages about set 287 are
// shown during the walk, whereas those of the walk itself are gathered in zpravy.
bool VypoctiPrumerMZD(forest::TLesniCelek& celek, const QString& cesta, QStringList& zpravy)
{
    const QString jak = celek.JakBylNacten();
    if (jak != QLatin1String("Zevlo97-Paradox") && jak != QLatin1String("Zevlo98-Paradox"))
        return false;
    TPrumerMZD prumer([](const QString& z) { platform::Ui().Inform(z); });
    for (forest::TOddeleni* odd = celek.ZacniProchazeni(zpravy); odd; odd = celek.NactiDalsiOddeleni(zpravy))
        prumer.PridejOddeleni(*odd);
    if (forest::TLHC* lhc = celek.LHC())
        lhc->GetOddeleniMN()->Vyprazdni();
    UlozTabulkuMZD(cesta, prumer.Vysledek());
    return true;
}

TPrumeryMZD SesitMZD(forest::TLesniCelek& celek, const QString& sablona, const std::vector<TRadekMZD>& radky,
                     const QString& cil)
{
    forest::TExcelVystup excel;
    QString chyba;
    // The workbook object reports trouble through this callback, so the text is caught here to
    // become the exception's message if no workbook was opened.
    excel.Hlaseni = [&chyba](const QString& z) { chyba = z; };
    excel.otevriVExcelu(sablona, true);
    if (!excel.AktualniSesit())
        throw forest::EChybaSestavy(chyba);
    double a = 0, b = 0, p = 0;
    const QString zacatek = QStringLiteral("Zacatek");
    int i = 0;
    for (const TRadekMZD& r : radky) {
        ++i;
        // A row is inserted at "konec" before it is filled, so the sheet grows with the data.
        // Counting starts at 1, so the first set goes one row below the cell named "Zacatek".
        excel.vlozVExceluRadekUJmena(QStringLiteral("konec"));
        excel.zapisVExceluTextOdJmena(zacatek, i, 0, QString::number(r.HS));
        if (r.PrcVyhl)
            excel.zapisVExceluCisloOdJmena(zacatek, i, 1, *r.PrcVyhl);
        excel.zapisVExceluCisloOdJmena(zacatek, i, 2, r.SumPrcVyhl);
        if (r.PrcLHP)
            excel.zapisVExceluCisloOdJmena(zacatek, i, 3, *r.PrcLHP);
        excel.zapisVExceluCisloOdJmena(zacatek, i, 4, r.SumPrcLHP);
        excel.zapisVExceluCisloOdJmena(zacatek, i, 6, r.PloTezProc);
        excel.zapisVExceluCisloOdJmena(zacatek, i, 8, r.SumPlocha);
        // Average times weighted area restores the undivided sum, because the stored sums have
        // been divided by 100. Sets with averages 30 and 50 on 4 and 1 ha give 170/5 = 34, not the
        // plain mean of 40.
        a += r.PrcVyhl.value_or(0) * r.PloTezProc;
        b += r.PrcLHP.value_or(0) * r.PloTezProc;
        p += r.PloTezProc;
    }
    excel.vyplnVExceluJmena(celek.LHC(), nullptr);
    TPrumeryMZD prumery;
    // Without a regenerated storey the averages stay empty.
    if (p > 0) {
        prumery = {a / p, b / p};
        excel.zapisVExceluCisloOdJmena(QStringLiteral("Suma1"), 0, 0, *prumery.Vyhlaska);
        excel.zapisVExceluCisloOdJmena(QStringLiteral("Suma2"), 0, 0, *prumery.Plan);
    } else {
        excel.zapisVExceluTextOdJmena(QStringLiteral("Suma1"), 0, 0, QString());
        excel.zapisVExceluTextOdJmena(QStringLiteral("Suma2"), 0, 0, QString());
    }
    excel.ulozVExcelu(cil);
    return prumery;
}

namespace {

QString TabulkaMZD(TFVybHkPt& okno) { return CestaVypoctu(CelekOkna(okno), kTabulka); }

// Messages of the walk and the refusal of an unsuitable unit end up in one warning, so a warning
// can also follow a computation that succeeded.
void Vypocet(TFVybHkPt& okno)
{
    forest::TLesniCelek& celek = CelekOkna(okno);
    if (!QDir().mkpath(AdresarVypoctu(celek))) {
        platform::Ui().Error(QStringLiteral("Adresář %1 nelze vytvořit.").arg(AdresarVypoctu(celek)));
        return;
    }
    TPrubehVOkne prubeh(okno);
    QStringList zpravy;
    if (!VypoctiPrumerMZD(celek, TabulkaMZD(okno), zpravy))
        zpravy << QStringLiteral("Průměrné % MZD se počítá jen z adresáře tabulek Paradox.");
    if (!zpravy.isEmpty())
        platform::Ui().Warn(zpravy.join(QLatin1Char('\n')));
}

// A preview of a table with a form (the work table or a PHS table).
void NahledTabulky(TFVybHkPt& okno, const QString& formular, const QString& cesta)
{
    forest::TLesniCelek& celek = CelekOkna(okno);
    TFormularSestavy& f = Formular(formular);
    // The form is kept between commands, so both captions are set each time; otherwise those of a
    // previously shown unit would remain.
    f.NastavPopisek(QStringLiteral("QRLabel_LHC"), TextLHC(celek.LHC()));
    f.NastavPopisek(QStringLiteral("QRLabel_plat"), TextPlatnosti(celek.LHC()));
    TTable t;
    Nastav(t, cesta);
    t.Open();
    ZobrazSestavu(f, t);
    t.Close();
}

// The file is looked up in the unit's PHS directory first. If the lookup finds nothing, the
// plainly joined path is used, which leaves a missing table to be dealt with by the opening.
void NahledPHS(TFVybHkPt& okno, const QString& formular, const QString& soubor)
{
    const QString phs = CelekOkna(okno).PHSNazev();
    const QString nalezena = phs.isEmpty() ? QString() : platform::ResolveInDir(phs, soubor);
    NahledTabulky(okno, formular, nalezena.isEmpty() ? QDir(phs).filePath(soubor) : nalezena);
}

// Takes its rows from the stored work table and does not recompute them. The template is looked
// for first, so nothing is read when it is missing.
void Sesit(TFVybHkPt& okno)
{
    const QString nebude = QStringLiteral("Sestava ProcMZD.xlt nebude vytvořena. ");
    const QString sablona = forest::NajdiSablonu(AdresarSablon(), QStringLiteral("ProcMZD"));
    if (sablona.isEmpty()) {
        platform::Ui().Error(nebude + QStringLiteral("Nepodařilo se navázat spojení sExcelem (chybí šablona %1).")
                                          .arg(QDir(AdresarSablon()).filePath(QStringLiteral("ProcMZD.xltx"))));
        return;
    }
    const std::vector<TRadekMZD> radky = NactiTabulkuMZD(TabulkaMZD(okno));
    const QString cil = CestaVypoctu(CelekOkna(okno), QStringLiteral("ProcMZD.xlsx"));
    try {
        SesitMZD(CelekOkna(okno), sablona, radky, cil);
    } catch (const forest::EChybaSestavy& e) {
        // The exception's text decides the wording: a failed save is reported with the target
        // path, anything else as a workbook that will not be made.
        const bool ulozeni = e.Zprava().startsWith(QStringLiteral("Nepodařilo se uložení"));
        platform::Ui().Error(ulozeni ? QStringLiteral("Nepodařilo se uložení do souboru ") + cil : nebude + e.Zprava());
        return;
    }
    OfferWrittenFiles({cil});
}

} // namespace

// Two command names lead to the same computation. The previews differ only in form and table:
// QR_MZD takes the computed work table, the other three take tables from the PHS directory.
void RegisterMzdCommands()
{
    RegisterMainCommand(QStringLiteral("PrmrnMZDVpoet1"), Vypocet);
    RegisterMainCommand(QStringLiteral("PrmrnMZDVpoet3"), Vypocet);
    RegisterMainCommand(QStringLiteral("PrmrnMZD1"),
                        [](TFVybHkPt& o) { NahledTabulky(o, QStringLiteral("QR_MZD"), TabulkaMZD(o)); });
    RegisterMainCommand(QStringLiteral("PrmrnMZDXLS1"), Sesit);
    RegisterMainCommand(QStringLiteral("NastaveniMZDdleHS1"),
                        [](TFVybHkPt& o) { NahledPHS(o, QStringLiteral("QR_MZDHS"), QStringLiteral("MEL_DREV.DB")); });
    RegisterMainCommand(QStringLiteral("NastavenHS1"),
                        [](TFVybHkPt& o) { NahledPHS(o, QStringLiteral("QR_HS"), QStringLiteral("TAB_HS.DB")); });
    RegisterMainCommand(QStringLiteral("Kategorieporost1"),
                        [](TFVybHkPt& o) { NahledPHS(o, QStringLiteral("QRKtgPor"), QStringLiteral("KATEGPOR.DB")); });
}

} // namespace brandul::reports
