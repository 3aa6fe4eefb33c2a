/*
 * Looks up the stand groups and land rows of a loaded compartment in a renumbering table, notes
 * the new designation on the groups found and frees whatever has no match. Land rows that match
 * stay as they are. Each lookup reads the table from its first row to the end, so the table's
 * current record is moved. Separately, one template positions the linked tables of either kind of
 * data module on a stand.
 */
#include "unit/services/precislovani.h"

#include "forest/model/landrows.h"
#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "storage/paradox97/ovr97.h"
#include "storage/paradox98/ovr98.h"

namespace forest {

namespace {

// Removes inner blanks too, so 1 b and 1b are equal; upper and lower case still differ.
QString BezMezer(QString text) { return text.remove(QLatin1Char(' ')); }

QString Pole(platform::db::TTable& t, const char* jmeno) { return t.FieldByName(QString::fromLatin1(jmeno)).AsString(); }

// Frees the members of class T of the set that the table does not list
// under their number.
template <class T>
void PonechUvedene(TLesniMnozina* mnozina, platform::db::TTable& tabulka, const QString& dil, const QString& por,
                   qint32 T::*cislo)
{
    for (T* radek : Cleny<T>(mnozina)) {
        TNoveOznaceni nove;
        // For land rows the SKUPINA column is compared with the row's own number: a row numbered
        // 101 is kept if its subcompartment and stand have a line with SKUPINA 101. Only the
        // answer counts, the new designation is not used.
        if (!NajdiNoveOznaceni(tabulka, dil, por, QString::number(radek->*cislo), nove))
            mnozina->FreeElement(radek);
    }
}

template <class Modul>
void NastavNaPorostModulu(Modul& ovr, qint32 odd, const QString& dil, const QString& por)
{
    platform::db::TTable& lhc = ovr.Tabulka(QStringLiteral("LHC.DB"));
    platform::db::TTable& oddeleni = ovr.Tabulka(QStringLiteral("ODDELENI.DB"));
    platform::db::TTable& dilce = ovr.Tabulka(QStringLiteral("DILEC.DB"));
    platform::db::TTable& porosty = ovr.Tabulka(QStringLiteral("POROST.DB"));
    // The order matters, since each search takes the ID of the record the one before stopped at.
    // LHC.DB is not moved: its current record chooses the unit. If compartment 12 is missing and
    // the search stops at 13, the subcompartment is sought under 13, so a caller that needs an
    // exact hit must compare the fields.
    oddeleni.FindNearest({lhc.FieldByName(QStringLiteral("ID")).AsInteger(), odd});
    dilce.FindNearest({oddeleni.FieldByName(QStringLiteral("ID")).AsInteger(), dil});
    porosty.FindNearest({dilce.FieldByName(QStringLiteral("ID")).AsInteger(), por});
}

} // namespace

// The old compartment number is not part of the comparison, so the table is expected to cover one
// compartment.
bool NajdiNoveOznaceni(platform::db::TTable& tabulka, const QString& dil, const QString& por, const QString& klic,
                       TNoveOznaceni& nove)
{
    nove = {};
    bool nalezeno = false;
    const QString d = BezMezer(dil), p = BezMezer(por), k = BezMezer(klic);
    for (tabulka.First(); !tabulka.Eof(); tabulka.Next())
        if (BezMezer(Pole(tabulka, "DILEC")) == d && BezMezer(Pole(tabulka, "POROST")) == p &&
            BezMezer(Pole(tabulka, "SKUPINA")) == k) {
            nove = {Pole(tabulka, "NODDELENI"), Pole(tabulka, "NDILEC"), Pole(tabulka, "NPOROST")};
            nalezeno = true;
        }
    return nalezeno;
}

void PrevedNaNoveOznaceni(TOddeleni& oddeleni, platform::db::TTable& tabulka)
{
    for (TDilec* dilec : Cleny<TDilec>(oddeleni.DilecMN()))
        for (TPorost* porost : Cleny<TPorost>(dilec->GetPorostMN())) {
            TPorostniSkupinaMN* skupiny = porost->GetPorostniSkupinaMN();
            for (TPorostniSkupina* skupina : Cleny<TPorostniSkupina>(skupiny)) {
                TNoveOznaceni nove;
                // The three parts are joined without a separator: 12, a and 1 give 12a1.
                if (NajdiNoveOznaceni(tabulka, dilec->DIL, porost->POR,
                                      skupina->GetPropertyAsString(QStringLiteral("PSK")), nove))
                    skupina->StareOzn = nove.Oddeleni + nove.Dilec + nove.Porost;
                else
                    skupiny->FreeElement(skupina);
            }
            // Only groups and rows are freed; a stand or subcompartment left empty stays in the
            // compartment.
            PonechUvedene<TBezlesi>(porost->GetBezlesiMN(), tabulka, dilec->DIL, porost->POR, &TBezlesi::BZL);
            PonechUvedene<TJinyPozemek>(porost->GetJinyPozemekMN(), tabulka, dilec->DIL, porost->POR,
                                        &TJinyPozemek::JP);
            PonechUvedene<TOstatni>(porost->GetOstatniMN(), tabulka, dilec->DIL, porost->POR, &TOstatni::OST);
        }
}

void NastavNaPorost(storage::TOvr98& ovr, qint32 odd, const QString& dil, const QString& por)
{
    NastavNaPorostModulu(ovr, odd, dil, por);
}

void NastavNaPorost(storage::TOvr& ovr, qint32 odd, const QString& dil, const QString& por)
{
    NastavNaPorostModulu(ovr, odd, dil, por);
}

} // namespace forest
