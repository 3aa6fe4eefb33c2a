/*
 * Attaches the code-list tables of a first-generation set to the code-list object, and in the
 * other direction rewrites the management-set tables from the lists in memory. The rewriting
 * follows the descriptions in CiselnikyPHS, which pair a table with its list and its columns with
 * properties. UlozCiselnik fills a temporary table for each description and swaps it in at the
 * end, so trouble with one row stays within one table. The table objects belong to TOvr and remain
 * in use after the swap.
 */
#include "storage/paradox97/codelists97.h"

#include "forest/codelists/ciselnik.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/tabulkyphs.h"
#include "platform/fs/paths.h"
#include "platform/ui/interaction.h"
#include "storage/paradox97/ovr97.h"
#include "storage/paradox98/textysloupcu.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

namespace storage {

// `tabulky` owns the tables opened here while `ciselnik` gets bare pointers to them, so the vector
// has to live as long as the code lists are read.
void PripojCiselnik_db(forest::tciselnik& ciselnik, const QString& adresarCiselniku, TOvr& ovr,
                       std::vector<framework::TOwned<forest::TTabulka>>& tabulky)
{
    ciselnik.SetAdresarCiselniku(adresarCiselniku);
    forest::PripojTabulkyPHS(ciselnik, ovr.AdresarPHS(), tabulky);
    // The first generation has one list each where the later one has two.
    struct TDvojice {
        const char* Soubor;
        forest::TCis Prvni;
        forest::TCis Druha;
    };
    const TDvojice dvojice[] = {{"CIS_LEOB.DB", forest::TCis::tb_LeOb98, forest::TCis::tb_LeOb99},
                                {"IMISE.DB", forest::TCis::tb_imise98, forest::TCis::tb_imise99}};
    for (const TDvojice& d : dvojice) {
        const QString soubor = platform::ResolveInDir(adresarCiselniku, QLatin1String(d.Soubor));
        if (!QFileInfo::exists(soubor))
            continue;
        tabulky.emplace_back(new forest::TTabulka(adresarCiselniku, QFileInfo(soubor).fileName()));
        // One table object serves both properties; no second one is opened for the same file.
        ciselnik.PripojTabulku(d.Prvni, tabulky.back().get());
        ciselnik.PripojTabulku(d.Druha, tabulky.back().get());
    }
}

namespace {

// A column of a code-list table and the member's property it is written from.
struct TSloupecCiselniku {
    const char* Sloupec;
    const char* Vlastnost; // "#" for the member's position in the list
};

// Describes how one table is refilled: where its list comes from, which property feeds which
// column, and whether repeats are dropped.
struct TCiselnikPHS {
    const char* Soubor;
    std::function<forest::TLesniMnozina*(forest::TCiselVardo&)> Seznam;
    std::vector<TSloupecCiselniku> Sloupce;
    const char* Jedinecny; // a column whose repeated value is written once; empty for none
};

const std::vector<TCiselnikPHS>& CiselnikyPHS()
{
    using forest::TCiselVardo;
    static const std::vector<TCiselnikPHS> c = {
        {"TAB_HS.DB", [](TCiselVardo& k) -> forest::TLesniMnozina* { return k.CisHs(); },
         {{"CISLO_HS", "CISLO_HS"}, {"NAZEV_HS", "NAZEV_HS"}, {"OBMYTI", "OBMYTI"}, {"OBN_DOBA", "OBN_DOBA"},
          {"POD_MEL_DR", "MZD"}, {"ODVOZ_TEZ", "ODVOZ_TEZ"}, {"SEST_DTO", "JdeDoSestavDTO"}},
         ""},
        {"ORGUR1.DB", [](TCiselVardo& k) -> forest::TLesniMnozina* { return k.OrgUr1MN(); },
         {{"KOD", "Kod"}, {"POPIS", "Popis"}}, ""},
        {"ORGUR2.DB", [](TCiselVardo& k) -> forest::TLesniMnozina* { return k.OrgUr2MN(); },
         {{"KOD", "Kod"}, {"POPIS", "Popis"}}, ""},
        {"KATASTRY.DB", [](TCiselVardo& k) -> forest::TLesniMnozina* { return k.katastryMN(); },
         {{"KOD", "Kod"}, {"POPIS", "Popis"}}, ""},
        {"OLH.DB", [](TCiselVardo& k) -> forest::TLesniMnozina* { return k.GetOLHMN(); },
         {{"Kod", "#"}, {"POPIS", "JMENO"}, {"ICO_RC", "KOD"}, {"OKR_URAD", "OKR_URAD"}, {"CIS_LIC", "CIS_LIC"}}, ""},
        {"MAJETKY.DB", [](TCiselVardo& k) -> forest::TLesniMnozina* { return k.majetky(); },
         {{"MAJ_KOD", "MAJ_KOD_C"}, {"MAJ_DRUH", "MAJ_DRUH_C"}, {"MAJ_NAZ", "MAJ_NAZ_C"}}, "MAJ_KOD"},
    };
    return c;
}

// Writes one table beside the old one and renames it into place.
bool UlozCiselnik(const TCiselnikPHS& c, forest::TLesniMnozina& seznam, platform::db::TTable& stara, QString& chyba)
{
    using platform::db::TTable;
    const QString adresar = QFileInfo(stara.FilePath()).path();
    const QString jmeno = QFileInfo(stara.FilePath()).fileName();
    const QString docasne = QStringLiteral("_N_") + jmeno;
    TTable nova;
    nova.SetDatabaseName(adresar);
    nova.SetTableName(docasne);
    nova.SetTableType(platform::db::TTableType::ttParadox);
    // Fields and indexes are copied from the old table, so the new one keeps its column widths and
    // key whatever variant of the set is open.
    nova.FieldDefs() = stara.FieldDefs();
    nova.IndexDefs() = stara.IndexDefs();
    QString vadny;
    QStringList zkracene;
    try {
        nova.CreateTable();
        nova.Open();
        QStringList zapsane;
        int poradi = 0;
        for (int i = 0; i < seznam.Count(); ++i) {
            auto* clen = dynamic_cast<forest::TObecnyLesniPrvek*>(seznam.Element(i));
            if (!clen || !clen->InheritsFrom(seznam.TridaPrvku()))
                continue;
            // Positions start at 0 and count just the members of the list's own class. The number
            // is taken before the check for repeats.
            const int pozice = poradi++;
            if (*c.Jedinecny) {
                // The key is read from MAJ_KOD_C whatever column Jedinecny names, so a further
                // table with unique values needs its own property here. Codes A, B, A give two
                // rows, and the first A is the one kept.
                const QString klic = clen->GetPropertyAsString(QStringLiteral("MAJ_KOD_C")).trimmed();
                if (zapsane.contains(klic))
                    continue;
                zapsane << klic;
            }
            // Remembered before the row is begun, so the message in the handler can name the
            // member being written.
            vadny = clen->GetPropertyAsString(QStringLiteral("Name"));
            nova.Append();
            for (const TSloupecCiselniku& s : c.Sloupce) {
                platform::db::TField* f = nova.FindField(QLatin1String(s.Sloupec));
                const QString vlastnost = QLatin1String(s.Vlastnost);
                if (!f)
                    continue;
                if (vlastnost == QLatin1String("#"))
                    f->SetAsString(QString::number(pozice));
                else if (clen->HasProperty(vlastnost) && !clen->GetPropertyAsString(vlastnost).isEmpty())
                    ZapisTextZkraceny(*f, clen->GetPropertyAsString(vlastnost), vadny, zkracene);
            }
            nova.Post();
        }
        nova.Close();
    } catch (const std::exception& e) {
        // An unfinished row is cancelled before the table is closed, and the temporary table is
        // then deleted. The old table has not been touched up to this point.
        if (nova.Active()) {
            if (nova.State() != platform::db::TDataSetState::dsBrowse)
                nova.Cancel();
            nova.Close();
        }
        if (nova.Exists())
            nova.DeleteTable();
        chyba += QStringLiteral("Tabulku %1 nelze přepsat (řádek \"%2\"): %3\n").arg(jmeno, vadny, QString::fromUtf8(e.what()));
        return false;
    }
    // Reached only when all rows are posted. The old table must give up its name before the
    // rename, and it is reopened because the caller's set goes on using this same object.
    stara.Close();
    stara.DeleteTable();
    nova.RenameTable(jmeno);
    stara.Open();
    if (!zkracene.isEmpty())
        platform::Ui().Warn(QStringLiteral("Tabulka %1 má užší sloupce, tyto texty jsou v ní uloženy zkrácené: %2")
                                .arg(jmeno, zkracene.join(QLatin1Char(' '))));
    return true;
}

} // namespace

bool UlozCiselnikyPHS_db(forest::TCiselVardo& kontejner, TOvr& ovr, QString& chyba)
{
    bool vse = true;
    for (const TCiselnikPHS& c : CiselnikyPHS()) {
        platform::db::TTable* t = ovr.NajdiTabulku(QLatin1String(c.Soubor));
        forest::TLesniMnozina* seznam = c.Seznam(kontejner);
        // A table the set does not have, or a list the container does not give, is passed over and
        // does not count as a failure.
        if (!t || !seznam)
            continue;
        // The call stands before `&& vse`; the other way round, the first failure would keep the
        // remaining tables from being written.
        vse = UlozCiselnik(c, *seznam, *t, chyba) && vse;
    }
    return vse;
}

} // namespace storage
