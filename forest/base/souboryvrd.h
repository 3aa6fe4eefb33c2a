#pragma once
// Element trees kept in model files (sets that are not stored in the
// database: code-list collections of the management sets, selectable texts,
// the list of data sources, cached trees of the unit).
//
// Saving writes the new file beside the old one first; only when it is
// whole are the numbered backups shifted (backup 1 is the newest: name.ext
// becomes name1.ext) and the new file put in place, so a failed save leaves
// the old file and every backup as they were. Each backup is replaced by
// its successor in one step, so a save that is killed midway leaves the
// file and every backup in place. The temporary files that killed writers
// left in the file's folder (platform/fs/staletemps.h) are removed when the
// next save starts.
#include "platform/fs/staletemps.h"

#include <QString>

#include <chrono>
#include <functional>

namespace framework {
class TElement;
}

namespace forest {

// The root element of the model file (the caller owns it), or nullptr when
// the file is missing (reported only when asked) or cannot be read
// (reported). A root that is no owner entity is reported and still returned.
framework::TElement* NactiSouborVrd(const QString& soubor, bool hlasitChybejici);

// Writes the element and its subtree into the file, keeping that many
// numbered backups of the previous versions (0: none). The directory is
// created when missing. A failure is reported with the step reached; the
// answer tells whether the file was written.
bool UlozSouborVrd(framework::TElement* prvek, const QString& soubor, int pocetZaloh);

// The name of backup k of a file (k = 0: the file itself): the number in
// front of the extension of the file name, or after the name without one.
QString JmenoZalohy(const QString& soubor, int k);

// A temporary file of a process that no longer runs is left alone until it
// has not changed for this long: another computer sharing the directory may
// be writing it.
inline constexpr std::chrono::seconds kStariOpustenychSouboru = platform::kStaleTemporaryAge;

// Test hooks: a call before every change a save makes on disk (empty: none),
// and the age above.
void SetKrokUkladaniProTesty(std::function<void()> krok);
void SetStariOpustenychSouboruProTesty(std::chrono::seconds stari);

} // namespace forest
