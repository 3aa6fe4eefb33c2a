/*
 * Fills six workbooks from the stand groups of a unit, each by its own walk over the compartments;
 * the one for all bands walks four times. In each compartment a selection is applied first, then
 * the groups are written storey by storey by TPruchod, which keeps the current row, while TParcely
 * looks up the parcel numbers in a separate table. The Excel object is shared by the passes, so a
 * pass closes the workbook of the one before it prior to opening its own template. The outcome of
 * each pass is collected and returned.
 */
#include "unit/reports/dotace.h"

#include "forest/model/filtry.h"
#include "forest/model/korekcepruchod.h"
#include "forest/reports/sestavy.h"
#include "platform/db/sql/query.h"
#include "platform/db/table.h"
#include "unit/core/lesnicelek.h"
#include "unit/reports/sestava.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <optional>

namespace forest {

namespace {

// The parcels of one stand group, asked with the group's four values bound.
class TParcely {
public:
    // Opens the table only to learn whether ODDELENI is numeric, because Dotaz must bind that
    // value in the matching type. DotaceDleNarizeni catches a failure here and goes on without
    // parcels.
    explicit TParcely(const QString& cesta) : cesta_(cesta)
    {
        platform::db::TTable t;
        t.SetTableName(cesta);
        t.SetReadOnly(true);
        t.Open();
        const platform::db::TField* odd = t.FindField(QStringLiteral("ODDELENI"));
        using T = platform::db::TFieldType;
        oddCislem_ = odd && (odd->DataType() == T::ftSmallint || odd->DataType() == T::ftInteger || odd->DataType() == T::ftFloat);
    }
    // Hands out the one shared query, opened. The next call closes it, so the rows of one group
    // must be used up before the next group is asked for.
    platform::db::TQuery& Dotaz(qint32 odd, const QString& dil, const QString& por, const QString& psk)
    {
        q_.Close();
        q_.SQL().clear();
        // The ordering puts equal parcel numbers next to each other, which Parcely needs in order
        // to write each of them once.
        q_.SQL() << QStringLiteral("Select * from ") + platform::db::QuotedTableName(cesta_)
                 << QStringLiteral("where (ODDELENI = :odd) and (DILEC = :dil) and (POROST = :por) and (SKUPINA = :skupina)")
                 << QStringLiteral("order by PARCIS, PARPOD");
        if (oddCislem_)
            q_.ParamByName(QStringLiteral("odd")).SetAsInteger(odd);
        else
            q_.ParamByName(QStringLiteral("odd")).SetAsString(QString::number(odd));
        q_.ParamByName(QStringLiteral("dil")).SetAsString(dil.trimmed());
        q_.ParamByName(QStringLiteral("por")).SetAsString(por.trimmed());
        // Blanks are removed inside the group mark too, not just around it: "12 a" is asked for as
        // "12a".
        q_.ParamByName(QStringLiteral("skupina")).SetAsString(QString(psk).remove(QLatin1Char(' ')));
        q_.Open();
        return q_;
    }

private:
    QString cesta_;
    bool oddCislem_ = false;
    platform::db::TQuery q_;
};

// The slash is written even without a subdivision: "123" and "4" give "123/4", "123" and an empty
// field give "123/".
QString Parcela(platform::db::TQuery& q)
{
    return q.FieldByName(QStringLiteral("PARCIS")).AsString().trimmed() + QLatin1Char('/') +
           q.FieldByName(QStringLiteral("PARPOD")).AsString().trimmed();
}

// One pass: the rows of the kept storeys from row 5.
class TPruchod {
public:
    // One object serves a whole workbook, so the rows run on across compartments and bands. With a
    // null parcely column 7 stays empty.
    TPruchod(TExcelVystup& excel, TParcely* parcely, qint32 roky, bool zachovHS)
        : x_(excel), parcely_(parcely), roky_(roky), zachovHS_(zachovHS)
    {
    }

    // Every storey takes a row, and Parcely may move radek_ further down. A group with two storeys
    // and three parcels that starts in row 5 has its first storey in row 5, parcels in rows 5 to 7
    // and its second storey in row 8; the next group starts in row 9. A group without storeys
    // writes nothing, not even its parcels.
    void Skupina(qint32 odd, TDilec& dil, TPorost& por, TPorostniSkupina& psk)
    {
        bool prvni = true;
        for (TEtaz* e : korekce::Etaze(psk)) {
            Etaz(odd, dil, por, psk, *e);
            if (prvni && parcely_)
                Parcely(odd, dil, por, psk);
            prvni = false;
            ++radek_;
        }
    }

private:
    void Text(int sloupec, const QString& text) { x_.zapisVExceluText(radek_, sloupec, text); }
    void Cislo(int sloupec, double hodnota) { x_.zapisVExceluCislo(radek_, sloupec, false, hodnota); }

