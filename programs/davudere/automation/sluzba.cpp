/*
 * Answers calls from the session bus by passing them to the program's windows or to its automation
 * object. Each slot runs its work through Proved, which counts the caller and turns an exception
 * into a bus error. Slots that return numbers fill reference parameters, which Qt sends back as
 * further output values. The remaining functions put the service on the bus and write or remove
 * the file from which the bus can start the program.
 */
#include "programs/davudere/automation/sluzba.h"

#include "programs/davudere/core/program.h"

#include "platform/fs/atomicfile.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <exception>

namespace davudere {

TRelasOleSluzba::TRelasOleSluzba(TDavudere& program, TOknaAutomatu& okna, QObject* parent)
    : QObject(parent), program_(program), okna_(okna), automat_(program.Automat),
      hlidac_(new QDBusServiceWatcher(this))
{
    // Only a departure matters here; arrivals are noticed by Proved at a client's first call.
    hlidac_->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(hlidac_, &QDBusServiceWatcher::serviceUnregistered, this, [this](const QString& klient) {
        klienti_.remove(klient);
        hlidac_->removeWatchedService(klient);
    });
}

// Counts connections, not calls: a client calling five times and another calling once make
// ObjectCount 2. A call from within the process is not counted, and its exception is passed on to
// the caller.
template <typename T>
T TRelasOleSluzba::Proved(const std::function<T()>& clen)
{
    if (calledFromDBus()) {
        // For an incoming call this is the sender's unique connection name, which leaves the bus
        // with the connection.
        const QString klient = message().service();
        if (!klient.isEmpty() && !klienti_.contains(klient)) {
            klienti_.insert(klient);
            // The watcher was built without a connection, and the one to watch is known only from
            // a call. It is set before the name is added.
            hlidac_->setConnection(connection());
            hlidac_->addWatchedService(klient);
        }
    }
    try {
        return clen();
    } catch (const std::exception& e) {
        if (calledFromDBus())
            sendErrorReply(QString::fromLatin1(kChyba), QString::fromUtf8(e.what()));
        else
            throw;
    }
    // Reached after an error reply. sendErrorReply marks the message as answered later, so Qt does
    // not send this empty value as a second reply.
    return T{};
}

void TRelasOleSluzba::VyberPorost(const QString& KodPorostu)
{
    // The slot returns nothing, so int and 0 merely give Proved a type to return.
    Proved<int>([&] {
        // Runs first, so that an exception thrown here leaves the window's stand as it was.
        OverUlozeno(program_.Zapisnik);
        okna_.VyberPorost(KodPorostu);
        return 0;
    });
}

void TRelasOleSluzba::Konec()
{
    Proved<int>([&] {
        OverUlozeno(program_.Zapisnik);
        // The answer leaves before the program closes.
        QTimer::singleShot(0, this, [this] { okna_.Konec(); });
        return 0;
    });
}

// Unlike the other window commands, this one goes ahead without OverUlozeno.
void TRelasOleSluzba::Start()
{
    Proved<int>([&] {
        okna_.Start();
        return 0;
    });
}

void TRelasOleSluzba::ZalozPorost(const QString& Lhc_kod, const QString& Odd, const QString& Dil, const QString& Por,
                                  const QString& PSK, const QString& Etaz, const QString& Plocha, const QString& Vek,
                                  const QString& Lhc_naz)
{
    Proved<int>([&] {
        OverUlozeno(program_.Zapisnik);
        okna_.ZalozPorost({Lhc_kod, Odd, Dil, Por, PSK, Etaz, Plocha, Vek, Lhc_naz});
        return 0;
    });
}

int TRelasOleSluzba::VratPorost(const QString& KodPorostu, int& PocetDrevin, QString& Dreviny, double& Zakm,
                                double& PlochaReduk)
{
    // Cleared before the guarded call, so that after a failure the caller finds zeros and an empty
    // text instead of old values.
    PocetDrevin = 0;
    Dreviny.clear();
    Zakm = PlochaReduk = 0;
    return Proved<int>([&] {
        const TVysledekPorostu v = automat_.VratPorost(KodPorostu);
        PocetDrevin = v.PocetDrevin;
        Dreviny = v.Dreviny;
        Zakm = v.Zakm;
        PlochaReduk = v.PlochaReduk;
        return v.Value;
    });
}

int TRelasOleSluzba::VratDrevinu(const QString& DR_ZKR, double& Zast, double& Dr_Zas_Cel, double& Vyska, double& Tloustka,
                                 double& Dr_zas_ha, double& Dr_g_ha, double& Dr_zas_tab, double& Dr_plo_red,
                                 double& Dr_plocha)
{
    // The outputs are zeroed first here too, and are filled only when VratDrevinu returns without
    // throwing.
    Zast = Dr_Zas_Cel = Vyska = Tloustka = Dr_zas_ha = Dr_g_ha = Dr_zas_tab = Dr_plo_red = Dr_plocha = 0;
    return Proved<int>([&] {
        const TVysledekDreviny v = automat_.VratDrevinu(DR_ZKR);
        Zast = v.Zast;
        Dr_Zas_Cel = v.Dr_Zas_Cel;
        Vyska = v.Vyska;
        Tloustka = v.Tloustka;
        Dr_zas_ha = v.Dr_zas_ha;
        Dr_g_ha = v.Dr_g_ha;
        Dr_zas_tab = v.Dr_zas_tab;
        Dr_plo_red = v.Dr_plo_red;
        Dr_plocha = v.Dr_plocha;
        return v.Value;
    });
}

int TRelasOleSluzba::NajdiPorost(const QString& KodPorostu)
{
    return Proved<int>([&] { return automat_.NajdiPorost(KodPorostu); });
}

// Indexes from -128 to 127 pass unchanged; others wrap by 256 on the usual compilers, so 200
// arrives as -56.
int TRelasOleSluzba::NastavDrevinu(int Index)
{
    // A signed char on the original interface.
    return Proved<int>([&] { return automat_.NastavDrevinu(static_cast<signed char>(Index)); });
}

int TRelasOleSluzba::NajdiDrevinu(const QString& DR_ZKR)
{
    return Proved<int>([&] { return automat_.NajdiDrevinu(DR_ZKR); });
}

// The chain stops at the first step that fails, and `proc` then holds the reason. The object is
// registered before the name, because clients may call as soon as the name appears on the bus.
bool RegistrujSluzbu(TRelasOleSluzba& sluzba)
{
    QDBusConnection sbernice = QDBusConnection::sessionBus();
    QString proc;
    if (!sbernice.isConnected())
        proc = QStringLiteral("sběrnice sezení není dostupná");
    else if (!sbernice.registerObject(QString::fromLatin1(kCestaObjektu), &sluzba,
                                      QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties))
        proc = QStringLiteral("objekt %1 nelze zaregistrovat").arg(QString::fromLatin1(kCestaObjektu));
    else if (!sbernice.registerService(QString::fromLatin1(kJmenoSluzby)))
        proc = QStringLiteral("jméno %1 už na sběrnici je").arg(QString::fromLatin1(kJmenoSluzby));
    if (proc.isEmpty())
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(QStringLiteral("Davudere běží bez automatizace: %1.").arg(proc)));
    return false;
}

