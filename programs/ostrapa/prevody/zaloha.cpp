#include "programs/ostrapa/prevody/zaloha.h"

#include "platform/fs/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <cerrno>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ostrapa {

namespace {

QString Sourozenec(const QString& adresar, int n) { return QStringLiteral("%1(%2)").arg(adresar).arg(n); }

bool Prejmenuj(const QString& z, const QString& na)
{
    return std::rename(QFile::encodeName(z).constData(), QFile::encodeName(na).constData()) == 0;
}

QString Cela(const QString& cesta) { return QDir::cleanPath(QFileInfo(cesta).absoluteFilePath()); }

QString Uvozovky(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

} // namespace

QString VolnySourozenec(const QString& adresar)
{
    const QString d = Cela(adresar);
    for (int n = 1;; ++n)
        if (!QFileInfo::exists(Sourozenec(d, n)))
            return Sourozenec(d, n);
}

TTextyZalohy TextyZalohy(const QString& s, const QString& t)
{
    const QString b = Sourozenec(Cela(s), 1);
    TTextyZalohy texty;
    texty.Adresar = Uvozovky(s);
    if (Cela(t) == b) {
        texty.Zal1 = QStringLiteral("Původní zdroj ponechat v ") + Uvozovky(b);
    } else {
        texty.Zal1 = QStringLiteral("Původním zdrojem přemazat ") + Uvozovky(b);
        texty.ZalX = QStringLiteral("Původní zdroj ponechat v ") + Uvozovky(t);
    }
    return texty;
}

namespace {

// The identity of a directory (device and inode): a rename keeps it, so
// the record binds each step to the very directory it moves. None for a
// name that is missing, a link or no directory.
struct TIdentita {
    quint64 Zarizeni = 0;
    quint64 Uzel = 0;
    bool operator==(const TIdentita&) const = default;
    QString Text() const { return QStringLiteral("%1:%2").arg(Zarizeni).arg(Uzel); }
    static std::optional<TIdentita> Z(const QString& text)
    {
        const QStringList casti = text.split(QLatin1Char(':'));
        bool z = false, u = false;
        TIdentita i;
        if (casti.size() == 2) {
            i.Zarizeni = casti[0].toULongLong(&z);
            i.Uzel = casti[1].toULongLong(&u);
        }
        return z && u ? std::optional<TIdentita>(i) : std::nullopt;
    }
};

// What lies under a name, the name itself looked at (a link is not followed).
enum class TDruhJmena { Nic, Adresar, Jine };

TDruhJmena Druh(const QString& cesta, TIdentita* identita = nullptr)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(cesta).constData(), &st) != 0)
        return errno == ENOENT ? TDruhJmena::Nic : TDruhJmena::Jine;
    if (!S_ISDIR(st.st_mode))
        return TDruhJmena::Jine;
    if (identita)
        *identita = {quint64(st.st_dev), quint64(st.st_ino)};
    return TDruhJmena::Adresar;
}

// One rename of the moves: from, to, and the directory it moves.
struct TKrok {
    QString Z;
    QString Na;
    TIdentita Adresar;
    bool operator==(const TKrok&) const = default;
};

// The record of the moves beside S: what they are and how far they went,
// so that a run stopped between two renames can be put back by the next.
//   KROK i                 the step under way (the count of steps: the deletion)
//   CIL path               where the converted data lie before the moves
//   PRESUN z na dev:ino    one rename, in order, with the directory it moves
//   SMAZAT path            the directory deleted after the renames
struct TZaznamPresunu {
    int Krok = 0;
    QString Cil;
    std::vector<TKrok> Kroky;
    QString Smazat;

