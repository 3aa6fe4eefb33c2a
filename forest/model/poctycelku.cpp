/*
 * Adds up, compartment by compartment, the numbers of lines the unit will give, and collects its
 * owners in a three-level tree of named groups. The counters only grow, so a compartment passed
 * twice is counted twice, while the tree finds existing groups by name and stays the same when
 * rows repeat. The owner list is read from the finished tree, and its size is taken from that same
 * list, so the count and the lines agree.
 */
#include "forest/model/poctycelku.h"

#include "forest/model/korekce.h"
#include "forest/model/korekcepruchod.h"
#include "framework/kernel/entity.h"

namespace forest {

namespace {

using namespace korekce;

// A null list counts as zero, so callers need not test for it.
template <class TMnozina>
qint32 Pocet(TMnozina* seznam)
{
    return seznam ? seznam->Count() : 0;
}

// Blank and missing values share the name "___", which Pojmenovana later recognises; both must use
// the same text.
QString Skupina(framework::TElement& prvek, const char* vlastnost)
{
    const QString text = prvek.GetPropertyAsString(QLatin1String(vlastnost)).trimmed();
    return text.isEmpty() ? QStringLiteral("___") : text;
}

framework::TOwnerEntity* NajdiNeboVytvor(framework::TOwnerEntity& rodic, const QString& jmeno)
{
    if (auto* e = dynamic_cast<framework::TOwnerEntity*>(rodic.FindElementByName(jmeno)))
        return e;
    auto* skupina = new framework::TOwnerEntity;
    skupina->SetName(jmeno);
    rodic.SetNextElement(skupina);
    return skupina;
}

bool Pojmenovana(framework::TElement* e) { return e && e->Name() != QLatin1String("___"); }

} // namespace

void TPoctyCelku::Pridej(TOddeleni& oddeleni)
{
    // Has to run before the counting, because it may add the parcel parts that are counted below.
    ZajistiCastiParcel(oddeleni);
    for (TPorost* por : Porosty(oddeleni)) {
        for (TPorostniSkupina* psk : Skupiny(*por)) {
            CastiParcelSkupin += Pocet(psk->GetCastParcelyMN());
            // A storey without species still gives one line: storeys with 3, 0 and 1 species rows
            // add 3 + 1 + 1 = 5.
            for (TEtaz* etaz : Etaze(*psk))
                DrevinyAHoliny += std::max<qint32>(1, Pocet(etaz->GetDrevinaMN()));
        }
        Bezlesi += Pocet(por->GetBezlesiMN());
        JinePozemky += Pocet(por->GetJinyPozemekMN());
        Ostatni += Pocet(por->GetOstatniMN());
        for (TLesniPlosnyNeporostniPrvek* radek : BezlesiAJine(*por))
            (radek->Is<TBezlesi>() ? CastiParcelBezlesi : CastiParcelJinychPozemku) += Pocet(radek->GetCastParcelyMN());
    }
}

framework::TOwnerEntity* GetKatDleMaj(TLHC& lhc)
{
    if (auto* e = dynamic_cast<framework::TOwnerEntity*>(lhc.FindElementByName(QStringLiteral("KatDleMaj"))))
        return e;
    auto* kat = new framework::TOwnerEntity;
    kat->SetName(QStringLiteral("KatDleMaj"));
    lhc.SetNextElement(kat);
    return kat;
}

// Two rows with the same owner, kind and cadastre end in one level-3 group, so the tree holds
// distinct triples and not rows.
void PridejDoKatDleMaj(framework::TOwnerEntity& katDleMaj, TOddeleni& oddeleni)
{
    for (TPorost* por : Porosty(oddeleni))
        for (TLesniPlosnyPrvek* radek : PlosneRadky(*por)) {
            framework::TOwnerEntity* majitel = NajdiNeboVytvor(katDleMaj, Skupina(*radek, "MAJ_KOD"));
            framework::TOwnerEntity* druh = NajdiNeboVytvor(*majitel, Skupina(*radek, "MAJ_DRUH"));
            NajdiNeboVytvor(*druh, Skupina(*radek, "KU_KOD"));
        }
}

std::vector<TMajitelKatastru> MajiteleKatDleMaj(framework::TOwnerEntity& katDleMaj)
{
    std::vector<TMajitelKatastru> trojice;
    for (int i = 0; i < katDleMaj.GetCount(); ++i) {
        framework::TElement* majitel = katDleMaj.GetElement(i);
        // A null or childless entry gives a null entity here, and the loop conditions below then
        // skip it.
        framework::TEntity* druhy = majitel ? majitel->AsEntity() : nullptr;
        for (int j = 0; druhy && j < druhy->GetCount(); ++j) {
            framework::TElement* druh = druhy->GetElement(j);
            // An unnamed kind drops its whole branch. The owner's name is not tested, so a triple
            // can carry "___" as its Kod.
            framework::TEntity* katastry = Pojmenovana(druh) ? druh->AsEntity() : nullptr;
            for (int k = 0; katastry && k < katastry->GetCount(); ++k)
                if (framework::TElement* katastr = katastry->GetElement(k); Pojmenovana(katastr))
                    trojice.push_back({majitel->Name(), druh->Name(), katastr->Name()});
        }
    }
    return trojice;
}

qint32 PocetMajitelu(framework::TOwnerEntity& katDleMaj) { return qint32(MajiteleKatDleMaj(katDleMaj).size()); }

} // namespace forest
