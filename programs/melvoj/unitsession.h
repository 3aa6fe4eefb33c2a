#pragma once
// What the editor holds of its unit: the unit object, the sorted list of
// compartment numbers and the one compartment in memory, loaded by number
// and written back with only what changed.
#include "forest/ui/comboodd.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace forest {
class TLesniCelek;
class TOknoPrubehu;
class TLHC;
class TObecnyLesniPrvek;
class TOddeleni;
class TPoznNmdDto;
struct TNastaveniCelku;
} // namespace forest

namespace melvoj {

// A compartment number as the list holds it: 3 characters, blanks on the left.
QString PaddedNumber(int number);
// The number of a list entry from its digits alone (0 without digits).
int EntryNumber(const QString& entry);

// Whether a failed save's message says that another program changed a
// row of the compartment since it was read.
bool ChangedByAnotherProgram(const QString& error);

// It is also what the compartment selector switches: it lists the numbers
// unpadded, loads one in place of the held one and saves through Save.
class TUnitSession : public forest::ui::TCelekOddeleni {
public:
    explicit TUnitSession(const forest::TNastaveniCelku& settings);
    ~TUnitSession() override;
    TUnitSession(const TUnitSession&) = delete;
    TUnitSession& operator=(const TUnitSession&) = delete;

    // Opens the data of the directory and loads the unit's selectable texts
    // from its management-set directory; false with a Czech message.
    bool Open(const QString& directory, QString& error);
    forest::TLesniCelek& Unit() const { return *unit_; }
    forest::TLHC* LHC() const;
    forest::TOddeleni* Current() const;
    // The unit's selectable texts of stand groups (notes, NMD, DTO), read
    // from the management-set directory when the unit was opened; the
    // stand-group texts dialog edits and saves them there.
    forest::TPoznNmdDto& StandGroupTexts() const;

    // Called before the held compartment is freed, so that nothing keeps
    // pointing into it.
    std::function<void()> BeforeRelease;

    // The compartment numbers of the unit, padded and sorted by number.
    const QStringList& CompartmentList() const { return list_; }
    void RebuildCompartmentList();
    void AddToList(int number);
    void RemoveFromList(int number);

    // Frees the held compartment and loads the one of that number, which
    // becomes current after the unit's owner changes were applied to it;
    // nullptr (nothing held) when the store has none.
    forest::TOddeleni* Load(int number, QStringList& messages);
    // The first compartment of the list; nullptr when none loads.
    forest::TOddeleni* LoadFirst(QStringList& messages);
    void Release();

    // Takes an element of the held compartment out of its set and frees
    // it; its stored rows (and those below them) are deleted by the next
    // save. A new element has no rows and is simply dropped.
    void Delete(forest::TObecnyLesniPrvek* element);
    // Deletes a compartment's rows, and every row below them, at once;
    // false with a Czech message when the store refuses.
    bool DeleteCompartment(int number, QString& error);

    // The held compartment or anything below it was edited, created or
    // holds deletions not yet saved.
    bool HasChanges() const;
    // Writes what changed; false with a Czech message when any row was not
    // written (the store then undoes the whole call).
    // Sets the entry modes from the typed-in cells, then writes.
    bool Save(QString& error);

    // The compartment selector's view of the unit.
    QStringList SeznamOddeleni() override;
    forest::TOddeleni* AktualniOddeleni() override { return Current(); }
    forest::TOddeleni* NactiMisto(const QString& cislo, QStringList& zpravy) override;
    bool UlozOddeleni(forest::TOddeleni& oddeleni, QString& chyba) override;

private:
    bool DeleteRows(const QString& table, qint32 id, QString& error);

    // The unit's progress window, declared first so that it outlives the unit.
    std::unique_ptr<forest::TOknoPrubehu> progress_;
    std::unique_ptr<forest::TLesniCelek> unit_;
    QStringList list_;
    struct TRow {
        QString table;
        qint32 id;
    };
    std::vector<TRow> deleted_; // stored rows of elements deleted since the last save
};

} // namespace melvoj
