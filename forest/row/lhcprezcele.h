#pragma once
// The flat presentation row: the current position of one forest management
// unit (compartment, subcompartment, stand, stand group, storey, species,
// damage, afforestation, forest-record and land rows) as one record whose
// columns bear the database column names. Conditions are evaluated on it,
// the data editor's cursor rules read its checks and set its actions.
//
// The row keeps no values: every read goes to the entity tree at that
// moment, every write straight into it. It owns nothing of the tree; a read
// on a level that has no current element makes one current, creating a
// member named "Vzdy" where the level is empty (levels above the species
// always; species, damage and afforestation rows only when written).
#include "forest/base/obecnylesniprvek.h"
#include "forest/model/unittree.h"

#include <QString>

#include <functional>

namespace forest {

class TDrevina;
class TEtaz;
class TPoskozeni;
class TZalesneni;

// Settings shared by all rows of a program.
struct TNastaveniRadku {
    bool ProvadetDrevinaExit = true;
    bool ZobrazovatPoskozeni = false;
    bool NabizetZast100 = false;
    qint32 RokKurovce = 0; // year of the bark-beetle columns; a program may set it
};
TNastaveniRadku& NastaveniRadku();

class TLHCPrezCele : public TObecnyLesniPrvek {
    VARDO_CLASS(TLHCPrezCele, TObecnyLesniPrvek)
public:
    // The unit presented; set by the creator. Without it every column reads
    // its neutral value, writes and actions do nothing.
    TLHC* LHC = nullptr;
    // Optional list whose member names `ZkrUznDr` lists.
    framework::TElement* SeznamUznDr = nullptr;

    // The species, damage and afforestation rows as a read reaches them:
    // through the current elements of every level, creating nothing;
    // nullptr when a level is empty.
    TDrevina* DrevinaKdyzJe();
    TPoskozeni* PoskozeniKdyzJe();
    TZalesneni* ZalesneniKdyzJe();

    // Sets the property on every position of the current compartment where
    // the condition holds (subcompartments, stands, stand groups, storeys,
    // species and damage rows, then the land rows of each stand).
    void NastavVlastnostDlePodminky(const QString& podminka, const QString& vlastnost, const QString& hodnota);
    // The positions of that walk, each made current before `krok`; nothing
    // without a current compartment.
    void ProjdiPozice(const std::function<void()>& krok);

    QString GetOddDilPorPskEtMinus();
    QString GetZkrUznDr();
    // Does nothing: rules set it where the caller refreshes the screen.
    void SetObnovObrazovku(bool) {}
    void SetNastavProvadetExitDreviny(bool) { NastaveniRadku().ProvadetDrevinaExit = true; }
    void SetNastavNeProvadetExitDreviny(bool) { NastaveniRadku().ProvadetDrevinaExit = false; }
    void SetNastavZobrazovatPoskozeni(bool) { NastaveniRadku().ZobrazovatPoskozeni = true; }
    void SetNastavNeZobrazovatPoskozeni(bool) { NastaveniRadku().ZobrazovatPoskozeni = false; }
    void SetNastavNabizetZast100(bool) { NastaveniRadku().NabizetZast100 = true; }
    qint32 GetProvadetDrevinaExit() { return NastaveniRadku().ProvadetDrevinaExit ? 1 : 0; }
    qint32 GetZobrazovatPoskozeni() { return NastaveniRadku().ZobrazovatPoskozeni ? 1 : 0; }

    // Stand-in values behind the table-declared columns (never read).
    qint32 sloupecInt_ = 0;
    double sloupecReal_ = 0;
    QString sloupecText_;
    bool sloupecBool_ = false;
};

} // namespace forest
