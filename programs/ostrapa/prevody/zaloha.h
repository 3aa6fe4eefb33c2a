#pragma once
// A run whose target is its own source writes into the first free sibling
// S(n) of the source S; afterwards the backup question decides what becomes
// of the former data: deleted ("BEZZAL"), kept in S(1) ("ZAL1") or kept in
// S(n) ("ZALX"). The converted data always end under the name S.
#include <QString>
#include <QStringList>

#include <functional>

namespace ostrapa {

// The caption of the backup question and its answers.
inline const QString kDotazZaloha = QStringLiteral("Dotaz na zálohování");
inline const QString kBezZalohy = QStringLiteral("BEZZAL");
inline const QString kZaloha1 = QStringLiteral("ZAL1");
inline const QString kZalohaX = QStringLiteral("ZALX");

// The first of D(1), D(2), … that does not exist.
QString VolnySourozenec(const QString& adresar);

// The texts of the question for the source `s` and the directory `t`
// holding the converted data: the label, the captions of ButZal1 and
// ButZalX (empty: the button is hidden).
struct TTextyZalohy {
    QString Adresar;
    QString Zal1;
    QString ZalX;
};
TTextyZalohy TextyZalohy(const QString& s, const QString& t);

// Moves the directories after the answer. Every name is checked first (S,
// T and S(1) must be directories themselves, not links), the renames go
// first and are undone in reverse order when one fails, the former data
// are deleted last (a directory that cannot be removed is named in
// `zprava` and left beside under a name of its own). False with a Czech
// message: the directories are then as before.
// Each step is recorded beside S (S.~presun) before it is made, with the
// identity (device, inode) of the directory it moves; the directory
// holding S is locked while the moves run.
bool PresunZalohy(const QString& s, const QString& t, const QString& odpoved, QString& chyba, QString& zprava);

// Puts back the moves of a run stopped between them (killed, power lost)
// as the record beside `adresar` tells: the renames made are undone in
// reverse order, so the former data are under S again and the converted
// ones where the run wrote them; when every rename was made, only the
// deletion of the former data is finished. Nothing to do without a record;
// moves another run is making are waited for, never put back.
// A record is followed only when this suite wrote it for S: a plain file
// of this user (no link), naming only S's own names in S's folder (S,
// S(n), SFF, S.~smazat) in the order of one answer's moves, and the
// directories under those names (never through a link) the very ones it
// names, as they lie before or after its step under way. Any other record
// is left where it is and nothing is moved or deleted: false, the record
// named in `zprava`. `zprava` says what was done; false (with the reason
// there) also when a rename cannot be undone, the record then kept.
bool VratPrerusenyPresun(const QString& adresar, QString& zprava);
// The same for every directory of `adresare` (paths that are no
// directory included: a missing S is what is put back); the messages go
// to `zpravy`, false with the failure in `chyba`.
bool VratPrerusenePresuny(const QStringList& adresare, QStringList& zpravy, QString& chyba);

// Test seam: called before every change the moves make on disk (each
// record written, each rename, the deletion), so that a test can end the
// process there as a kill would.
void NastavPredZmenouPresunu(std::function<void()> hacek);

} // namespace ostrapa
