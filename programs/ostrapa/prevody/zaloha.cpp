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
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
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

// The record of the moves beside S: what they are and how far they went,
// so that a run stopped between two renames can be put back by the next.
//   KROK i         the step under way (the count of steps: the deletion)
//   CIL path       where the converted data lie before the moves
//   PRESUN z na    one rename, in order
//   SMAZAT path    the directory deleted after the renames
struct TZaznamPresunu {
    int Krok = 0;
    QString Cil;
    std::vector<std::pair<QString, QString>> Kroky;
    QString Smazat;

    QByteArray Text() const
    {
        QStringList radky{QStringLiteral("KROK\t%1").arg(Krok), QStringLiteral("CIL\t") + Cil};
        for (const auto& [z, na] : Kroky)
            radky << QStringLiteral("PRESUN\t%1\t%2").arg(z, na);
        if (!Smazat.isEmpty())
            radky << QStringLiteral("SMAZAT\t") + Smazat;
        return (radky.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    }
    bool Nacti(const QByteArray& text)
    {
        bool krok = false;
        for (const QString& radek : QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList pole = radek.split(QLatin1Char('\t'));
            if (pole[0] == QLatin1String("KROK") && pole.size() == 2)
                Krok = pole[1].toInt(&krok);
            else if (pole[0] == QLatin1String("CIL") && pole.size() == 2)
                Cil = pole[1];
            else if (pole[0] == QLatin1String("PRESUN") && pole.size() == 3)
                Kroky.emplace_back(pole[1], pole[2]);
            else if (pole[0] == QLatin1String("SMAZAT") && pole.size() == 2)
                Smazat = pole[1];
            else
                return false;
        }
        return krok && Krok >= 0 && Krok <= int(Kroky.size());
    }
};

QString ZaznamPresunu(const QString& s) { return s + QStringLiteral(".~presun"); }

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
    QFile soubor(ZaznamPresunu(s));
    if (!soubor.exists())
        return true;
    const TZamekRodice zamek(s);
    if (!soubor.exists())
        return true; // the moves of another run, finished meanwhile
    TZaznamPresunu z;
    if (!soubor.open(QIODevice::ReadOnly) || !z.Nacti(soubor.readAll())) {
        zprava = QStringLiteral("Záznam přerušeného přesunu adresářů %1 nelze přečíst; adresáře zůstaly, jak jsou.").arg(soubor.fileName());
        return false;
    }
    soubor.close();
    // The steps before the one under way are done; that one is when its
    // source is gone and its target there.
    int hotovo = z.Krok;
    if (hotovo < int(z.Kroky.size())) {
        const auto& [zKam, na] = z.Kroky[size_t(hotovo)];
        if (!QFileInfo::exists(zKam) && QFileInfo::exists(na))
            ++hotovo;
    }
    if (hotovo == int(z.Kroky.size())) {
        // Every rename was made: only the deletion of the former data is
        // left (what cannot be deleted stays beside, as after a whole run).
        zprava = QStringLiteral("Přesun adresářů přerušený při minulém běhu byl dokončen; převedená data jsou v adresáři %1.").arg(s);
        if (!z.Smazat.isEmpty() && QFileInfo::exists(z.Smazat) && !QDir(z.Smazat).removeRecursively())
            zprava += QStringLiteral(" Původní data v adresáři %1 nelze celá smazat; zůstala tam.").arg(z.Smazat);
        QFile::remove(soubor.fileName());
        return true;
    }
    for (int k = hotovo - 1; k >= 0; --k) {
        const auto& [zKam, na] = z.Kroky[size_t(k)];
        if (!Prejmenuj(na, zKam)) {
            zprava = QStringLiteral("Adresář %1 nelze vrátit do %2: %3; přesun přerušený při minulém běhu nebyl vrácen.")
                         .arg(na, zKam, QString::fromLocal8Bit(std::strerror(errno)));
            z.Krok = k;
            QString chyba;
            ZapisZaznam(s, z, chyba); // what was put back stays put back
            return false;
        }
    }
    QFile::remove(soubor.fileName());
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
    const QString ff = s + QStringLiteral("FF");
    const QString kos = s + QStringLiteral(".~smazat");
    const TZamekRodice zamek(s);
    // The renames of the answer and the directory deleted at the end.
    TZaznamPresunu zaznam;
    zaznam.Cil = t;
    std::vector<std::pair<QString, QString>>& kroky = zaznam.Kroky;
    const bool tJeB = t == b;
    if (odpoved == kBezZalohy) {
        kroky = {{s, kos}, {t, s}};
        zaznam.Smazat = kos;
    } else if (tJeB || odpoved == kZalohaX) {
        // The former data change places with the converted ones.
        kroky = {{s, ff}, {t, s}, {ff, t}};
    } else if (odpoved == kZaloha1) {
        if (QFileInfo::exists(b)) {
            kroky.push_back({b, kos});
            zaznam.Smazat = kos;
        }
        kroky.push_back({s, b});
        kroky.push_back({t, s});
    } else {
        chyba = QStringLiteral("Neznámá odpověď \"%1\" na dotaz na zálohování.").arg(odpoved);
        return false;
    }
    // Checked first: the directories there, the names used on the way free.
    for (const QString& d : {s, t})
        if (!QFileInfo(d).isDir()) {
            chyba = QStringLiteral("Adresář %1 neexistuje; adresáře nebyly přesunuty.").arg(d);
            return false;
        }
    for (const QString& d : {ff, kos})
        if (QFileInfo::exists(d)) {
            chyba = QStringLiteral("Adresář %1 již existuje; adresáře nebyly přesunuty.").arg(d);
            return false;
        }
    if (QFileInfo::exists(ZaznamPresunu(s))) {
        chyba = QStringLiteral("Záznam přerušeného přesunu %1 již existuje; adresáře nebyly přesunuty.").arg(ZaznamPresunu(s));
        return false;
    }
    // Each step is recorded before it is made: a run stopped between two
    // renames is put back by the next one (VratPrerusenyPresun). A step
    // that fails undoes those before it.
    for (size_t k = 0; k < kroky.size(); ++k) {
        zaznam.Krok = int(k);
        bool zapsano = ZapisZaznam(s, zaznam, chyba);
        if (zapsano && !Presun(kroky[k].first, kroky[k].second)) {
            chyba = QStringLiteral("Adresář %1 nelze přesunout do %2: %3; adresáře zůstaly, jak byly.")
                        .arg(kroky[k].first, kroky[k].second, QString::fromLocal8Bit(std::strerror(errno)));
            zapsano = false;
        }
        if (!zapsano) {
            for (size_t h = k; h-- > 0;)
                Prejmenuj(kroky[h].second, kroky[h].first);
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
