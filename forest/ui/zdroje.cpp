#include "forest/ui/zdroje.h"

#include "dialogs/questions/questions.h"
#include "framework/kernel/classbuilder.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/errors.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/fs/atomicfile.h"
#include "platform/fs/paths.h"
#include "platform/ui/interaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace forest::ui {

VARDO_DESCRIBE(TZdroje)
{
    c.Integer("LHC_KOD", &Self::LHC_KOD);
    c.String("LHC_NAZ", &Self::LHC_NAZ);
    c.String("ZDROJ_ADR", &Self::ZDROJ_ADR);
    c.Float("MDateTime", &Self::MDateTime);
    c.String("SDateTime", &Self::GetSDateTime).NotStored();
    c.Float("DateTimeJakoMinusFloat", &Self::GetDateTimeJakoMinusFloat).NotStored();
}

VARDO_DESCRIBE(TZdrojeMN) { (void)c; }

TZdrojeMN::TZdrojeMN()
{
    SetTridaPrvku(&TZdroje::StaticClass());
    SetPredponaName(QStringLiteral("Zdroje"));
}

void RegisterDataSourceClasses()
{
    static const bool registered = [] {
        framework::RegisterElementClass(TZdroje::StaticClass());
        framework::RegisterElementClass(TZdrojeMN::StaticClass());
        return true;
    }();
    (void)registered;
}

namespace {
const QDateTime kPocatek(QDate(1899, 12, 30), QTime(0, 0));
constexpr double kMsZaDen = 86400000.0;

bool JeKoren(const QString& adresar)
{
    const QString cesta = QDir::cleanPath(platform::MapPath(adresar));
    return QDir(cesta).isRoot() || cesta == QLatin1String("/");
}

// Copies one file over the target through a temporary file.
bool KopirujSoubor(const QString& zdroj, const QString& cil, QString& chyba)
{
    QFile f(zdroj);
    if (!f.open(QIODevice::ReadOnly)) {
        chyba = QStringLiteral("Soubor %1 nelze přečíst.").arg(zdroj);
        return false;
    }
    try {
        platform::WriteFileAtomically(cil, f.readAll());
    } catch (const std::exception& e) {
        chyba = framework::MessageOf(e);
        return false;
    }
    return true;
}

// The file beside `soubor` with the other extension, whatever its letter case.
QString SPriponou(const QString& soubor, const QString& pripona)
{
    const QFileInfo info(soubor);
    return platform::ResolveInDir(info.path(), info.completeBaseName() + pripona);
}

QString AdresarNeboProgram(const QString& adresar) { return adresar.isEmpty() ? platform::ProgramDir() : adresar; }

} // namespace

double CasNaDny(const QDateTime& cas) { return double(kPocatek.msecsTo(cas)) / kMsZaDen; }

QDateTime DnyNaCas(double dny) { return kPocatek.addMSecs(qint64(dny * kMsZaDen + (dny >= 0 ? 0.5 : -0.5))); }

QString TZdroje::GetSDateTime() const
{
    return MDateTime == 0 ? QString() : QLocale().toString(DnyNaCas(MDateTime), QLocale::ShortFormat);
}

QString SouborZdroju(const QString& adresarProgramu)
{
    return platform::ResolveInDir(adresarProgramu, QStringLiteral("ZdrojeAdr.Vrd"));
}

