#include "forest/base/sdileni.h"

#include "forest/base/lesnimnozina.h"
#include "forest/base/procesy.h"

#include "dialogs/utils/alarm.h"
#include "framework/kernel/errors.h"
#include "platform/fs/atomicfile.h"
#include "platform/fs/filenames.h"
#include "platform/ini/inifile.h"
#include "platform/text/codepage.h"
#include "platform/ui/interaction.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace forest {

namespace {

const QString kSekce = QStringLiteral("Sdileni");
const QString kKlicDrzitele = QStringLiteral("Prave_uziva");
const QString kKlicUzivatele = QStringLiteral("Uzivatel");
const QString kKlicProgramu = QStringLiteral("Program");
const QString kKlicProcesu = QStringLiteral("Proces");
const QString kKlicStartu = QStringLiteral("Start_procesu");

// Taking a lock that changes hands meanwhile is tried again this many times.
constexpr int kPokusy = 5;

std::optional<TDrzitelSdileni>& TestIdentity()
{
    static std::optional<TDrzitelSdileni> identity;
    return identity;
}

QByteArray LockText(const TDrzitelSdileni& holder)
{
    QString text = QLatin1Char('[') + kSekce + QStringLiteral("]\r\n") + kKlicDrzitele + QLatin1Char('=') +
                   holder.Pocitac + QStringLiteral("\r\n");
    if (!holder.JeNikdo()) {
        text += kKlicUzivatele + QLatin1Char('=') + holder.Uzivatel + QStringLiteral("\r\n");
        text += kKlicProgramu + QLatin1Char('=') + holder.Program + QStringLiteral("\r\n");
        text += kKlicProcesu + QLatin1Char('=') + QString::number(holder.Proces) + QStringLiteral("\r\n");
        if (holder.StartProcesu != 0)
            text += kKlicStartu + QLatin1Char('=') + QString::number(holder.StartProcesu) + QStringLiteral("\r\n");
    }
    return platform::ToCp1250(text);
}

[[noreturn]] void Fail(const QString& what, const QString& path, int error)
{
    throw platform::FileError(
        (what + QStringLiteral(" \"") + path + QStringLiteral("\": ") + QString::fromLocal8Bit(std::strerror(error)))
            .toStdString());
}

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// Creates the lock file with the holder's text unless it exists. The text is
// written beside first and linked into place, so that the file appears
// whole; where the file system has no links the file is created exclusively.
bool CreateExclusively(const QString& path, const TDrzitelSdileni& holder)
{
    const QByteArray bytes = LockText(holder);
    int rc = 0;
    int error = 0;
    {
        platform::TTemporaryFile temporary(path); // removed again once linked
        temporary.Write(bytes);
        temporary.Finish();
        rc = ::link(Native(temporary.Path()).constData(), Native(path).constData());
        error = errno;
    }
    if (rc == 0)
        return true;
    if (error == EEXIST)
        return false;
    if (error != EPERM && error != EOPNOTSUPP && error != ENOSYS && error != EMLINK && error != EXDEV)
        Fail(QStringLiteral("Nelze vytvořit soubor"), path, error);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (QFileInfo::exists(path))
            return false;
        throw platform::FileError(
            (QStringLiteral("Nelze vytvořit soubor \"") + path + QStringLiteral("\": ") + file.errorString()).toStdString());
    }
    return file.write(bytes) == bytes.size() && file.flush();
}

// Moves the lock file out of the way when its holder passes the test, and
// answers whether it did. The file is first renamed aside (of two processes
// only one can), then judged by what it holds; a lock that does not pass
// goes back unless a new one has appeared meanwhile.
template <class Test>
bool RemoveIf(const QString& path, Test test)
{
    const QString aside = platform::TTemporaryFile(path).Release(); // a name of its own, renamed over
    if (std::rename(Native(path).constData(), Native(aside).constData()) != 0) {
        if (errno == ENOENT)
            return false; // gone meanwhile: the caller looks again
        Fail(QStringLiteral("Nelze odstranit zámek"), path, errno);
    }
    if (test(CtiDrzteleSdileni(aside))) {
        QFile::remove(aside);
        return true;
    }
    if (::link(Native(aside).constData(), Native(path).constData()) != 0 && errno != EEXIST &&
        !QFileInfo::exists(path))
        std::rename(Native(aside).constData(), Native(path).constData());
    QFile::remove(aside);
    return false;
}

bool IsFree(const TDrzitelSdileni& holder) { return holder.JeNikdo() || JeMojeSdileni(holder); }

QString HolderDetails(const TDrzitelSdileni& holder)
{
    QStringList parts;
    if (!holder.Uzivatel.isEmpty())
        parts << QStringLiteral("uživatel ") + holder.Uzivatel;
    if (!holder.Program.isEmpty())
        parts << QStringLiteral("program ") + holder.Program;
    if (holder.Proces > 0)
        parts << QStringLiteral("proces ") + QString::number(holder.Proces);
    return parts.isEmpty() ? QString() : QStringLiteral("(") + parts.join(QStringLiteral(", ")) + QStringLiteral(")");
}

