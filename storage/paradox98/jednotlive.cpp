#include "storage/paradox98/jednotlive.h"

#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "framework/kernel/errors.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/tableset.h"

#include <vector>

namespace storage {

using platform::db::TTable;

namespace {

const QString kId = QStringLiteral("ID");

// Deletes every row of the child tables of `decl` below the row `id`.
void SmazDeti(TOvr98& ovr, const TTabulkaSady& decl, qint32 id)
{
    for (const TTabulkaSady* dite : PodrizeneTabulky(decl.Soubor)) {
        TTable& t = ovr.Tabulka(dite->Soubor);
        t.SetRange({id}, {id});
        std::vector<qint32> radky;
        for (t.First(); !t.Eof(); t.Next())
            if (platform::db::TField* f = t.FindField(kId))
                radky.push_back(qint32(f->AsInteger()));
        t.CancelRange();
        for (qint32 r : radky)
            SmazDeti(ovr, *dite, r);
        // Then the rows themselves, from the last one back.
        t.SetRange({id}, {id});
        for (t.First(); !t.Eof(); t.First())
            t.Delete();
        t.CancelRange();
    }
}

struct TOdstraneny {
    forest::TLesniMnozina* Seznam;
    QString Soubor;
};

// The removed-member lists of an element that has removed members.
std::vector<TOdstraneny> Seznamy(forest::TObecnyLesniPrvek& e)
{
    std::vector<TOdstraneny> seznamy;
    if (!e.GetMaSmazany())
        return seznamy;
    if (auto* odd = dynamic_cast<forest::TOddeleni*>(&e))
        seznamy.push_back({odd->SmazanyDilecMN(), QStringLiteral("DILEC.DB")});
    if (auto* p = dynamic_cast<forest::TLesniPrvek*>(&e)) {
        seznamy.push_back({p->GetSmazanyKategorie1MN(), QStringLiteral("PREKRYV.DB")});
        seznamy.push_back({p->GetSmazanyZvlStMN(), QStringLiteral("ZvlSt.DB")});
    }
    if (auto* etaz = dynamic_cast<forest::TEtaz*>(&e))
        seznamy.push_back({etaz->GetSmazanyZalesneniMN(), QStringLiteral("NAVRH.DB")});
    if (auto* dr = dynamic_cast<forest::TDrevina*>(&e))
        seznamy.push_back({dr->SmazanyPoskozeniMN(), QStringLiteral("POSKOZ.DB")});
    return seznamy;
}

} // namespace

bool SmazZaznamSPodrizenymi(TOvr98& ovr, const QString& soubor, qint32 id)
{
    const TTabulkaSady* decl = TabulkaSady(soubor);
    if (!decl || id <= 0)
        return false;
    TTable& t = ovr.Tabulka(decl->Soubor);
    t.CancelRange();
    if (!t.Locate(kId, {id}))
        return false;
    SmazDeti(ovr, *decl, id);
    if (!t.Locate(kId, {id}))
        return false;
    t.Delete();
    return true;
}

bool SmazOdstraneneZaznamy(forest::TOddeleni& oddeleni, TOvr98& ovr, QStringList& zpravy)
{
    if (!oddeleni.GetMaSmazanyRekurz())
        return true;
    std::vector<forest::TObecnyLesniPrvek*> prvky;
    ProjdiOddeleni(oddeleni, [&prvky](forest::TObecnyLesniPrvek& e) { prvky.push_back(&e); });
    bool vse = true;
    for (forest::TObecnyLesniPrvek* e : prvky) {
        for (const TOdstraneny& s : Seznamy(*e)) {
            std::vector<forest::TObecnyLesniPrvek*> clenove;
            for (int i = 0; s.Seznam && i < s.Seznam->Count(); ++i)
                if (auto* c = dynamic_cast<forest::TObecnyLesniPrvek*>(s.Seznam->Element(i)))
                    clenove.push_back(c);
            for (forest::TObecnyLesniPrvek* c : clenove) {
                bool smazan = c->RId() <= 0; // never stored: nothing to delete
                if (!smazan) {
                    try {
                        smazan = SmazZaznamSPodrizenymi(ovr, s.Soubor, c->RId());
                    } catch (const std::exception& chyba) {
                        zpravy << QStringLiteral("Řádek %1 tabulky %2 nelze smazat: %3")
                                      .arg(c->RId())
                                      .arg(s.Soubor, framework::MessageOf(chyba));
                    }
                    if (!smazan)
                        zpravy << QStringLiteral("Smazaný prvek %1 nelze v tabulce %2 nalézt; zůstává k dalšímu uložení.")
                                      .arg(c->GetPropertyAsString(QStringLiteral("CeleOznaceni")).trimmed(), s.Soubor);
                }
                if (smazan)
                    framework::Free(c); // only what is gone from the table leaves the list
                else
                    vse = false;
            }
        }
    }
    return vse;
}

bool UlozOddeleniSeSmazanymi(forest::TOddeleni& oddeleni, TOvr98& ovr, bool bezBarev, QString& chyba)
{
    QStringList zpravy;
    if (!SmazOdstraneneZaznamy(oddeleni, ovr, zpravy)) {
        chyba = zpravy.join(QLatin1Char('\n'));
        return false;
    }
    return UlozZmenyOddeleni_DB98(oddeleni, ovr, bezBarev, chyba);
}

bool SmazOddeleni_DB98(forest::TOddeleni& oddeleni, TOvr98& ovr)
{
    return SmazZaznamSPodrizenymi(ovr, QStringLiteral("ODDELENI.DB"), oddeleni.RId());
}

} // namespace storage
