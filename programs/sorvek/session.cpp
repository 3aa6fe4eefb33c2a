#include "programs/sorvek/session.h"

#include "programs/sorvek/printouts/context.h"

#include "forest/model/registration.h"
#include "forest/model/unittree.h"
#include "forest/model/settings.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/text/numbers.h"
#include "unit/core/lesnicelek.h"
#include "unit/core/recognition.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace sorvek {
namespace {

// The compartments "prumzakm/Sorvek-ladeni-seznam-odd.txt" of the program
// directory restricts the calculation to: one number a line, read trimmed,
// empty lines skipped. None when the file is missing.
QStringList SeznamOddeleni(const QString& program)
{
    const QString adresar = platform::ResolveInDir(program, QStringLiteral("prumzakm"));
    QFile soubor(platform::ResolveInDir(adresar, QStringLiteral("Sorvek-ladeni-seznam-odd.txt")));
    QStringList cisla;
    if (!soubor.open(QIODevice::ReadOnly | QIODevice::Text))
        return cisla;
    for (const QByteArray& radek : soubor.readAll().split('\n'))
        if (const QString cislo = QString::fromLatin1(radek).trimmed(); !cislo.isEmpty())
            cisla << QString::number(cislo.toInt());
    return cisla;
}

platform::IniFile Vzv(const QString& program) { return platform::IniFile(platform::ResolveInDir(program, QStringLiteral("vzv.ini"))); }

// The edition switch of the management set: phs.ini [ObecneParametry]
// "VerzeProKravnik" = "ANO", the set lying in "PHS" beside the data
// directory.
bool VerzeProKravnik(const QString& data)
{
    if (data.isEmpty())
        return false;
    const QString phs = platform::ResolveInDir(QFileInfo(data).absolutePath(), QStringLiteral("PHS"));
    return platform::IniFile(platform::ResolveInDir(phs, QStringLiteral("phs.ini")))
               .ReadString(QStringLiteral("ObecneParametry"), QStringLiteral("VerzeProKravnik")) == QLatin1String("ANO");
}

// The work tables and the settings file a run leaves in the tables'
// directory, deleted at the end when "Zrušit pracovní soubory" is ticked.
const char* const kPracovniSoubory[] = {"Sorvek.InI",  "Tabulka1.db", "Tabulka2.db", "Tabulka3.db", "Tabdeta3.db",
                                        "Tabulka4.db", "Tabulka5.db", "Tabulka6.db", "TabVycho.db", "Tabulkae.db",
                                        "Tabploch.db", "Tabplosu.db", "Tbmeldr1.db", "Tbduvto.db",  "TbHolina.db",
                                        "Tbzaldre.db", "Tbgenkl.db",  "Tbgenkl.px"};

} // namespace

TRelace::TRelace(QString program) : program_(std::move(program)), sestavy_(std::make_unique<TSestavy>()) {}

TRelace::~TRelace() = default;

bool TRelace::NajdiCiselnik(QString& chyba)
{
    // "Ciselnik" beside the program whatever its case, else vzv.ini
    // [Database] "TCiselnik".
    if (platform::ExistsInDir(program_, QStringLiteral("Ciselnik"))) {
        ciselnik_ = platform::ResolveInDir(program_, QStringLiteral("Ciselnik"));
    } else {
        QString cesta = Vzv(program_).ReadString(QStringLiteral("Database"), QStringLiteral("TCiselnik")).trimmed();
        if (cesta.startsWith(QLatin1String("PATH="), Qt::CaseInsensitive))
            cesta = cesta.mid(5);
        ciselnik_ = cesta.isEmpty() ? QString() : platform::MapPath(cesta);
    }
    if (ciselnik_.isEmpty() || !QFileInfo(ciselnik_).isDir()) {
        chyba = QStringLiteral("Chybí adresář číselníků !  %1").arg(ciselnik_);
        return false;
    }
    return true;
}

QString TRelace::DataObecne() const
{
    return platform::MapPath(Vzv(program_).ReadString(QStringLiteral("DATABASE"), QStringLiteral("DATA_OBECNE"), QStringLiteral("C:")));
}

