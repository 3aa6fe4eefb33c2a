#pragma once
// The copy engine of the data manager: elements of the source table set with
// everything below them copied into the target set, each with a new ID from
// the target's counters and linked to its new parent; an element that exists
// in the target is settled by the user's answer.
#include "programs/nivelka/kopie/radky.h"
#include "programs/nivelka/kopie/rozhodovani.h"
#include "programs/nivelka/kopie/urovne.h"

#include <QString>

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace storage {
class TOvr98;
struct TTabulkaSady;
} // namespace storage

namespace nivelka {

// A row of the source list: the designations it names, as far as its table
// has the columns.
struct TRadekSeznamu {
    std::optional<QString> Odd, Dil, Por, Psk;
};

// The result of copying a listed row.
enum TVysledekRadku { Nahrano = 0, ChybiSloupecOdd = 1, ChybiOddeleni = 2, ChybiDilec = 3, ChybiPorost = 4, ChybiSkupina = 5 };

class TKopirovani {
public:
    // `kam` must hold its LHC row (ChybiLHC says whether it does).
    TKopirovani(storage::TOvr98& odkud, storage::TOvr98& kam, TRozhodovani& rozhodovani);

    static bool MaRadekLHC(storage::TOvr98& kam);

    // Copies the element the row names (with ask: conflicts are asked).
    int NahrajRadek(const TRadekSeznamu& radek, bool ptat);
    // Copies every compartment of the source; one that exists is merged.
    void NahrajVsechnaData();

private:
    struct TUsazeni {
        qint32 CilId = 0;      // the element in the target; 0: not copied
        bool Slouceno = false; // merged with the existing one
        qint32 Stary = 0;      // the existing one, deleted once the new one is copied
    };
    TUsazeni Usad(const TUroven& uroven, const TZaznam& zaznam, qint32 cilRodic, const TCesta& cesta, bool ptat);
    qint32 Zkopiruj(const QString& soubor, const TZaznam& zaznam, qint32 cilRodic, const QString& noveOznaceni = {});
    void ZkopirujVse(const QString& soubor, qint32 zdrojRodic, qint32 cilRodic);
    void Dokonci(const TUroven& uroven, const TUsazeni& u);

    void NahrajOddeleni(const TZaznam& odd, bool ptat);
    void NahrajDilec(const TZaznam& dil, qint32 cilOdd, TCesta cesta, bool ptat);
    void NahrajPorost(const TZaznam& por, qint32 cilDil, TCesta cesta, bool ptat);
    void NahrajSkupinu(const TZaznam& psk, qint32 cilPor, TCesta cesta, bool ptat);
    void NahrajPozemek(TDruhUrovne druh, const TZaznam& radek, qint32 cilPor, TCesta cesta, bool ptat);
    void ZkopirujRadkyPorostu(qint32 zdrojPor, qint32 cilPor);

    qint32 ZajistiOddeleni(const TZaznam& odd);
    qint32 ZajistiDilec(const TZaznam& odd, const TZaznam& dil);
    qint32 ZajistiPorost(const TZaznam& odd, const TZaznam& dil, const TZaznam& por);

    // The element of that designation among the rows under `rodic`
    // (compartments: among all, by number); 0 when there is none.
    qint32 NajdiVCili(const TUroven& uroven, qint32 rodic, const QString& oznaceni);
    std::optional<TZaznam> NajdiVeZdroji(const TUroven& uroven, qint32 rodic, const QString& oznaceni);
    QString Oznaceni(const TUroven& uroven, const TZaznam& zaznam);

    // A table copied: its declaration, both sides, and the target's own
    // columns (VAZBA, ID, the designation) as long as its fields stay.
    struct TTabulkaKopie {
        const storage::TTabulkaSady* Decl = nullptr;
        platform::db::TTable* Zdroj = nullptr;
        platform::db::TTable* Cil = nullptr;
        quint64 Serial = 0;
        int Vazba = -1, Id = -1, Oznaceni = -1;
    };
    TTabulkaKopie& Kopie(const QString& soubor);
    // The source rows under a parent; during the whole copy from one reading
    // of each table.
    std::vector<TZaznam> Deti(const QString& soubor, qint32 zdrojRodic);
    bool celaData_ = false;
    std::map<QString, std::unordered_map<qint32, std::vector<TZaznam>>> detiVsech_;
    std::optional<std::unordered_map<int, qint32>> oddeleniCile_; // compartment number → target ID
    std::map<QString, TTabulkaKopie> kopie_;

    storage::TOvr98& odkud_;
    storage::TOvr98& kam_;
    TRozhodovani& rozhodovani_;
    TKopirovaniRadku radky_;
    qint32 lhcId_ = 0;
};

} // namespace nivelka
