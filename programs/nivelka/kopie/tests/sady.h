#pragma once
// The small table sets of the data manager's tests: empty sets made from
// the template of the build, rows appended with new IDs, the source unit of
// the tests and a whole set printed as text to compare.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <utility>

namespace storage {
class TOvr98;
}

namespace nivelkatest {

QString Vzorky();
// A new empty set `koren`/`jmeno`/ZDROJ (its PHS beside), with an LHC row unless told.
QString PrazdnaSada(const QString& koren, const QString& jmeno, bool sRadkemLHC = true);
// A writable module on the set.
std::unique_ptr<storage::TOvr98> Modul(const QString& adresar);

using THodnoty = std::initializer_list<std::pair<const char*, QVariant>>;
// Appends a row under `vazba` with the next ID of the table's counter; answers the ID.
qint32 Pridej(storage::TOvr98& ovr, const char* tabulka, qint32 vazba, THodnoty hodnoty = {});
qint32 IdLHC(storage::TOvr98& ovr);

// The source unit: compartment 1 with subcompartments a (stand 1: two
// notes, an overlay, a special status, stand group 1 with two notes, a
// storey, a species with its damage and a proposal, a non-forest row, an
// other-land and a remaining-land row) and b (stand 2 with stand group 2),
// compartment 2 with subcompartment a, stand 1, stand group 1.
void NaplnZdroj(const QString& adresar);
// A copy of that unit as `koren`/`jmeno`/ZDROJ (filled once a process).
QString NaplnenaSada(const QString& koren, const QString& jmeno);

// The set as text: every row reached from the LHC row, one line each,
// indented by level, "TABLE NAME=value …" without IDs and links, siblings
// sorted; then one line per table that holds rows no walk reaches.
QStringList Obsah(const QString& adresar);

} // namespace nivelkatest
