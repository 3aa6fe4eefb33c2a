#pragma once
// The compartment index of an exchange directory kept as model files in the
// unit's auxiliary data directory: OddSezn.VRD (the compartment list) and
// PPFST.VRD, BZLFST.VRD, JPFST.VRD (lines compartment=offset of each data
// file), so that opening the directory again reads no data line.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace forest {

// A list saved as a string-list element, one item a line. `nalezen` tells
// whether the file held one; the lines in order.
QStringList NactiSeznamZVrd(const QString& soubor, bool& nalezen);
// The same for lines name=value: every name padded to 3 characters with
// blanks on the left (a line without a name unchanged), then sorted.
QStringList NactiSeznamHodnotZVrd(const QString& soubor, bool& nalezen);
bool UlozSeznamDoVrd(const QStringList& seznam, const QString& soubor);
// Whether a cache file exists and was written after every one of the files
// it lists (a source file that does not exist does not count): an older
// cache is built again, so that what was added since is not missed.
bool JeNovejsiNez(const QString& cache, const QStringList& zdroje);

// The offsets of PP, BZL and JP, in that order.
struct TRejstrikFST {
    QList<int> Seznam;
    QMap<int, qint64> Soubory[3];
};

// True only when the directory holds all four files, each newer than every
// file of `zdroje` (the data files indexed): an incomplete or older cache is
// built again; nothing is read without a directory.
bool NactiRejstrikFSTZVrd(const QString& adresarPomDat, TRejstrikFST& rejstrik, const QStringList& zdroje = {});
// Writes OddSezn.VRD, BZLFST.VRD, JPFST.VRD and PPFST.VRD in that order;
// nothing without a directory.
void UlozRejstrikFSTDoVrd(const QString& adresarPomDat, const TRejstrikFST& rejstrik);

} // namespace forest
