/*
 * Loads the code lists of the management-set directory into the container and saves them back.
 * Loading walks each table through ProjdiTabulku and lets a callback turn every row into a list
 * element. Saving replaces the rows of most tables through NahradRadky, while MAJETKY.DB only
 * gains rows; all of it happens inside one write batch that is committed at the very end. Columns
 * are mostly reached by name through FindField, so a table lacking one still loads and saves. The
 * two directions do not cover the same lists: MEL_DREV.DB, CisSCHU.db and probir.DB are only read
 * here, KATASTRY.DB and MAJETKY.DB only written.
 */
#include "storage/paradox98/phslists.h"

#include "platform/ui/interaction.h"

#include "forest/codelists/ciselvardo.h"
#include "platform/db/table.h"
#include "platform/db/writebatch.h"
#include "platform/fs/paths.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/textysloupcu.h"

#include <QFileInfo>

#include <functional>
#include <memory>
#include <vector>

namespace storage {

using platform::db::TTable;

// A run of spaces gives one separator and the ends are trimmed first: "a  b c " with "$" becomes
// "a$b$c". Inside the text only the space character counts, so a tab stays as it is.
QString NahradMezery(const QString& text, const QString& oddelovac)
{
    QString s = text.trimmed();
    QString vysledek;
    bool mezera = false;
    for (QChar c : s) {
        if (c == QLatin1Char(' ')) {
            if (!mezera)
                vysledek += oddelovac;
            mezera = true;
        } else {
            vysledek += c;
            mezera = false;
        }
    }
    return vysledek;
}

QString NahradZnak(QChar znak, const QString& text, const QString& nahrada)
{
    QString s = text;
    return s.replace(znak, nahrada);
}

namespace {

// The text of a column; empty when the table has no such column.
QString Text(TTable& t, const QString& pole)
{
    platform::db::TField* f = t.FindField(pole);
    return f ? f->AsString() : QString();
}

// A missing column gives 0, which the caller cannot tell from a stored 0.
qint32 Cislo(TTable& t, const QString& pole)
{
    platform::db::TField* f = t.FindField(pole);
    return f ? qint32(f->AsInteger()) : 0;
}

// Calls `radek` for every row of the table of the management-set
// directory; false when the table does not exist (and `povinna` is off).
bool ProjdiTabulku(const QString& phs, const char* soubor, bool povinna, const std::function<void(TTable&)>& radek)
{
    // With `povinna` on, existence is not asked, so a missing table is left for Open to report.
    // The callback must not move the table, as the loop steps on from the row it was given.
    TTable t;
    t.SetDatabaseName(phs);
    t.SetTableName(QLatin1String(soubor));
    if (!povinna && !t.Exists())
        return false;
    t.SetReadOnly(true);
    t.Open();
    for (t.First(); !t.Eof(); t.Next())
        radek(t);
    t.Close();
    return true;
}

// The element joins the list before its fields are filled; the answer is the pointer through which
// the caller fills them.
template <class T>
T* Pridej(forest::TLesniMnozina& seznam, const QString& jmeno)
{
    auto* prvek = new T;
    prvek->SetName(jmeno);
    seznam.SetNextElement(prvek);
    return prvek;
}

// The element's name joins code and description, so code 12 with description Sever is named "12 -
// Sever".
void NactiOrgUr(forest::TOrgUrMN& seznam, TTable& t)
{
    auto* u = Pridej<forest::TOrgUr>(seznam, Text(t, QStringLiteral("KOD")) + QStringLiteral(" - ") + Text(t, QStringLiteral("POPIS")));
    u->Kod = Text(t, QStringLiteral("KOD"));
    u->Popis = Text(t, QStringLiteral("POPIS"));
}

} // namespace

// A list the container does not have is skipped. The first two lists are read only when empty, so
// members they already hold are not replaced by the stored ones.
void NactiCiselnikyPHS_DB98(forest::TCiselVardo& kontejner, TOvr98& ovr)
{
    const QString phs = ovr.AdresarPHS();
    if (forest::TOLHMN* olh = kontejner.GetOLHMN(); olh && olh->GetCount() == 0)
        ProjdiTabulku(phs, "OLH.DB", true, [&](TTable& t) {
            auto* o = Pridej<forest::TOLH>(*olh, Text(t, QStringLiteral("KOD")));
            o->KOD = Text(t, QStringLiteral("KOD"));
            o->JMENO = Text(t, QStringLiteral("POPIS"));
            // The choice goes by the presence of the column, not by its content: an empty CIS_LIC
            // is not filled from OLH_LIC.
            o->CIS_LIC = t.FindField(QStringLiteral("CIS_LIC")) ? Text(t, QStringLiteral("CIS_LIC")) : Text(t, QStringLiteral("OLH_LIC"));
        });
    if (forest::TCisHsMN* hs = kontejner.CisHs(); hs && hs->GetCount() == 0)
        ProjdiTabulku(phs, "TAB_HS.DB", true, [&](TTable& t) {
            auto* h = Pridej<forest::TCisHs>(*hs, Text(t, QStringLiteral("Cislo_HS")));
            h->CISLO_HS = Cislo(t, QStringLiteral("Cislo_HS"));
            h->NAZEV_HS = Text(t, QStringLiteral("NAZEV_HS"));
            h->OBMYTI = Cislo(t, QStringLiteral("OBMYTI"));
            h->OBN_DOBA = Cislo(t, QStringLiteral("OBN_DOBA"));
            h->MZD = Cislo(t, QStringLiteral("POD_MEL_DR"));
            h->ODVOZ_TEZ = Text(t, QStringLiteral("ODVOZ_TEZ"));
            h->SetJdeDoSestavDTO(Text(t, QStringLiteral("SEST_DTO")));
        });

    // The lists read always are refilled, so that a second load does not
    // double them.
    if (forest::TMZDHospSoubMN* mzd = kontejner.MZDHospSoub()) {
        mzd->Vyprazdni();
        ProjdiTabulku(phs, "MEL_DREV.DB", true, [&](TTable& t) {
            auto* m = Pridej<forest::TMZDHospSoub>(*mzd, Text(t, QStringLiteral("Cislo_HS")) + QStringLiteral(" - ") +
                                                             Text(t, QStringLiteral("MZD")));
            m->CISLO_HS = Cislo(t, QStringLiteral("Cislo_HS"));
            m->MZD = Cislo(t, QStringLiteral("MZD"));
            m->DR_ZKR = Text(t, QStringLiteral("MEL_DR1"));
            // MEL_DR1 is taken as it stands and the other nine are added only when not blank, so
            // gaps leave no empty parts: "BK", blank, "JD" give "BK$JD". Text answers an empty
            // string for a missing column, which is skipped the same way.
            for (int i = 2; i <= 10; ++i) {
                const QString dalsi = Text(t, QStringLiteral("MEL_DR%1").arg(i));
                if (!QString(dalsi).remove(QLatin1Char(' ')).isEmpty())
                    m->DR_ZKR += QLatin1Char('$') + dalsi;
            }
            // Spaces and commas both end up as "$": "1S,2K 3K X" becomes "1S$2K$3K$X".
            QString lt = NahradZnak(QLatin1Char(','), NahradMezery(Text(t, QStringLiteral("LT")), QStringLiteral("$")),
                                    QStringLiteral("$"));
            // A closing "$X" is cut off, which leaves "1S$2K$3K" in the example above. A text that
            // is just "X" has no separator before it and stays.
            if (lt.size() > 1 && lt.endsWith(QLatin1String("$X")))
                lt.chop(2);
            m->LT_SLT = lt;
        });
        mzd->RozlozNaKombinace();
    }
    if (forest::TCisSCHUMN* schu = kontejner.CisSCHUMN()) {
        schu->Vyprazdni();
        bool nula = false;
        ProjdiTabulku(phs, "CisSCHU.db", true, [&](TTable& t) {
            auto* s = Pridej<forest::TCisSCHU>(*schu, Text(t, QStringLiteral("SCHU_KOD")) + QStringLiteral(" - ") +
                                                          Text(t, QStringLiteral("SCHU_NAZEV")));
            s->SCHU_KOD = Cislo(t, QStringLiteral("SCHU_KOD"));
            s->SCHU_NAZEV = Text(t, QStringLiteral("SCHU_NAZEV"));
            s->SCHU_SML = Text(t, QStringLiteral("SCHU_SML"));
            s->SCHU_POPIS = Text(t, QStringLiteral("SCHU_POPIS"));
            // Notes whether the table brings its own row with code 0, so that the built-in one
            // below is not added beside it.
            nula |= s->SCHU_KOD == 0;
        });
        // This also covers an empty table: the list then holds this single entry.
        if (!nula) {
            auto* s = Pridej<forest::TCisSCHU>(*schu, QStringLiteral("0 - Není SCHU"));
            s->SCHU_NAZEV = QStringLiteral("Není SCHU");
            s->SCHU_SML = QStringLiteral("Není");
            s->SCHU_POPIS = QStringLiteral("Plocha není součástí žádného smluvně chráněného území");
        }
    }
    const char* const orgur[] = {"ORGUR1.DB", "ORGUR2.DB", "ORGUR3.DB"};
    forest::TOrgUrMN* urovne[] = {kontejner.OrgUr1MN(), kontejner.OrgUr2MN(), kontejner.OrgUr3MN()};
    // Levels 1 and 2 are required and their errors go on to the caller. Level 3 may be missing or
    // unreadable; as its list is emptied beforehand, no members of an earlier load remain in it.
    for (int i = 0; i < 3; ++i) {
        if (!urovne[i])
            continue;
        urovne[i]->Vyprazdni();
        try {
            ProjdiTabulku(phs, orgur[i], i < 2, [&](TTable& t) { NactiOrgUr(*urovne[i], t); });
        } catch (const platform::db::EDatabaseError&) {
            if (i < 2)
                throw;
        }
    }
    if (forest::TProbirkaPhsMN* probirky = kontejner.ProbirkaPhs()) {
        try {
            TTable t;
            t.SetDatabaseName(phs);
            t.SetTableName(QStringLiteral("probir.DB"));
            // The list is emptied only once the table is known to exist; without the table the
            // rules already in the container stay.
            if (t.Exists()) {
                probirky->Vyprazdni();
                t.SetReadOnly(true);
                t.Open();
                // An older table gives the percentages by five-year classes.
                const bool novy = t.FindField(QStringLiteral("ProcTV1")) != nullptr;
                for (t.First(); !t.Eof(); t.Next()) {
                    auto* p = Pridej<forest::TProbirkaPhs>(*probirky, Text(t, QStringLiteral("DREVINA")));
                    p->Drevina = Text(t, QStringLiteral("DREVINA"));
                    p->Podminka = Text(t, QStringLiteral("PODMINKA"));
                    for (int k = 0; k < forest::TProbirkaPhs::kPocetVeku; ++k) {
                        // The first class is ProcTV1 in the newer layout and Proc06_10 in the
                        // older one, the second ProcTV2 and Proc11_15. The layout is decided once
                        // for the whole table, by the presence of ProcTV1.
                        const QString pole = novy ? QStringLiteral("ProcTV%1").arg(k + 1)
                                                  : QStringLiteral("Proc%1_%2").arg(6 + 5 * k, 2, 10, QLatin1Char('0')).arg(10 + 5 * k);
                        p->ProcTV[size_t(k)] = qint32(t.FieldByName(pole).AsInteger());
                    }
                }
            }
        } catch (const platform::db::EDatabaseError&) {
            // The thinning rules are optional.
        }
    }
}

namespace {

// The tables of one save of the code lists, held open until its write
// batch ends.
using TTabulkyDavky = std::vector<std::unique_ptr<TTable>>;

// The vector holds pointers to the tables, so the returned reference stays valid while further
// tables are added. The table stays open after the caller is done with it, since the batch still
// has its changes to commit.
TTable& OtevriVDavce(const QString& phs, const char* soubor, TTabulkyDavky& tabulky)
{
    auto t = std::make_unique<TTable>();
    t->SetDatabaseName(phs);
    t->SetTableName(QLatin1String(soubor));
    t->Open();
    tabulky.push_back(std::move(t));
    return *tabulky.back();
}

// Replaces every row of the table by `pocet` rows that `radek` fills. The
// write batch over the directory holds the changes until it commits; a
// row that cannot be written is named in `chyba`, and the batch is then
// given up whole.
bool NahradRadky(const QString& phs, const char* soubor, int pocet, const std::function<void(TTable&, int)>& radek,
                 QString& chyba, TTabulkyDavky& tabulky)
{
    TTable& t = OtevriVDavce(phs, soubor, tabulky);
    // Deletes from the top until nothing is left. An error here is not caught in this function; it
    // reaches the handler of UlozCiselnikyPHS_DB98, which names the directory instead of a row.
    while (!t.IsEmpty()) {
        t.First();
        t.Delete();
    }
    for (int i = 0; i < pocet; ++i) {
        try {
            t.Append();
            radek(t, i);
            t.Post();
        } catch (const platform::db::EDatabaseError& e) {
            // Drops the half-filled row, so the table does not stay in insert mode when the batch
            // is given up. The message counts rows from 1, the loop from 0.
            t.Cancel();
            chyba = QStringLiteral("Řádek %1 tabulky %2 nelze zapsat: %3").arg(i + 1).arg(QLatin1String(soubor), e.Message());
            return false;
        }
    }
    return true;
}

// A column the table does not have is passed over silently, which lets one saver serve the older
// and the newer layout.
void Nastav(TTable& t, const char* pole, const QString& hodnota)
{
    if (platform::db::TField* f = t.FindField(QLatin1String(pole)))
        ZapisText(*f, hodnota);
}

// Answers nullptr when the element is of another type than the one asked for.
template <class T>
T* Prvek(forest::TLesniMnozina* seznam, int i)
{
    return dynamic_cast<T*>(seznam->GetElement(i));
}

} // namespace

const QStringList& TabulkyCiselnikuPHS()
{
    static const QStringList tabulky{QStringLiteral("OLH.DB"),      QStringLiteral("TAB_HS.DB"), QStringLiteral("MEL_DREV.DB"),
                                     QStringLiteral("CisSCHU.db"),  QStringLiteral("ORGUR1.DB"), QStringLiteral("ORGUR2.DB"),
                                     QStringLiteral("ORGUR3.DB"),   QStringLiteral("KATASTRY.DB"), QStringLiteral("MAJETKY.DB")};
    return tabulky;
}

bool UlozCiselnikyPHS_DB98(forest::TCiselVardo& kontejner, TOvr98& ovr, QString& chyba, const TPredPotvrzenim& predPotvrzenim)
{
    const QString phs = ovr.AdresarPHS();
    try {
        // Every table of the lists in one batch: all as before, or all new.
        TTabulkyDavky tabulky;
        // Declared after `tabulky`, so it is destroyed before them: on an early return the batch
        // ends while its tables are still open.
        platform::db::TWriteBatch davka(phs);
        // A missing list leaves its table alone, but a list that exists with no members empties
        // it, because NahradRadky deletes the old rows before it appends any.
        if (forest::TCisHsMN* hs = kontejner.CisHs();
            hs && !NahradRadky(phs, "TAB_HS.DB", hs->GetCount(), [&](TTable& t, int i) {
                auto* h = Prvek<forest::TCisHs>(hs, i);
                Nastav(t, "CISLO_HS", QString::number(h->CISLO_HS));
                Nastav(t, "NAZEV_HS", h->NAZEV_HS);
                Nastav(t, "OBMYTI", QString::number(h->OBMYTI));
                Nastav(t, "OBN_DOBA", QString::number(h->OBN_DOBA));
                Nastav(t, "POD_MEL_DR", QString::number(h->MZD));
                Nastav(t, "ODVOZ_TEZ", h->ODVOZ_TEZ);
                Nastav(t, "SEST_DTO", h->GetJdeDoSestavDTO());
            }, chyba, tabulky))
            return false;
        const char* const orgur[] = {"ORGUR1.DB", "ORGUR2.DB", "ORGUR3.DB"};
        forest::TOrgUrMN* urovne[] = {kontejner.OrgUr1MN(), kontejner.OrgUr2MN(), kontejner.OrgUr3MN()};
        for (int u = 0; u < 3; ++u) {
            // Levels 1 and 2 with no members therefore empty their tables, while the level 3 table
            // keeps the rows it has.
            if (!urovne[u] || (u == 2 && urovne[u]->GetCount() == 0))
                continue; // level 3 is written only when it has members
            if (!NahradRadky(phs, orgur[u], urovne[u]->GetCount(), [&](TTable& t, int i) {
                    auto* o = Prvek<forest::TOrgUr>(urovne[u], i);
                    // A blank description is stored as "-". The change is made in the container's
                    // own element, so it remains there even when the save fails afterwards.
                    if (QString(o->Popis).remove(QLatin1Char(' ')).isEmpty())
                        o->Popis = QStringLiteral("-");
                    Nastav(t, "KOD", o->Kod);
                    Nastav(t, "POPIS", o->Popis);
                }, chyba, tabulky))
                return false;
        }
        if (forest::TKodPopisMN* ku = kontejner.katastryMN()) {
            // The members to write are picked out beforehand, because NahradRadky needs the final
            // count and appends a row before it calls back; skipping a member inside the callback
            // would leave an empty row behind.
            std::vector<forest::TKodPopis*> katastry;
            for (int i = 0; i < ku->GetCount(); ++i)
                if (auto* k = Prvek<forest::TKodPopis>(ku, i); k && !k->Kod.trimmed().isEmpty())
                    katastry.push_back(k);
            // The set's cadastre list keeps a short name (20 characters by
            // its layout, which other installations read); the whole name
            // stays in the national code list under the same code, so a
            // longer one is stored cut and the cut names are reported.
            QStringList zkracene;
            if (!NahradRadky(phs, "KATASTRY.DB", int(katastry.size()), [&](TTable& t, int i) {
                    Nastav(t, "KOD", katastry[size_t(i)]->Kod);
                    if (platform::db::TField* popis = t.FindField(QStringLiteral("POPIS")))
                        ZapisTextZkraceny(*popis, katastry[size_t(i)]->Popis,
                                          QStringLiteral("katastr %1").arg(katastry[size_t(i)]->Kod), zkracene);
                }, chyba, tabulky))
                return false;
            if (!zkracene.isEmpty())
                platform::Ui().Warn(QStringLiteral("Tabulka KATASTRY.DB má užší sloupec POPIS, tyto názvy jsou v ní uloženy zkrácené: %1")
                                        .arg(zkracene.join(QLatin1Char(' '))));
        }
        if (forest::TOLHMN* olh = kontejner.GetOLHMN();
            olh && !NahradRadky(phs, "OLH.DB", olh->GetCount(), [&](TTable& t, int i) {
                auto* o = Prvek<forest::TOLH>(olh, i);
                Nastav(t, "Kod", QString::number(i));
                Nastav(t, "POPIS", o->JMENO);
                Nastav(t, "ICO_RC", o->KOD);
                Nastav(t, "OKR_URAD", o->OKR_URAD);
                Nastav(t, "CIS_LIC", o->CIS_LIC);
                // The older layout's name of the licence, which the stands'
                // manager licence is looked up by.
                Nastav(t, "OLH_LIC", o->CIS_LIC);
            }, chyba, tabulky))
            return false;
        if (forest::TmajetkyMN* majetky = kontejner.majetky()) {
            TTable& t = OtevriVDavce(phs, "MAJETKY.DB", tabulky);
            for (int i = 0; i < majetky->GetCount(); ++i) {
                auto* m = Prvek<forest::Tmajetky>(majetky, i);
                // Only codes the table does not know yet are added; a stored row keeps its values
                // even when the container's differ. A code that occurs twice in the list is
                // written once, since the second search finds the row just posted.
                if (!m || t.FindKey({m->MAJ_KOD_C}))
                    continue;
                t.Append();
                Nastav(t, "MAJ_KOD", m->MAJ_KOD_C);
                Nastav(t, "MAJ_DRUH", m->MAJ_DRUH_C);
                Nastav(t, "MAJ_NAZ", m->MAJ_NAZ_C);
                t.Post();
            }
        }
        // The hook runs when every row has been posted and nothing committed yet. It gets the path
        // of each opened table once, and its refusal, with the reason it puts in `chyba`, gives up
        // the whole save.
        if (predPotvrzenim) {
            QStringList soubory;
            for (const auto& t : tabulky)
                if (!soubory.contains(t->FilePath()))
                    soubory << t->FilePath();
            if (!predPotvrzenim(soubory, chyba))
                return false;
        }
        // Nothing may be written after this point. Each failure above returns or throws before
        // reaching it, so the directory keeps its former lists.
        davka.Commit();
    } catch (const platform::db::EDatabaseError& e) {
        // Catches what NahradRadky does not report itself: opening a table, deleting the old rows,
        // the rows of MAJETKY.DB and the commit.
        chyba = QStringLiteral("Číselníky v adresáři %1 nelze uložit: %2").arg(phs, e.Message());
        return false;
    }
    return true;
}

} // namespace storage