// Asks whether to write although another holds the lock.
bool UserOverrides(const QString& setFile, const TDrzitelSdileni& holder)
{
    QStringList lines;
    lines << QStringLiteral("Soubor \"") + setFile + QLatin1Char('"');
    lines << QStringLiteral("je uživatelem \"") + holder.Pocitac + QStringLiteral("\" již otevřen pro zápis.");
    if (const QString details = HolderDetails(holder); !details.isEmpty())
        lines << details;
    lines << QStringLiteral("Pokud jej přepišete, nemusí se zapsat některé změny. Chcete přesto zapsat?");
    return platform::Ui().Ask(lines.join(QLatin1Char('\n')), platform::Buttons::YesNo, platform::Answer::No) ==
           platform::Answer::Yes;
}

} // namespace

QString SouborSdileni(const QString& adresaVrdu) { return platform::ChangeFileExt(adresaVrdu, QStringLiteral(".UZI")); }

TDrzitelSdileni CtiDrzteleSdileni(const QString& souborSdileni)
{
    const platform::IniFile ini(souborSdileni);
    TDrzitelSdileni holder;
    holder.Pocitac = ini.ReadString(kSekce, kKlicDrzitele, kNikdo);
    holder.Uzivatel = ini.ReadString(kSekce, kKlicUzivatele);
    holder.Program = ini.ReadString(kSekce, kKlicProgramu);
    holder.Proces = ini.ReadInteger(kSekce, kKlicProcesu, 0);
    holder.StartProcesu = ini.ReadString(kSekce, kKlicStartu).toULongLong();
    return holder;
}

TDrzitelSdileni TentoProces()
{
    if (TestIdentity())
        return *TestIdentity();
    TDrzitelSdileni me;
    me.Pocitac = dialogs::GetComputerNameStr();
    me.Uzivatel = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
    if (QCoreApplication::instance())
        me.Program = QCoreApplication::applicationName();
    me.Proces = QCoreApplication::applicationPid();
    me.StartProcesu = StartProcesu(me.Proces).value_or(0);
    return me;
}

void SetIdentitaSdileniProTesty(std::optional<TDrzitelSdileni> identita) { TestIdentity() = std::move(identita); }

bool JeMojeSdileni(const TDrzitelSdileni& drzitel)
{
    const TDrzitelSdileni me = TentoProces();
    if (drzitel.Pocitac != me.Pocitac)
        return false;
    return drzitel.Proces == 0 || drzitel.Proces == me.Proces || !ProcesBezi(drzitel.Proces, drzitel.StartProcesu);
}

void UvolniSdileni(TLesniMnozina* mnozina)
{
    if (!mnozina || mnozina->PouzeCteni() || !mnozina->KontrolovatSdileni())
        return;
    const QString path = SouborSdileni(mnozina->AdresaVrdu());
    if (!JeMojeSdileni(CtiDrzteleSdileni(path)))
        return; // held by another, or by nobody: not ours to touch
    if (RemoveIf(path, JeMojeSdileni))
        CreateExclusively(path, TDrzitelSdileni{}); // "nikdo", unless another has taken it meanwhile
}

void TLesniMnozina::SetPouzeCteni(bool pouzeCteni)
{
    QString marker = QStringLiteral("0");
    QString path;
    try {
        if (pouzeCteni) {
            marker = QStringLiteral("1");
            UvolniSdileni(this);
            PouzeCteni_ = true;
            return;
        }
        if (!KontrolovatSdileni_) {
            PouzeCteni_ = false;
            return;
        }
        marker = QStringLiteral("2");
        path = AdresaVrdu_;
        const QString lock = SouborSdileni(path);
        for (int attempt = 0; attempt < kPokusy; ++attempt) {
            marker = QStringLiteral("3");
            if (CreateExclusively(lock, TentoProces())) {
                PouzeCteni_ = false;
                return;
            }
            marker = QStringLiteral("4");
            const TDrzitelSdileni holder = CtiDrzteleSdileni(lock);
            if (IsFree(holder)) {
                RemoveIf(lock, IsFree);
                continue;
            }
            marker = QStringLiteral("5");
            if (!UserOverrides(path, holder)) {
                PouzeCteni_ = true;
                return;
            }
            marker = QStringLiteral("6");
            const QString refused = holder.Pocitac;
            RemoveIf(lock, [&refused](const TDrzitelSdileni& h) { return h.Pocitac == refused || IsFree(h); });
        }
        throw framework::Exception(QStringLiteral("Zámek souboru \"") + lock +
                                   QStringLiteral("\" se stále mění, zápis se nepodařilo získat."));
    } catch (const std::exception& error) {
        platform::Ui().Error(QStringLiteral(" chyba v TLesniMnozina.SetPouzeCteni chy=") + marker +
                             QLatin1Char('\n') + framework::MessageOf(error));
        platform::Ui().Error(QStringLiteral("AO=") + path);
        platform::Ui().Error(QStringLiteral("historie=") + Historie());
    }
}

} // namespace forest