QString SouborAktivace()
{
    // An unset and an empty variable are treated alike. With /tmp/x the file is
    // /tmp/x/dbus-1/services/cz.vardo.Davudere.service.
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty())
        data = QDir::home().filePath(QStringLiteral(".local/share"));
    return QDir(data).filePath(QStringLiteral("dbus-1/services/cz.vardo.Davudere.service"));
}

namespace {

// One word of the Exec line, quoted when it holds anything but plain characters.
QString Slovo(const QString& s)
{
    static const QString obycejne = QStringLiteral(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-+=:,@");
    // An empty word counts as not plain and becomes '', since otherwise it would vanish from the
    // line.
    bool prosta = !s.isEmpty();
    for (const QChar c : s)
        prosta = prosta && obycejne.contains(c);
    if (prosta)
        return s;
    // A quote inside closes the quoted part, adds an escaped quote and opens it again: it's
    // becomes 'it'\''s'.
    return QLatin1Char('\'') + QString(s).replace(QLatin1String("'"), QLatin1String("'\\''")) + QLatin1Char('\'');
}

} // namespace

// The options are kept in the Exec line, so a program started by the bus gets the same ones after
// --automation. A directory /home/a b is written as '/home/a b' and stays one argument.
void ZapisAktivaci(const QString& program, const QStringList& volby)
{
    QStringList exec{Slovo(program), QStringLiteral("--automation")};
    for (const QString& v : volby)
        exec << Slovo(v);
    const QString soubor = SouborAktivace();
    QDir().mkpath(QFileInfo(soubor).absolutePath());
    // Both values go into one arg call, so a "%2" within a path is not taken for a placeholder.
    const QString text = QStringLiteral("[D-BUS Service]\nName=%1\nExec=%2\n").arg(QString::fromLatin1(kJmenoSluzby), exec.join(QLatin1Char(' ')));
    platform::WriteFileAtomically(soubor, text.toUtf8());
}

// The result of remove is not examined, so removing a file that is already gone passes silently.
void OdstranAktivaci()
{
    QFile::remove(SouborAktivace());
}

} // namespace davudere
