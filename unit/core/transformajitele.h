#pragma once
// The unit's stand designation changes by owner: read from the shared
// auxiliary directory and cleaned of entries that repeat a stand.
#include <QString>

namespace forest {
class TTransforDleMajiteleMN;
class TmajetkyMN;

// The changes held in `TransMaj.VRD` of the shared auxiliary directory,
// cleaned; nullptr when the directory is not given, the file is missing or
// it holds no change set (the reader reports a file it cannot read). The
// caller owns the answer.
TTransforDleMajiteleMN* NactiTransforDleMajitele(const QString& adresarSpolecnychPomDat, TmajetkyMN* majetky);

// Sorts the changes by their OddDilPor key and keeps one entry per stand:
// of two entries for the same stand the one naming the owner registered for
// the stand stays; without a registered owner the later entry stays.
void ProcistiTransforDleMajitele(TTransforDleMajiteleMN& zmeny, TmajetkyMN* majetky);

} // namespace forest