    // Two layouts share columns 1 to 9 and part at column 10: with zachovHS_ the row ends at
    // column 13, otherwise it runs to column 18. Column 7 is left to Parcely.
    void Etaz(qint32 odd, TDilec& dil, TPorost& por, TPorostniSkupina& psk, TEtaz& e)
    {
        Text(1, QString::number(odd));
        Text(2, dil.DIL);
        Text(3, por.POR);
        Text(4, psk.PSK);
        const double plocha = forest::Cislo(psk, "Plocha");
        // The first layout takes the area as a number, the other as text with two decimals, so 1.5
        // becomes "1.50".
        if (zachovHS_)
            Cislo(5, plocha);
        else
            Text(5, QString::number(plocha, 'f', 2));
        Text(6, forest::Text(psk, "KU_KOD") + QStringLiteral(" - ") + forest::Text(psk, "NazevKatastru"));
        Text(8, e.ETAZ);
        Cislo(9, forest::Cislo(e, "ETAZ_PP"));
        // The age is moved by the same roky that the selections receive: a storey aged 80 with
        // roky 3 is written as 83.
        const QString vek = QString::number(CeleCislo(e, "VEK") + roky_);
        if (zachovHS_) {
            Text(10, QString::number(e.HS));
            Text(11, vek);
            Text(12, QString::number(e.OBMYTI));
            Text(13, QString::number(e.OBN_DOBA));
            return;
        }
        Text(10, vek);
        Text(11, QString::number(e.ZAKM));
        Text(12, QString::number(e.HS));
        const QString drevina = forest::Text(e, "DrevinaSMaxZast");
        const std::vector<TDrevina*> dreviny = korekce::Dreviny(e);
        if (!dreviny.empty())
            Text(13, drevina);
        Text(14, QString::number(PrebytekMZD(e)));
        Text(15, forest::Text(psk, "SLT"));
        Text(16, forest::Text(psk, "LT"));
        Text(17, QString::number(MinimalniPodilMZD(e)));
        // The share comes from the first species whose abbreviation equals the name taken for
        // column 13; when none matches, column 18 stays empty.
        for (TDrevina* d : dreviny)
            if (forest::Text(*d, "DR_ZKR") == drevina) {
                Text(18, QString::number(CeleCislo(*d, "ZAST")));
                break;
            }
    }

    // The group's parcels from the row of its first storey down.
    void Parcely(qint32 odd, TDilec& dil, TPorost& por, TPorostniSkupina& psk)
    {
        platform::db::TQuery& q = parcely_->Dotaz(odd, dil.DIL, por.POR, psk.PSK);
        for (q.First(); !q.Eof();) {
            const QString parcela = Parcela(q);
            Text(7, parcela);
            q.Next();
            // Looks at the next record before moving down. Equal neighbours fall on the same cell,
            // and radek_ ends on the last parcel's row, from which Skupina steps on. The parcels
            // 10/1, 10/1 and 11/2 thus take two rows.
            if (!q.Eof() && Parcela(q) != parcela)
                ++radek_;
        }
        q.Close();
    }

