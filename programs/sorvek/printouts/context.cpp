/*
 * Answers whether the work tables on disk belong to the open unit, and supplies printouts with
 * their texts, table access and print target. A check reads the computed unit's data from
 * Sorvek.ini into the context's members, so it must run before a printout uses them. Tables marked
 * as unfinished are refused by exception, both in the check and on opening, while a missing table
 * or a different unit is an ordinary false.
 */
#include "programs/sorvek/printouts/context.h"

#include "programs/sorvek/printouts/printjob.h"

#include "programs/sorvek/calculation/unfinished.h"

#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace sorvek {

const QString kNespocteno = QStringLiteral("Dosud nebyl proveden výpočet !!!");

// Defaulted here and not in the header, where TCilTisku is only declared: destroying the
// unique_ptr needs the complete type.
TSestavy::TSestavy() = default;
TSestavy::~TSestavy() = default;

// Both texts are UTF-8. Any language value other than 1 gives the Czech one.
QString TSestavy::T(const char* cesky, const char* nemecky) const
{
    return QString::fromUtf8(Nemecky() ? nemecky : cesky);
}

QString TSestavy::Tabulka(const QString& soubor) const { return platform::ResolveInDir(AdresarTabulek, soubor); }

QString TSestavy::SorvekIni() const { return QDir(AdresarTabulek).filePath(QStringLiteral("Sorvek.ini")); }

// Keys are the prefix plus a suffix, so "A3" reads "A3_LHC_KOD". The members are overwritten
// before anything is tested and keep the new values even when the result is false.
bool TSestavy::JeVypoctena(const QString& prefix, const QStringList& soubory)
{
    const platform::IniFile ini(SorvekIni());
    const QString sekce = QStringLiteral("Vypoctene LHC");
    const auto cti = [&](const char* klic) { return ini.ReadString(sekce, prefix + QLatin1String(klic)); };
    VypLHC_KOD = cti("_LHC_KOD");
    VypLHC_NAZ = cti("_LHC_NAZ");
    VypLHC_OD = cti("_LHC_OD");
    VypLHC_DO = cti("_LHC_DO");
    // Read for table 1 only; checks of other tables leave these members as the last "A1" check set
    // them.
    if (prefix == QLatin1String("A1")) {
        VypTypDat = cti("_TypDat");
        VypLES_URAD = cti("_LES_URAD");
        VypLES_OBL = cti("_LES_OBL");
        VypLES_URAD1 = cti("_LES_URAD1");
        VypLES_OBL1 = cti("_LES_OBL1");
        VypLES_URAD2 = cti("_LES_URAD2");
    }
    for (const QString& soubor : soubory) {
        // Comes before the existence test, so an unfinished calculation throws instead of
        // returning false. Callers must be ready for both.
        OverDokonceniVypoctu(Tabulka(soubor));
        if (!QFileInfo(Tabulka(soubor)).isFile())
            return false;
    }
    // Only the open unit's texts are trimmed; the stored ones are compared as read.
    return LhcKod.trimmed() == VypLHC_KOD && LhcNazev.trimmed() == VypLHC_NAZ && LhcOd.trimmed() == VypLHC_OD &&
           LhcDo.trimmed() == VypLHC_DO;
}

bool TSestavy::JeVypoctenaTabulka1() { return JeVypoctena(QStringLiteral("A1"), {QStringLiteral("TABULKA1.DB")}); }
bool TSestavy::JeVypoctenaTabulka2() { return JeVypoctena(QStringLiteral("A2"), {QStringLiteral("TABULKA2.DB")}); }

bool TSestavy::JeVypoctenaTabulka3()
{
    bool ok = false;
    // "45" gives 45, while "0", "abc", a missing value or "20000" give 38. The upper bound also
    // keeps the cast to int in range.
    const qint64 n = platform::IniFile(SorvekIni())
                         .ReadString(QStringLiteral("Sestavy"), QStringLiteral("PocetRadkuNaStranceA3"))
                         .trimmed()
                         .toLongLong(&ok);
    // Fewer than one row a page could never end; such a value counts as
    // no value.
    PocetRadkuNaStranceA3 = ok && n >= 1 && n <= 10000 ? int(n) : 38;
    return JeVypoctena(QStringLiteral("A3"), {QStringLiteral("TABULKA3.DB"), QStringLiteral("TABDETA3.DB")});
}

bool TSestavy::JeVypoctenaTabulka4() { return JeVypoctena(QStringLiteral("A4"), {QStringLiteral("TABULKA4.DB")}); }
bool TSestavy::JeVypoctenaTabulka5() { return JeVypoctena(QStringLiteral("A5"), {QStringLiteral("TABULKA5.DB")}); }
bool TSestavy::JeVypoctenaTabulka6() { return JeVypoctena(QStringLiteral("A6"), {QStringLiteral("TABULKA6.DB")}); }

void TSestavy::HlaseniNespocteno() { Hlas(kNespocteno); }

// Without a handler the text is dropped silently.
void TSestavy::Hlas(const QString& text)
{
    if (Zprava)
        Zprava(text);
}

// The order is the row order of table 1: 1 heading, 3 paragraphs, a total, then 3 and 8 paragraphs
// and a total, 17 in all. For example, paragraf(7, 1, 'a') gives "§7 odst.1 písm.a)".
QStringList TSestavy::TextyKategorii() const
{
    QStringList t;
    const bool de = Nemecky();
    t << (de ? QStringLiteral("Wirtschaftswald") : QStringLiteral("Les hospodářský"));
    const QString celkem = de ? QStringLiteral("Gesamt") : QStringLiteral("Celkem");
    const auto paragraf = [&](int p, int odst, char pismeno) {
        return de ? QStringLiteral("§%1 Abs.%2 bst.%3)").arg(p).arg(odst).arg(QLatin1Char(pismeno))
                  : QStringLiteral("§%1 odst.%2 písm.%3)").arg(p).arg(odst).arg(QLatin1Char(pismeno));
    };
    for (char c = 'a'; c <= 'c'; ++c)
        t << paragraf(7, 1, c);
    t << celkem;
    for (char c = 'a'; c <= 'c'; ++c)
        t << paragraf(8, 1, c);
    for (char c = 'a'; c <= 'h'; ++c)
        t << paragraf(8, 2, c);
    t << celkem;
    return t;
}

// The printer target is created on first use, so a batch that calls NastavCil beforehand never
// creates it.
TCilTisku& TSestavy::Cil()
{
    if (!cil_)
        cil_ = CilTiskarna();
    return *cil_;
}

// Takes ownership and destroys the former target, so references obtained earlier from Cil become
// invalid. After a null, the next Cil creates the printer target again.
void TSestavy::NastavCil(std::unique_ptr<TCilTisku> cil) { cil_ = std::move(cil); }

} // namespace sorvek

#include "platform/db/table.h"

namespace sorvek {

// The message travels as UTF-8, which is how TFSorvekMn::Tiskni decodes what().
void OverDokonceniVypoctu(const QString& tabulka)
{
    if (const QString zprava = NedokoncenyVypocet(tabulka); !zprava.isEmpty())
        throw std::runtime_error(zprava.toStdString());
}

// Sharing and read-only mode are set before Open, as they govern how the table is opened. On
// return the table stands on its first record.
void OtevriPracovni(const TSestavy& s, platform::db::TTable& t, const QString& soubor)
{
    OverDokonceniVypoctu(s.Tabulka(soubor));
    t.SetTableName(s.Tabulka(soubor));
    t.SetExclusive(false);
    t.SetReadOnly(true);
    t.Open();
    t.First();
}

} // namespace sorvek