    QByteArray Text() const
    {
        QStringList radky{QStringLiteral("KROK\t%1").arg(Krok), QStringLiteral("CIL\t") + Cil};
        for (const TKrok& k : Kroky)
            radky << QStringLiteral("PRESUN\t%1\t%2\t%3").arg(k.Z, k.Na, k.Adresar.Text());
        if (!Smazat.isEmpty())
            radky << QStringLiteral("SMAZAT\t") + Smazat;
        return (radky.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    }
    bool Nacti(const QByteArray& text)
    {
        bool krok = false;
        for (const QString& radek : QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList pole = radek.split(QLatin1Char('\t'));
            if (pole[0] == QLatin1String("KROK") && pole.size() == 2) {
                Krok = pole[1].toInt(&krok);
            } else if (pole[0] == QLatin1String("CIL") && pole.size() == 2) {
                Cil = pole[1];
            } else if (pole[0] == QLatin1String("PRESUN") && pole.size() == 4) {
                const std::optional<TIdentita> i = TIdentita::Z(pole[3]);
                if (!i)
                    return false;
                Kroky.push_back({pole[1], pole[2], *i});
            } else if (pole[0] == QLatin1String("SMAZAT") && pole.size() == 2) {
                Smazat = pole[1];
            } else {
                return false;
            }
        }
        return krok && Krok >= 0 && Krok <= int(Kroky.size());
    }
};

QString ZaznamPresunu(const QString& s) { return s + QStringLiteral(".~presun"); }
QString Vymena(const QString& s) { return s + QStringLiteral("FF"); }
QString Kos(const QString& s) { return s + QStringLiteral(".~smazat"); }

// The renames of an answer for S and T (without the identities) and the
// directory deleted after them; `bJe`: S(1) exists (and is not T).
bool PlanPresunu(const QString& s, const QString& t, const QString& odpoved, bool bJe, TZaznamPresunu& z)
{
    const QString b = Sourozenec(s, 1);
    z.Cil = t;
    z.Kroky.clear();
    z.Smazat.clear();
    if (odpoved == kBezZalohy) {
        z.Kroky = {{s, Kos(s), {}}, {t, s, {}}};
        z.Smazat = Kos(s);
    } else if (t == b || odpoved == kZalohaX) {
        // The former data change places with the converted ones.
        z.Kroky = {{s, Vymena(s), {}}, {t, s, {}}, {Vymena(s), t, {}}};
    } else if (odpoved == kZaloha1) {
        if (bJe) {
            z.Kroky.push_back({b, Kos(s), {}});
            z.Smazat = Kos(s);
        }
        z.Kroky.push_back({s, b, {}});
        z.Kroky.push_back({t, s, {}});
    } else {
        return false;
    }
    return true;
}

// Where the directories of the record lie after its first `hotovo` steps:
// name → directory. Empty when the record's steps contradict each other.
std::map<QString, TIdentita> StavPo(const TZaznamPresunu& z, int hotovo)
{
    std::map<QString, TIdentita> stav;
    // The directories there before the first step.
    std::map<QString, TIdentita> pred;
    for (const TKrok& k : z.Kroky) {
        const auto je = stav.find(k.Z);
        if (je == stav.end())
            pred[k.Z] = k.Adresar;
        else if (!(je->second == k.Adresar))
            return {};
        else
            stav.erase(je);
        stav[k.Na] = k.Adresar;
    }
    stav = pred;
    for (int i = 0; i < hotovo; ++i) {
        const TKrok& k = z.Kroky[size_t(i)];
        stav.erase(k.Z);
        stav[k.Na] = k.Adresar;
    }
    return stav;
}

// The disk holds the directories of the record as they lie after `hotovo`
// steps: each name of the moves is the very directory the record names
// there (no link, no other directory), or is free where none lies. The
// directory deleted last may be gone once every rename is made.
bool DiskOdpovida(const TZaznamPresunu& z, int hotovo)
{
    const std::map<QString, TIdentita> stav = StavPo(z, hotovo);
    if (stav.empty())
        return false;
    std::set<QString> jmena;
    for (const TKrok& k : z.Kroky)
        jmena.insert({k.Z, k.Na});
    for (const QString& jmeno : jmena) {
        TIdentita na;
        const TDruhJmena druh = Druh(jmeno, &na);
        const auto ma = stav.find(jmeno);
        if (ma == stav.end() ? druh != TDruhJmena::Nic : druh != TDruhJmena::Adresar || !(na == ma->second)) {
            const bool smazano = hotovo == int(z.Kroky.size()) && jmeno == z.Smazat && druh == TDruhJmena::Nic;
            if (!smazano)
                return false;
        }
    }
    return true;
}

// The reason a record beside S is no record of this suite's moves of S,
// empty when it is one: the record a plain file of this user, every name it
// gives one of S's own names in S's folder (S, S(n), SFF, S.~smazat) in the
// order one answer of the backup question moves them.
QString NeniZaznamemPresunu(const QString& s, const QString& zaznam, TZaznamPresunu& z)
{
    // Opened without following a link, then looked at as opened.
    const int fd = ::open(QFile::encodeName(zaznam).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        return QStringLiteral("není obyčejný soubor (je to odkaz nebo jiný druh souboru)");
    }
    QFile soubor;
    if (!soubor.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return QStringLiteral("nelze přečíst");
    }
    if (st.st_uid != ::geteuid())
        return QStringLiteral("patří jinému uživateli");
    if (!z.Nacti(soubor.readAll()))
        return QStringLiteral("nemá tvar záznamu přesunu");
    // T is a numbered sibling S(n).
    const QString predpona = s + QLatin1Char('(');
    bool cislo = false;
    const int n = z.Cil.startsWith(predpona) && z.Cil.endsWith(QLatin1Char(')'))
                      ? z.Cil.mid(predpona.size(), z.Cil.size() - predpona.size() - 1).toInt(&cislo)
                      : 0;
    if (!cislo || n < 1 || Sourozenec(s, n) != z.Cil)
        return QStringLiteral("jmenuje adresáře, které k adresáři %1 nepatří").arg(s);
    for (const QString& odpoved : {kBezZalohy, kZaloha1, kZalohaX})
        for (const bool bJe : {false, true}) {
            TZaznamPresunu plan;
            PlanPresunu(s, z.Cil, odpoved, bJe, plan);
            bool stejne = plan.Kroky.size() == z.Kroky.size() && plan.Smazat == z.Smazat;
            for (size_t k = 0; stejne && k < plan.Kroky.size(); ++k)
                stejne = plan.Kroky[k].Z == z.Kroky[k].Z && plan.Kroky[k].Na == z.Kroky[k].Na;
            if (stejne)
                return StavPo(z, 0).empty() ? QStringLiteral("si odporuje") : QString();
        }
    return QStringLiteral("jmenuje adresáře, které k adresáři %1 nepatří").arg(s);
}

std::function<void()>& Hacek()
{
    static std::function<void()> hacek;
    return hacek;
}

void PredZmenou()
{
    if (Hacek())
        Hacek()();
}

// Writes the record with the step under way; false with a Czech message.
bool ZapisZaznam(const QString& s, const TZaznamPresunu& z, QString& chyba)
{
    PredZmenou();
    try {
        platform::WriteFileAtomically(ZaznamPresunu(s), z.Text());
    } catch (const platform::FileError& e) {
        chyba = QStringLiteral("%1; adresáře nebyly přesunuty.").arg(QString::fromStdString(e.what()));
        return false;
    }
    return true;
}

bool Presun(const QString& z, const QString& na)
{
    PredZmenou();
    return Prejmenuj(z, na);
}

// Undoes the first `hotovo` renames in reverse order, each recorded first
// (a run stopped meanwhile leaves a record the next run can follow); false
// with the reason in `chyba` when one cannot be undone.
bool VratKroky(const QString& s, TZaznamPresunu& z, int hotovo, QString& chyba)
{
    for (int k = hotovo - 1; k >= 0; --k) {
        const TKrok& krok = z.Kroky[size_t(k)];
        z.Krok = k;
        QString nezapsano;
        ZapisZaznam(s, z, nezapsano);
        if (!Presun(krok.Na, krok.Z)) {
            chyba = QStringLiteral("Adresář %1 nelze vrátit do %2: %3").arg(krok.Na, krok.Z, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
    }
    return true;
}

// The directory that holds S locked while its moves run or are put back:
// a run that starts meanwhile waits, and never takes moves under way for
// stopped ones. The system lets the lock go with a killed process.
class TZamekRodice {
public:
    explicit TZamekRodice(const QString& s)
        : fd_(::open(QFile::encodeName(QFileInfo(s).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~TZamekRodice()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    TZamekRodice(const TZamekRodice&) = delete;
    TZamekRodice& operator=(const TZamekRodice&) = delete;

private:
    int fd_;
};

} // namespace

void NastavPredZmenouPresunu(std::function<void()> hacek) { Hacek() = std::move(hacek); }

bool VratPrerusenyPresun(const QString& adresar, QString& zprava)
{
    const QString s = Cela(adresar);
    const QString zaznam = ZaznamPresunu(s);
    if (Druh(zaznam) == TDruhJmena::Nic)
        return true;
    const TZamekRodice zamek(s);
    if (Druh(zaznam) == TDruhJmena::Nic)
        return true; // the moves of another run, finished meanwhile
    // Only a record this suite wrote for S is followed; any other is left
    // where it is, and nothing is moved or deleted.
    const auto odmitni = [&](const QString& proc) {
        zprava = QStringLiteral("Záznam přesunu adresářů %1 %2; podle něj nebylo nic přesunuto ani smazáno. "
                                "Prověřte adresáře a záznam odstraňte.")
                     .arg(zaznam, proc);
        return false;
    };
    TZaznamPresunu z;
    if (const QString proc = NeniZaznamemPresunu(s, zaznam, z); !proc.isEmpty())
        return odmitni(proc);
    // The steps before the one under way are done; that one may be.
    const int n = int(z.Kroky.size());
    int hotovo = -1;
    if (z.Krok < n && DiskOdpovida(z, z.Krok + 1))
        hotovo = z.Krok + 1;
    else if (DiskOdpovida(z, z.Krok))
        hotovo = z.Krok;
    if (hotovo < 0)
        return odmitni(QStringLiteral("neodpovídá adresářům, které jsou na disku"));
    if (hotovo == n) {
        // Every rename was made: only the deletion of the former data is
        // left (what cannot be deleted stays beside, as after a whole run).
        zprava = QStringLiteral("Přesun adresářů přerušený při minulém běhu byl dokončen; převedená data jsou v adresáři %1.").arg(s);
        if (!z.Smazat.isEmpty() && Druh(z.Smazat) == TDruhJmena::Adresar && !QDir(z.Smazat).removeRecursively())
            zprava += QStringLiteral(" Původní data v adresáři %1 nelze celá smazat; zůstala tam.").arg(z.Smazat);
        QFile::remove(zaznam);
        return true;
    }
    QString chyba;
    if (!VratKroky(s, z, hotovo, chyba)) {
        zprava = chyba + QStringLiteral("; přesun přerušený při minulém běhu nebyl vrácen.");
        return false;
    }
    QFile::remove(zaznam);
    zprava = QStringLiteral("Přesun adresářů přerušený při minulém běhu byl vrácen: adresář %1 je opět na svém místě, "
                            "převedená data zůstala v adresáři %2.")
                 .arg(s, z.Cil);
    return true;
}

bool VratPrerusenePresuny(const QStringList& adresare, QStringList& zpravy, QString& chyba)
{
    for (const QString& a : adresare) {
        if (a.isEmpty())
            continue;
        QString zprava;
        if (!VratPrerusenyPresun(a, zprava)) {
            chyba = zprava;
            return false;
        }
        if (!zprava.isEmpty())
            zpravy << zprava;
    }
    return true;
}

bool PresunZalohy(const QString& sZadany, const QString& tZadany, const QString& odpoved, QString& chyba, QString& zprava)
{
    const QString s = Cela(sZadany);
    const QString t = Cela(tZadany);
    const QString b = Sourozenec(s, 1);
    const TZamekRodice zamek(s);
    // The renames of the answer and the directory deleted at the end.
    TZaznamPresunu zaznam;
    if (!PlanPresunu(s, t, odpoved, t != b && Druh(b) != TDruhJmena::Nic, zaznam)) {
        chyba = QStringLiteral("Neznámá odpověď \"%1\" na dotaz na zálohování.").arg(odpoved);
        return false;
    }
    std::vector<TKrok>& kroky = zaznam.Kroky;
    // Checked first: the directories there (themselves, not links), the
    // names used on the way free.
    std::map<QString, TIdentita> jsou;
    for (const TKrok& k : kroky) {
        if (jsou.count(k.Z) || k.Z == Vymena(s) || k.Z == Kos(s))
            continue;
        TIdentita i;
        switch (Druh(k.Z, &i)) {
        case TDruhJmena::Adresar:
            jsou[k.Z] = i;
            break;
        case TDruhJmena::Nic:
            chyba = QStringLiteral("Adresář %1 neexistuje; adresáře nebyly přesunuty.").arg(k.Z);
            return false;
        case TDruhJmena::Jine:
            chyba = QStringLiteral("%1 není adresář (je to odkaz nebo soubor); adresáře nebyly přesunuty.").arg(k.Z);
            return false;
        }
    }
    for (const QString& d : {Vymena(s), Kos(s)})
        if (Druh(d) != TDruhJmena::Nic) {
            chyba = QStringLiteral("Adresář %1 již existuje; adresáře nebyly přesunuty.").arg(d);
            return false;
        }
    if (Druh(ZaznamPresunu(s)) != TDruhJmena::Nic) {
        chyba = QStringLiteral("Záznam přerušeného přesunu %1 již existuje; adresáře nebyly přesunuty.").arg(ZaznamPresunu(s));
        return false;
    }
    // Each step names the directory it moves.
    for (TKrok& k : kroky) {
        k.Adresar = jsou[k.Z];
        jsou.erase(k.Z);
        jsou[k.Na] = k.Adresar;
    }
    // Each step is recorded before it is made: a run stopped between two
    // renames is put back by the next one (VratPrerusenyPresun). A step
    // that fails undoes those before it.
    for (size_t k = 0; k < kroky.size(); ++k) {
        zaznam.Krok = int(k);
        bool zapsano = ZapisZaznam(s, zaznam, chyba);
        if (zapsano && !Presun(kroky[k].Z, kroky[k].Na)) {
            chyba = QStringLiteral("Adresář %1 nelze přesunout do %2: %3; adresáře zůstaly, jak byly.")
                        .arg(kroky[k].Z, kroky[k].Na, QString::fromLocal8Bit(std::strerror(errno)));
            zapsano = false;
        }
        if (!zapsano) {
            QString nevraceno;
            if (!VratKroky(s, zaznam, int(k), nevraceno)) {
                chyba += QLatin1Char(' ') + nevraceno + QStringLiteral("; záznam %1 zůstal pro příští běh.").arg(ZaznamPresunu(s));
                return false;
            }
            QFile::remove(ZaznamPresunu(s));
            return false;
        }
    }
    zaznam.Krok = int(kroky.size());
    QString nezapsano;
    ZapisZaznam(s, zaznam, nezapsano); // the renames are made; only the deletion is left to finish
    PredZmenou();
    if (!zaznam.Smazat.isEmpty() && !QDir(zaznam.Smazat).removeRecursively())
        zprava = QStringLiteral("Původní data v adresáři %1 nelze celá smazat; zůstala tam.").arg(zaznam.Smazat);
    QFile::remove(ZaznamPresunu(s));
    return true;
}

} // namespace ostrapa