    TExcelVystup& x_;
    TParcely* parcely_;
    qint32 roky_;
    bool zachovHS_;
    int radek_ = 5;
};

// Passes may share a template, as the band passes do, but Vysledek names both the outcome and the
// saved file and so must differ from pass to pass.
struct TPopisPruchodu {
    QString Sablona;
    QString Vysledek;
    std::vector<int> Pasma;  // empty: the protected-area selection
    QString Prubeh;          // after "Odděl." / "Zpracovávám oddělení " and the number
};

} // namespace

std::vector<TVysledekSestavy> DotaceDleNarizeni(TLesniCelek& celek, TExcelVystup& excel, const QString& adresarSablon,
                                                qint32 roky, const QString& parcely)
{
    // Only a second-generation set is read: another source is refused
    // once, for the whole run, before a parcel table is looked at.
    if (celek.JakBylNacten() != QLatin1String("Zevlo98-Paradox"))
        return {TVysledekSestavy{QStringLiteral("Zachov_HS"), {}, QStringLiteral("Dotace se sestavují jen z adresáře tabulek Paradox druhé generace.")}};
    // Stays empty when the table is missing or cannot be read. Either case is only reported, and
    // the workbooks are written without parcel numbers.
    std::optional<TParcely> tabulka;
    if (!QFileInfo(parcely).isFile())
        excel.Hlaseni(QStringLiteral("Tabulka \"%1\" neexistuje.  Čísla parcel nebudou doplněna").arg(parcely));
    else {
        try {
            tabulka.emplace(parcely);
        } catch (const std::exception& e) {
            excel.Hlaseni(QStringLiteral("Tabulku \"%1\" nelze přečíst (%2).  Čísla parcel nebudou doplněna")
                              .arg(parcely, QString::fromUtf8(e.what())));
        }
    }
    std::vector<TPopisPruchodu> pruchody{{QStringLiteral("Zachov_HS"), QStringLiteral("Zachov_HS"), {}, QStringLiteral(" do vlad.nařízení - Zachov_HS ")}};
    for (int pasmo = 1; pasmo <= 4; ++pasmo)
        pruchody.push_back({QStringLiteral("MZD_Kvetar"), QStringLiteral("MZD_Kvetar%1").arg(pasmo), {pasmo},
                            QStringLiteral(" do vlad.naříz. - MZD_Kvetar%1.xls").arg(pasmo)});
    pruchody.push_back({QStringLiteral("MZD_Kvetar"), QStringLiteral("MZD_KvetarVse"), {1, 2, 3, 4}, QStringLiteral(" do MZD_KvetarVse.xls")});

    std::vector<TVysledekSestavy> vysledky;
    for (const TPopisPruchodu& p : pruchody) {
        TVysledekSestavy v{p.Vysledek, {}, {}};
        // The workbook of the previous pass is still open here, whether it was saved or failed.
        // Closing it also drops any row insertions still waiting for it.
        if (excel.excelJePripojen())
            excel.zavriVExceluVse();
        if (OtevriSablonu(excel, adresarSablon, p.Sablona, celek.ZdrojNazev(), v))
            ZapisBezpecne(v, [&] {
                TPruchod pruchod(excel, tabulka ? &*tabulka : nullptr, roky, p.Pasma.empty());
                // Pass C runs the four bands one after the other in one sheet.
                for (int pasmo : p.Pasma.empty() ? std::vector<int>{0} : p.Pasma) {
                    QStringList zpravy;
                    // A selection works on a loaded compartment, so each band starts the walk over
                    // the unit from the beginning.
                    for (TOddeleni* odd = celek.ZacniProchazeni(zpravy); odd; odd = celek.NactiDalsiOddeleni(zpravy)) {
                        if (pasmo == 0)
                            VyberObnovyVChranenychUzemich(*odd, roky);
                        else
                            VyberDleTridyMZD(*odd, pasmo, roky);
                        for (TDilec* dil : korekce::Dilce(*odd))
                            for (TPorost* por : Cleny<TPorost>(dil->GetPorostMN()))
                                for (TPorostniSkupina* psk : korekce::Skupiny(*por))
                                    pruchod.Skupina(odd->ODD, *dil, *por, *psk);
                        // For compartment 15 the pass of band 2 shows "Odděl.15 do vlad.naříz. -
                        // MZD_Kvetar2.xls", and the pass of all bands "Zpracovávám oddělení 15 do
                        // MZD_KvetarVse.xls".
                        if (celek.RadkaPrubehu)
                            celek.RadkaPrubehu((pasmo == 0 || p.Pasma.size() > 1 ? QStringLiteral("Zpracovávám oddělení ")
                                                                                  : QStringLiteral("Odděl.")) +
                                               QString::number(odd->ODD) + p.Prubeh);
                        // Lets windows repaint during a long walk. Other event handlers can run
                        // here as well, in the middle of the walk.
                        QCoreApplication::processEvents();
                    }
                }
                // Empties the unit's compartment list after the walk, so the compartments the
                // selections worked on do not stay behind in it.
                if (TLHC* lhc = celek.LHC())
                    lhc->GetOddeleniMN()->Vyprazdni();
                const QString cil = TExcelVystup::CestaVypoctu(celek.ZdrojNazev(), p.Vysledek);
                excel.ulozVExcelu(cil);
                // Set only after the save, which throws when it fails, so a pass that could not be
                // saved does not get its file name here.
                v.Soubor = cil;
            });
        vysledky.push_back(v);
    }
    return vysledky;
}

} // namespace forest