bool ZapamatujZdroj(TZdrojeMN& zdroje, const QString& adresar, const QDateTime& kdy, QString& chyba)
{
    // The directory is checked before any entry changes.
    const QString lhc = platform::ResolveInDir(platform::MapPath(adresar.trimmed()), QStringLiteral("LHC.DB"));
    if (!QFileInfo::exists(lhc)) {
        chyba = QStringLiteral("V adresáři %1 není tabulka LHC.DB.").arg(adresar.trimmed());
        return false;
    }
    qint32 kod = 0;
    QString nazev;
    try {
        platform::db::TTable t;
        t.SetTableName(lhc);
        t.Open();
        t.First();
        if (!t.Eof()) {
            if (platform::db::TField* f = t.FindField(QStringLiteral("LHC_KOD")))
                kod = qint32(f->AsInteger());
            if (platform::db::TField* f = t.FindField(QStringLiteral("LHC_NAZ")))
                nazev = f->AsString().trimmed();
        }
        t.Close();
    } catch (const std::exception& e) {
        chyba = QStringLiteral("Tabulku %1 nelze přečíst: %2").arg(lhc, framework::MessageOf(e));
        return false;
    }
    TZdroje* zdroj = dynamic_cast<TZdroje*>(zdroje.PrvekPodleHodnotyProperty(QStringLiteral("ZDROJ_ADR"), adresar));
    if (!zdroj && zdroje.Count() < kNejviceZdroju) {
        zdroje.SetNovyPrvekVzdy(QStringLiteral("Zdroje %1").arg(zdroje.Count() + 1));
        zdroj = dynamic_cast<TZdroje*>(zdroje.AktualniPrvek());
    }
    if (!zdroj)
        zdroj = dynamic_cast<TZdroje*>(zdroje.PrvekSNejvetsiHodnotou(QStringLiteral("DateTimeJakoMinusFloat")));
    if (!zdroj) {
        chyba = QStringLiteral("Zdroj dat nelze zapamatovat.");
        return false;
    }
    zdroj->ZDROJ_ADR = adresar.trimmed();
    zdroj->LHC_KOD = kod;
    zdroj->LHC_NAZ = nazev;
    zdroj->MDateTime = CasNaDny(kdy);
    return true;
}

bool KopirujVsechnySoubory(const QString& zdroj, const QString& cil, QStringList& chyby)
{
    const QString z = platform::MapPath(zdroj), c = platform::MapPath(cil);
    if (!QFileInfo(z).isDir()) {
        chyby << QStringLiteral("Adresář %1 neexistuje.").arg(zdroj);
        return false;
    }
    if (!QDir().mkpath(c)) {
        chyby << QStringLiteral("Adresář %1 nelze vytvořit.").arg(cil);
        return false;
    }
    bool vse = true;
    for (const QFileInfo& f : QDir(z).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        QString chyba;
        if (!KopirujSoubor(f.filePath(), QDir(c).filePath(f.fileName()), chyba)) {
            chyby << chyba;
            vse = false;
        }
    }
    return vse;
}

QString KopirujTabulkuDoAdresareExe(const QString& tabulka, const QString& adresar)
{
    const QString zdroj = platform::MapPath(tabulka);
    const QString cilAdr = AdresarNeboProgram(adresar);
    const QString jmeno = QFileInfo(zdroj).completeBaseName();
    const QString cil = QDir(cilAdr).filePath(jmeno + QStringLiteral(".db"));
    QString chyba;
    if (!KopirujSoubor(zdroj, cil, chyba)) {
        platform::Ui().Error(QStringLiteral("Tabulku %1 nelze zkopírovat do %2: %3").arg(tabulka, cilAdr, chyba));
        return {};
    }
    const QString px = SPriponou(zdroj, QStringLiteral(".px"));
    if (QFileInfo::exists(px) && !KopirujSoubor(px, QDir(cilAdr).filePath(jmeno + QStringLiteral(".px")), chyba)) {
        QFile::remove(cil);
        platform::Ui().Error(QStringLiteral("Index tabulky %1 nelze zkopírovat do %2: %3").arg(tabulka, cilAdr, chyba));
        return {};
    }
    return cil;
}