bool TRelace::Otevri(const QString& data, QString& chyba)
{
    if (data.trimmed().isEmpty()) {
        chyba = QStringLiteral("Nebyla vybrána žádná databáze.");
        return false;
    }
    forest::RegisterForestEntityClasses();
    platform::SetDecimalSeparator(QLatin1Char(','));
    forest::TNastaveniCelku n;
    n.AdresarNastaveni = program_;
    n.AdresarCiselniku = ciselnik_;
    celek_ = std::make_unique<forest::TLesniCelek>(n);
    data_ = QDir::cleanPath(data);
    // A directory in which no kind of unit data is recognised is no
    // database chosen.
    if (forest::RozpoznejZdroj(data_) == forest::kZdrojNerozpoznan) {
        chyba = QStringLiteral("Nebyla vybrána žádná databáze.");
        return false;
    }
    if (!celek_->Otevri(data_, chyba)) {
        if (chyba.isEmpty())
            chyba = QStringLiteral("Nebyla vybrána žádná databáze.");
        return false;
    }
    forest::NastaveniModelu().ZasobyBezKury = true;
    const forest::TLHC& lhc = *celek_->LHC();
    platnost_ = PlatnostCelku(lhc.LHP_OD, lhc.LHP_DO);
    hlaseniPlatnosti_ = sorvek::HlaseniPlatnosti(lhc.LHP_OD, lhc.LHP_DO, platnost_);
    verzeProKravnik_ = VerzeProKravnik(data_);
    return true;
}

TSestavy& TRelace::Sestavy()
{
    TSestavy& s = *sestavy_;
    const TNastaveniVypoctu n = Nastaveni({});
    s.AdresarTabulek = n.AdresarTabulek;
    s.AdresarProgramu = program_;
    s.AdresarDat = data_;
    s.Celek = celek_.get();
    if (celek_) {
        forest::TLHC& lhc = *celek_->LHC();
        s.LhcKod = QString::number(lhc.LHC_KOD);
        s.LhcNazev = lhc.LHC_NAZ;
        s.LhcOd = QString::number(platnost_.Od);
        s.LhcDo = QString::number(platnost_.Do);
        s.JeOsnova = lhc.GetPropertyAsString(QStringLiteral("LHO")) == QLatin1String("A");
    }
    const QString jazyk = platform::IniFile(s.SorvekIni()).ReadString(QStringLiteral("Sestavy"), QStringLiteral("Jazyk"));
    if (n.JazykSestav == 1 || jazyk.trimmed().toLower() == QLatin1String("nemecky"))
        s.JazykSestav = 1;
    return s;
}

TNastaveniVypoctu TRelace::Nastaveni(const TVolby& volby) const
{
    // The work tables lie in Tabulky of the directory the unit was
    // recognised in, whatever its kind.
    TNastaveniVypoctu n;
    n.AdresarTabulek = QDir(data_).filePath(QStringLiteral("Tabulky"));
    n.AdresarCiselniku = ciselnik_;
    n.AdresarProgramu = program_;
    platform::IniFile sorvekIni(QDir(n.AdresarTabulek).filePath(QStringLiteral("Sorvek.ini")));
    n.Induktivni32e = volby.Induktivni32e >= 0
                          ? volby.Induktivni32e == 1
                          : sorvekIni.ReadString(QStringLiteral("Vypoctene LHC"), QStringLiteral("Etat_32e")) ==
                                QLatin1String("induktivni");
    n.JazykSestav =
        Vzv(program_).ReadString(QStringLiteral("Sestavy"), QStringLiteral("Jazyk")).trimmed().toLower() == QLatin1String("nemecky") ? 1 : 0;
    n.VerzeProKravnik = verzeProKravnik_;
    n.SKurou = volby.SKurou;
    n.DoExcelu = volby.DoExcelu;
    n.DoRTF = volby.DoRTF;
    n.SeznamOddeleniVypoctu = SeznamOddeleni(program_);
    return n;
}

void TRelace::ZrusPracovniSoubory() const
{
    // Whatever does not exist or cannot be deleted is left as it is.
    if (data_.isEmpty())
        return;
    const QString tabulky = Nastaveni({}).AdresarTabulek;
    for (const char* soubor : kPracovniSoubory)
        QFile::remove(platform::ResolveInDir(tabulky, QLatin1String(soubor)));
}

} // namespace sorvek
