#pragma once
// Pastov's stand database: five Paradox tables in a data directory the user
// chooses (pastovpor, pastovdre, pastovtlo, pastovses, pastovvys). Choosing
// and checking the directory, creating the tables in an empty one and
// upgrading those of older versions; storing, loading and releasing a stand
// under its key; handing out keys and counting duplicate stand key texts.
//
// Questions and messages go through platform::Ui(); database errors (a
// locked table, a failing restructure) reach the caller as
// platform::db::EDatabaseError.
#include "programs/pastov/core/porost.h"
#include "programs/pastov/core/tabulky.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace platform::db {
class TTable;
}

namespace pastov {

// The question put when a directory holds only some of the tables.
QString OtazkaNeuplneDatabaze();
// The refusal of a folder that holds other tables and none of the set.
QString ZpravaCiziSlozky(const QString& slozka);

class TDatabaze {
public:
    TDatabaze();
    ~TDatabaze();
    TDatabaze(const TDatabaze&) = delete;
    TDatabaze& operator=(const TDatabaze&) = delete;

    // The data directory; setting it closes the tables.
    const QString& Slozka() const { return slozka_; }
    void NastavSlozku(const QString& slozka);

    // The flags of the directory check: the directory holds the whole set
    // (or none of it: an empty directory counts as usable); it holds none
    // of the table files and no other tables; it holds other tables and
    // none of the set (neither empty nor usable).
    bool OverenaCesta() const { return overenaCesta_; }
    bool PrazdnaSlozka() const { return prazdna_; }
    bool CiziSlozka() const { return cizi_; }
    void OverSlozkuDat();

    // The start-up choice: the directory of Pastov.INI's [DataBase] Path
    // when it holds a whole set, else the user's choice; the choice is
    // written back to Pastov.INI. False (after the message) when no
    // directory was chosen: the program ends.
    bool VyberData();
    // The user's choice of a data directory (a file chosen in it); an
    // incomplete set is recreated only when the user agrees. False when the
    // user cancelled: the data directory then stays as it was.
    bool VyberSlozkuDat();

    // A directory taken as a chosen one is: tables created when it is
    // empty, then upgraded. Refused (nothing changed or dropped) when it
    // does not exist, holds only some of the tables, or holds other tables
    // and none of the set.
    enum class EPrevzeti { Prevzata, Neexistuje, Neuplna, Cizi };
    EPrevzeti PrevezmiSlozku(const QString& slozka);

    // Brings tables of older versions up to date: TL_MIN in pastovdre, class
    // widths and first mid-diameters, VYPOCTENO and SOUHRN in pastovpor with
    // their values worked out from the stored rows.
    void UpravTabulky();

    // Stores the stand under `klic` after releasing the key; false (nothing
    // written) when pastovpor has no row of that key.
    bool UlozPorost(const TManualy225& porost, int klic);
    // Stores a new stand under a key taken in the same write batch (as
    // NovyKlic takes it): the key and the stand reach the tables together
    // or, when the store fails or the program is stopped, not at all.
    // Answers the key; EDatabaseError when the batch cannot be written.
    int UlozNovyPorost(const TManualy225& porost);
    // The stand stored under `klic`; none when no used row has that key.
    // The class layout of the notebook follows the species loaded last.
    std::optional<TManualy225> NactiPorost(int klic);
    // Empties the row of `klic` (kept with USED false, for the next new
    // stand) and deletes the stand's species, tally, height and summary
    // rows.
    void UvolniPorost(int klic);

    // A key whose pastovpor row exists and is marked used: the first
    // released row, else one above the largest key. Another program that
    // takes the same row or key at the same moment makes the claim look
    // again, so no key is handed out twice.
    int NovyKlic();
    // The used rows holding `kodPorostu` under a key other than `klic`.
    int PocetDuplicit(const QString& kodPorostu, int klic);
    // True when the stand must not be stored: its key text is held by
    // another stand and the user answers No.
    bool KontrolaDuplicity(const QString& kodPorostu, int klic);

    // The table as the database holds it open (opened on first use).
    platform::db::TTable& Tabulka(ETabulkaDb t);
    // Closes every table (before the directory changes).
    void Zavri();

private:
    void PrijmiSlozku(const QString& slozka);
    void Uvolni(int klic);
    bool Zapis(const TManualy225& porost, int klic);
    void DoplnPriznakyPorostu();

    QString slozka_;
    bool overenaCesta_ = false;
    bool prazdna_ = false;
    bool cizi_ = false;
    std::array<std::unique_ptr<platform::db::TTable>, 5> tabulky_;
};

} // namespace pastov
