#pragma once
// The write lock of a set file shared by several computers: a small INI
// file beside the set file, with the extension ".UZI", section "Sdileni",
// key "Prave_uziva" = the computer that may write the set file, or "nikdo".
// A missing file or key reads as "nikdo".
//
// The lock is taken by creating the lock file exclusively (the file appears
// whole or not at all, and of two computers only one can create it), and a
// lock that is free, stale or given up by the user is moved aside atomically
// before a new one is created, so two writers never both win. Besides the
// computer, the lock names the user, the program and the process with its
// start time, so that a user can be told who holds it and two programs on
// one computer do not both write; existing installations read only
// "Prave_uziva". A process of this computer holds the lock only while it
// runs and, where the start time is recorded, only when it started then (a
// process id is reused once its process has ended).
//
// The lock is used by sets whose KontrolovatSdileni is set: switching the
// set's PouzeCteni to false takes it, switching back to true releases it.
#include <QString>

#include <optional>

namespace forest {

class TLesniMnozina;

inline const QString kNikdo = QStringLiteral("nikdo");

// Who holds (or asks for) the write access.
struct TDrzitelSdileni {
    QString Pocitac = kNikdo; // "Prave_uziva"
    QString Uzivatel;         // "Uzivatel"
    QString Program;          // "Program"
    qint64 Proces = 0;        // "Proces"; 0 when not recorded
    quint64 StartProcesu = 0; // "Start_procesu" (clock ticks since boot); 0 when not recorded
    bool JeNikdo() const { return Pocitac == kNikdo; }
};

// The lock file of a set file: the set file's name with the extension ".UZI".
QString SouborSdileni(const QString& adresaVrdu);
// The holder named by a lock file; "nikdo" when the file or the key is missing.
TDrzitelSdileni CtiDrzteleSdileni(const QString& souborSdileni);
// This process as a holder: computer name, login, program, process id and
// start time.
TDrzitelSdileni TentoProces();
// Whether a holder is this process, or a process of this computer that no
// longer runs (ended, a zombie, or its id now names a process started at
// another time), or this computer as written by a program that records no
// process: such a lock is ours to take or give back.
bool JeMojeSdileni(const TDrzitelSdileni& drzitel);

// Releases the set's write lock when this process holds it (writes "nikdo").
// Nothing happens for a read-only set or one that does not check sharing.
void UvolniSdileni(TLesniMnozina* mnozina);

// Test hook: the identity that TentoProces answers (nullopt: the real one).
void SetIdentitaSdileniProTesty(std::optional<TDrzitelSdileni> identita);

} // namespace forest
