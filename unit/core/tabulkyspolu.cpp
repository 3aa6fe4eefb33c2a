#include "unit/core/tabulkyspolu.h"

#include "platform/db/table.h"
#include "platform/db/writebatch.h"
#include "platform/fs/atomicfile.h"
#include "platform/fs/directories.h"
#include "platform/ui/interaction.h"
#include "storage/paradox98/phslists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace forest {
namespace {

const QString kZaznam = QStringLiteral("ADRESAR");

QByteArray Nativni(const QString& cesta) { return QFile::encodeName(cesta); }

// Forces a folder's entries (the renames into it) to the disk.
void SlozkuNaDisk(const QString& slozka)
{
    const int fd = ::open(Nativni(slozka).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Whether the path is itself (not through a link) a folder or a plain file
// of this user.
bool Vlastni(const QString& cesta, bool slozka)
{
    struct stat st;
    if (::lstat(Nativni(cesta).constData(), &st) != 0 || st.st_uid != ::geteuid())
        return false;
    return slozka ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode);
}

// A directory's identity (device and inode); nothing for a name that is
// not itself a directory (a link, a file, nothing).
struct TIdentita {
    dev_t Zarizeni = 0;
    ino_t Uzel = 0;
    bool operator==(const TIdentita&) const = default;
    QString Text() const { return QStringLiteral("%1:%2").arg(quint64(Zarizeni)).arg(quint64(Uzel)); }
    static std::optional<TIdentita> ZTextu(const QString& text)
    {
        const QStringList casti = text.split(QLatin1Char(':'));
        bool a = false, b = false;
        const TIdentita i{dev_t(casti.value(0).toULongLong(&a)), ino_t(casti.value(1).toULongLong(&b))};
        return casti.size() == 2 && a && b ? std::optional<TIdentita>(i) : std::nullopt;
    }
};

std::optional<TIdentita> IdentitaSlozky(const QString& cesta)
{
    struct stat st;
    if (::lstat(Nativni(cesta).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return std::nullopt;
    return TIdentita{st.st_dev, st.st_ino};
}

// The keys of the record: the code lists' folder by its name beside the
// set, its identity and the identity of the set the record was written in.
const QString kSlozka = QStringLiteral("SLOZKA");
const QString kIdentitaSlozky = QStringLiteral("SLOZKA_ID");
const QString kIdentitaSady = QStringLiteral("SADA_ID");

// The record's lines "KEY=value".
std::map<QString, QString> CtiZaznam(const QByteArray& obsah)
{
    std::map<QString, QString> hodnoty;
    for (const QString& radek : QString::fromUtf8(obsah).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype rovnitko = radek.indexOf(QLatin1Char('='));
        if (rovnitko > 0)
            hodnoty[radek.left(rovnitko)] = radek.mid(rovnitko + 1);
    }
    return hodnoty;
}

// The folder of the code lists that the record of the set `sada` names,
// or why it names none of that set: only a folder under its plain name
// beside the set (no path, no link) counts, and only while it and the set
// are both the directories the record was written for, or both others
// (the data folder copied or moved whole to another disk).
QString SlozkaZeZaznamu(const QString& sada, const QByteArray& obsah, QString& duvod)
{
    const std::map<QString, QString> hodnoty = CtiZaznam(obsah);
    const auto hodnota = [&](const QString& klic) {
        const auto it = hodnoty.find(klic);
        return it == hodnoty.end() ? QString() : it->second;
    };
    const QString jmeno = hodnota(kSlozka);
    const std::optional<TIdentita> slozkaPri = TIdentita::ZTextu(hodnota(kIdentitaSlozky));
    const std::optional<TIdentita> sadaPri = TIdentita::ZTextu(hodnota(kIdentitaSady));
    if (jmeno.isEmpty() || !slozkaPri || !sadaPri) {
        duvod = QStringLiteral("nejmenuje složku vedle sady ani její identitu");
        return {};
    }
    if (jmeno == QLatin1String(".") || jmeno == QLatin1String("..") || jmeno.contains(QLatin1Char('/')) ||
        jmeno.contains(QLatin1Char('\\'))) {
        duvod = QStringLiteral("jmenuje složku %1 mimo složky vedle sady").arg(jmeno);
        return {};
    }
    const QString slozka = QFileInfo(sada).absoluteDir().filePath(jmeno);
    const std::optional<TIdentita> slozkaNyni = IdentitaSlozky(slozka);
    const std::optional<TIdentita> sadaNyni = IdentitaSlozky(sada);
    if (!slozkaNyni || !sadaNyni) {
        duvod = QStringLiteral("jmenuje %1, což není adresář (ale odkaz, soubor nebo nic)").arg(slozka);
        return {};
    }
    if ((*slozkaNyni == *slozkaPri) != (*sadaNyni == *sadaPri)) {
        duvod = QStringLiteral("byl zapsán pro jiný adresář %1 nebo jinou sadu, než jaké tam jsou nyní").arg(slozka);
        return {};
    }
    return slozka;
}

bool JeTabulkaCiselniku(const QString& jmeno)
{
    for (const QString& t : storage::TabulkyCiselnikuPHS())
        if (t.compare(jmeno, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The rows of the kept copy put in place of the table's rows.
void VratRadky(platform::db::TTable& kopie, platform::db::TTable& tabulka)
{
    while (!tabulka.IsEmpty()) {
        tabulka.First();
        tabulka.Delete();
    }
    for (kopie.First(); !kopie.Eof(); kopie.Next()) {
        tabulka.Append();
        for (int i = 0; i < kopie.FieldCount(); ++i)
            if (platform::db::TField* pole = tabulka.FindField(kopie.Fields(i).FieldName()))
                pole->SetValue(kopie.Fields(i).Value());
        tabulka.Post();
    }
}

} // namespace

QString AdresarTabulekSpolu(const QString& sada) { return QDir(sada).filePath(QStringLiteral(".~spolu")); }

bool ZachovejTabulkySpolu(const QString& sada, const QStringList& tabulky, QString& chyba)
{
    if (tabulky.isEmpty())
        return true;
    const QString slozka = AdresarTabulekSpolu(sada);
    const QString adresar = QFileInfo(tabulky.first()).absolutePath();
    // The record names the tables' folder by its name beside the set, so a
    // copy of the data folder puts its tables back into its own folder.
    const QString jmeno = QFileInfo(adresar).fileName();
    const std::optional<TIdentita> tabulek = IdentitaSlozky(adresar);
    const std::optional<TIdentita> vedle = IdentitaSlozky(QFileInfo(sada).absoluteDir().filePath(jmeno));
    const std::optional<TIdentita> vlastni = IdentitaSlozky(sada);
    if (!tabulek || !vedle || !(*tabulek == *vedle) || !vlastni) {
        chyba = QStringLiteral("Tabulky adresáře %1 nelze zapsat spolu se sadou %2: adresář neleží vedle ní.").arg(adresar, sada);
        return false;
    }
    if (::mkdir(Nativni(slozka).constData(), 0700) != 0) {
        chyba = QStringLiteral("Složku %1 nelze vytvořit: %2.").arg(slozka, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    try {
        for (const QString& tabulka : tabulky) {
            // The table file with its index and memo: the same name, any
            // letter case of the endings.
            const QString zaklad = QFileInfo(tabulka).completeBaseName();
            for (const QFileInfo& f : QDir(adresar).entryInfoList(QDir::Files | QDir::Hidden))
                if (f.completeBaseName().compare(zaklad, Qt::CaseInsensitive) == 0 &&
                    QStringList{QStringLiteral("DB"), QStringLiteral("PX"), QStringLiteral("MB")}.contains(f.suffix().toUpper()))
                    platform::CopyFileAtomically(f.filePath(), QDir(slozka).filePath(f.fileName()));
        }
        platform::WriteFileAtomically(QDir(slozka).filePath(kZaznam),
                                      (kSlozka + QLatin1Char('=') + jmeno + QLatin1Char('\n') + kIdentitaSlozky + QLatin1Char('=') +
                                       tabulek->Text() + QLatin1Char('\n') + kIdentitaSady + QLatin1Char('=') + vlastni->Text() +
                                       QLatin1Char('\n'))
                                          .toUtf8());
    } catch (const platform::FileError& e) {
        chyba = QStringLiteral("Tabulky adresáře %1 nelze zachovat ve složce %2: %3").arg(adresar, slozka, QString::fromUtf8(e.what()));
        return false;
    }
    SlozkuNaDisk(slozka);
    SlozkuNaDisk(sada);
    return true;
}

bool VratTabulkySpolu(const QString& sada, QString& chyba)
{
    const QString slozka = AdresarTabulekSpolu(sada);
    struct stat st;
    if (::lstat(Nativni(slozka).constData(), &st) != 0)
        return true;
    const QString zaznam = QDir(slozka).filePath(kZaznam);
    if (Vlastni(slozka, true) && ::lstat(Nativni(zaznam).constData(), &st) != 0 && errno == ENOENT)
        return true; // a save stopped before it had kept every table: it committed none
    QFile soubor(zaznam);
    if (!Vlastni(slozka, true) || !Vlastni(zaznam, false) || !soubor.open(QIODevice::ReadOnly)) {
        platform::Ui().Warn(QStringLiteral("Složku %1 nezapsalo ukládání celku tohoto uživatele; nebyla použita.").arg(slozka));
        return true;
    }
    QString duvod;
    const QString adresar = SlozkaZeZaznamu(sada, soubor.readAll(), duvod);
    if (adresar.isEmpty()) {
        chyba = QStringLiteral("Záznam %1 (tabulky uložené spolu se sadou) %2; podle něj se nic nevrátilo ani "
                               "neodstranilo. Záznam prověřte a složku %3 odstraňte.")
                    .arg(zaznam, duvod, slozka);
        return false;
    }
    QStringList tabulky;
    for (const QFileInfo& f : QDir(slozka).entryInfoList({QStringLiteral("*.db")}, QDir::Files | QDir::Hidden))
        if (JeTabulkaCiselniku(f.fileName()) && Vlastni(f.filePath(), false) &&
            QFileInfo::exists(QDir(adresar).filePath(f.fileName())))
            tabulky << f.fileName();
    try {
        // The tables stay open until their batch ends.
        std::vector<std::unique_ptr<platform::db::TTable>> otevrene;
        const auto otevri = [&](const QString& kde, const QString& jmeno, bool jenCist) -> platform::db::TTable& {
            otevrene.push_back(std::make_unique<platform::db::TTable>());
            platform::db::TTable& t = *otevrene.back();
            t.SetDatabaseName(kde);
            t.SetTableName(jmeno);
            t.SetReadOnly(jenCist);
            t.Open();
            return t;
        };
        platform::db::TWriteBatch davka(adresar);
        for (const QString& jmeno : tabulky)
            VratRadky(otevri(slozka, jmeno, true), otevri(adresar, jmeno, false));
        davka.Commit();
    } catch (const platform::db::EDatabaseError& e) {
        chyba = QStringLiteral("Tabulky %1 v adresáři %2 nelze vrátit do stavu před nedokončeným uložením celku: %3")
                    .arg(tabulky.join(QStringLiteral(", ")), adresar, e.Message());
        return false;
    }
    platform::RemoveDirectoryTree(slozka);
    SlozkuNaDisk(sada);
    return true;
}

} // namespace forest