bool PresunTabulkuZAdresareExe(const QString& tabulka, QString& chyba, const QString& adresar)
{
    const QString cil = platform::MapPath(tabulka);
    const QString zAdr = AdresarNeboProgram(adresar);
    const QString jmeno = QFileInfo(cil).completeBaseName();
    const QString kopie = platform::ResolveInDir(zAdr, jmeno + QStringLiteral(".db"));
    const QString kopiePx = platform::ResolveInDir(zAdr, jmeno + QStringLiteral(".px"));
    if (!QFileInfo::exists(kopie)) {
        chyba = QStringLiteral("V adresáři %1 není kopie tabulky %2.").arg(zAdr, tabulka);
        return false;
    }
    // The index first: when the table cannot follow, the old index comes back.
    QByteArray staryIndex;
    const QString px = SPriponou(cil, QStringLiteral(".px"));
    const bool sIndexem = QFileInfo::exists(kopiePx);
    if (sIndexem) {
        QFile stary(px);
        if (stary.open(QIODevice::ReadOnly))
            staryIndex = stary.readAll();
        if (!KopirujSoubor(kopiePx, px, chyba))
            return false;
    }
    if (!KopirujSoubor(kopie, cil, chyba)) {
        if (sIndexem && !staryIndex.isEmpty()) {
            try {
                platform::WriteFileAtomically(px, staryIndex);
            } catch (const std::exception&) {
            }
        }
        return false;
    }
    QFile::remove(kopie);
    if (sIndexem)
        QFile::remove(kopiePx);
    return true;
}

bool SmazSouboryAdresare(const QString& adresar, QString& chyba)
{
    if (adresar.trimmed().isEmpty() || JeKoren(adresar)) {
        chyba = QStringLiteral("Adresář \"%1\" nelze vyprázdnit.").arg(adresar);
        return false;
    }
    bool vse = true;
    const QDir dir(platform::MapPath(adresar));
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (!QFile::remove(f.filePath())) {
            chyba = QStringLiteral("Soubor %1 nelze smazat.").arg(f.filePath());
            vse = false;
        }
    return vse;
}

QString VolnyNazevAdresare(const QString& jmeno)
{
    for (int i = 1;; ++i) {
        const QString kandidat = jmeno + QStringLiteral("(%1)").arg(i);
        if (!QFileInfo(platform::MapPath(kandidat)).isDir())
            return kandidat;
    }
}

TVyberPHS& VyberSablonyPHS()
{
    static TVyberPHS vyber = [](const QString& start, const QString& titulek) {
        const QString adr = platform::Ui().ChooseDirectory(titulek, start);
        return adr.isEmpty() ? kNicSeNavybralo : adr;
    };
    return vyber;
}

bool ZalozNovyZdroj(const QString& adresar, const QString& adresarProgramu)
{
    const QString cil = platform::MapPath(adresar);
    if (platform::ExistsInDir(cil, QStringLiteral("oddeleni.db"))) {
        dialogs::TDotazAnoNe dotaz;
        dotaz.Titulek = QStringLiteral("Dotaz na přepsání zdroje");
        dotaz.Radek1 = QStringLiteral("Adresář ") + adresar + QStringLiteral(" už obsahuje .DB soubory.");
        dotaz.Radek2 = QStringLiteral("Mám je přepsat ?");
        if (!dialogs::Dotazy().AnoNe(dotaz).Potvrzeno)
            return false;
    }
    QStringList chyby;
    QDir rodic(cil);
    rodic.cdUp();
    const QString phs = rodic.filePath(QStringLiteral("PHS"));
    if (!QFileInfo(platform::ResolveInDir(rodic.path(), QStringLiteral("PHS"))).isDir()) {
        const QString sablona = VyberSablonyPHS()(QDir(adresarProgramu).filePath(QStringLiteral("PRAZDDATA/PHS")),
                                                  QStringLiteral("U nově založeného zdroje chybí adresář PHS. Vyhledej PHS"));
        if (!QDir().mkpath(phs))
            chyby << QStringLiteral("Adresář %1 nelze vytvořit.").arg(phs);
        else if (sablona != kNicSeNavybralo)
            KopirujVsechnySoubory(sablona, phs, chyby);
    }
    KopirujVsechnySoubory(QDir(adresarProgramu).filePath(QStringLiteral("PRAZDDATA/ZDROJ")), cil, chyby);
    if (!chyby.isEmpty()) {
        platform::Ui().Error(QStringLiteral("Nový zdroj dat %1 není úplný:\n").arg(adresar) + chyby.join(QLatin1Char('\n')));
        return false;
    }
    return true;
}

} // namespace forest::ui
