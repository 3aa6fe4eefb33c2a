/*
 * Finds a dBase area table on disk, checks that it can serve and leaves a query open over its
 * rows. The two public searches hand a description of their table to one loop, which makes a try,
 * reads the status left by it and either stops or asks the user about another table. A try picks
 * the directory and passes the full path on to be opened and tested. The status, the path last
 * tried and the cancel flag are members shared by these steps, so one object runs one search at a
 * time. A successful search also sets the table path that the two follow-up queries read, so they
 * come after it.
 */
#include "storage/gis/brenk.h"

#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace storage {

using platform::db::EDatabaseError;
using platform::db::TQuery;

namespace {

const QString kSekce = QStringLiteral("DATABASE");
const QString kKlic = QStringLiteral("BRENK");
// Ends both filtered statements, so their rows come in the same order; it also closes the
// statement with the semicolon, and nothing may be appended after it.
const QString kPoradi = QStringLiteral("ORDER BY DILEC,POROST,SKUPINA ;");

bool JeCiselny(platform::db::TFieldType typ)
{
    using platform::db::TFieldType;
    switch (typ) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftAutoInc:
        return true;
    default:
        return false;
    }
}

} // namespace

// Opens the table read-only just to learn the column's type, so each call costs one extra open. A
// missing column or an unreadable table leaves the flag false and the value is bound as text. For
// a number column the text "12" is bound as 12.0, for a text column as "12".
void NastavJakoSloupec(platform::db::TParam& parametr, const QString& tabulka, const QString& sloupec,
                       const QString& hodnota)
{
    platform::db::TTable t;
    t.SetTableName(tabulka);
    t.SetReadOnly(true);
    bool cislo = false;
    try {
        t.Open();
        if (platform::db::TField* f = t.FindField(sloupec))
            cislo = JeCiselny(f->DataType());
    } catch (const EDatabaseError&) {
        // The query reports a table that cannot be read.
    }
    if (cislo)
        parametr.SetAsFloat(hodnota.trimmed().toDouble());
    else
        parametr.SetAsString(hodnota);
}

tBrenkNacti::tBrenkNacti(QString adresarNastaveni) : adresarNastaveni_(std::move(adresarNastaveni)) {}

tBrenkNacti::~tBrenkNacti() = default;

// Creates the query on its first use and hands out the same object afterwards. Nothing here resets
// the pointers, so a returned reference stays valid as long as this object lives.
TQuery& tBrenkNacti::Dotaz(std::unique_ptr<TQuery>& q, const char* jmeno)
{
    if (!q)
        q = std::make_unique<TQuery>(QLatin1String(jmeno));
    return *q;
}

TQuery& tBrenkNacti::Q_P0110() { return Dotaz(p0110_, "Q_P0110"); }
TQuery& tBrenkNacti::Q_P0110BzlJineOst() { return Dotaz(bzlJineOst_, "Q_P0110BzlJineOst"); }
TQuery& tBrenkNacti::Q_P0110BzlJineOstPoKatastrech() { return Dotaz(poKatastrech_, "Q_P0110BzlJineOstPoKatastrech"); }
TQuery& tBrenkNacti::Q_P0135() { return Dotaz(p0135_, "Q_P0135"); }
TQuery& tBrenkNacti::Q_P0110ODD() { return Dotaz(p0110Odd_, "Q_P0110ODD"); }

// Worked out anew at each call, so reading and writing the stored path reach the same settings
// file.
QString tBrenkNacti::Nastaveni() const
{
    const QString adresar = adresarNastaveni_.isEmpty() ? QCoreApplication::applicationDirPath() : adresarNastaveni_;
    return platform::ResolveInDir(adresar, QStringLiteral("vzv.ini"));
}

QString tBrenkNacti::UlozenaCesta(const char* vychozi) const
{
    return platform::IniFile(Nastaveni()).ReadString(kSekce, kKlic, QLatin1String(vychozi));
}

void tBrenkNacti::UlozCestu(const QString& cesta) const { platform::IniFile(Nastaveni()).WriteString(kSekce, kKlic, cesta); }

// Makes one try. It either sets the cancel flag and leaves the status alone, or resets the status
// and lets Otevri lower it; the caller must look at the cancel flag first.
void tBrenkNacti::Pokus(const THledani& h, int odd, const QString& dil, const QString& por, const QString& skupina,
                        bool dialog, int uroven)
{
    if (!tabulka_.isEmpty()) {
        // The one table: there is no other to look for.
        if (dialog) {
            zruseno_ = true;
            return;
        }
        stav_ = Nalezena;
        Otevri(h, tabulka_, odd, dil, por, skupina, uroven);
        return;
    }
    // The directory of the stored path (the text before its last separator).
    QString ulozena = UlozenaCesta(h.Vychozi);
    // With one kind of separator a single search finds the last one: "D:\gis\P0110.DBF" becomes
    // "D:/gis/P0110.DBF" and the directory "D:/gis". Without a separator lastIndexOf gives -1,
    // which qMax turns into 0, an empty directory text.
    ulozena.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString adresar = platform::MapPath(ulozena.left(qMax<qsizetype>(0, ulozena.lastIndexOf(QLatin1Char('/')))));
    if (!QFileInfo(adresar).isDir())
        adresar = platform::MapPath(QStringLiteral("C:\\"));
    if (dialog) {
        adresar = platform::Ui().ChooseDirectory(
            QStringLiteral("Vyhledej %1 ve které je oddělení %2 .").arg(QLatin1String(h.Soubor)).arg(odd), adresar);
        // Nothing chosen, or the folder just found lacking chosen again
        // (the chooser's "Vybrat" without a pick): the user gives up.
        const bool stejna = !zkousena_.isEmpty() &&
                            QFileInfo(zkousena_).absolutePath() == QDir::cleanPath(QFileInfo(adresar).absoluteFilePath());
        // Vyhledej clears the tried path at its start, so a first dialog may return the stored
        // directory and have it tried. After a failed try of "/gis/P0110.dbf" the choice "/gis/"
        // is cleaned to "/gis", equals the tried folder and ends the search.
        if (adresar.isEmpty() || stejna) {
            zruseno_ = true;
            return;
        }
    }
    stav_ = Nalezena; // a cancelled try keeps the status of the one before
    const QString soubor = QString::fromLatin1(h.Soubor).replace(QLatin1String(".DBF"), QLatin1String(".dbf"));
    Otevri(h, platform::ResolveInDir(adresar, soubor), odd, dil, por, skupina, uroven);
    // A table that opened but lacks a column or the compartment is stored too, so the next search
    // starts in its directory.
    if (stav_ != NelzeOtevrit)
        UlozCestu(zkousena_);
}

// Expects the status to be Nalezena on entry, because it writes failures alone. The query stays
// open after a failed column or row test.
void tBrenkNacti::Otevri(const THledani& h, const QString& cesta, int odd, const QString& dil, const QString& por,
                         const QString& skupina, int uroven)
{
    zkousena_ = cesta;
    TQuery& q = (this->*h.Dotaz)();
    q.Close();
    q.SQL().clear();
    // A table that is not there cannot be opened: told without building
    // and running the query (a run asks once for every compartment).
    if (!QFileInfo::exists(zkousena_)) {
        stav_ = NelzeOtevrit;
        return;
    }
    q.SQL() << QStringLiteral("Select * from ") + platform::db::QuotedTableName(zkousena_);
    // The outer bracket opened here is closed after the last condition. Level 1 gives "where
    // ((ODDELENI = :odd)and(DILEC = :dil))". The same level tests guard the bindings below, so a
    // parameter is looked up when the text contains it.
    QString kde = QStringLiteral("where ((ODDELENI = :odd)");
    if (uroven >= 1)
        kde += QStringLiteral("and(DILEC = :dil)");
    if (uroven >= 2)
        kde += QStringLiteral("and(POROST = :por)");
    if (uroven >= 3)
        kde += QStringLiteral("and(SKUPINA = :skupina)");
    q.SQL() << kde + QLatin1Char(')') << kPoradi;
    // The type is read from the very table being queried, since the compartment column may hold
    // numbers or text.
    NastavJakoSloupec(q.ParamByName(QStringLiteral("odd")), zkousena_, QStringLiteral("ODDELENI"), QString::number(odd));
    if (uroven >= 1)
        q.ParamByName(QStringLiteral("dil")).SetAsString(dil);
    if (uroven >= 2)
        q.ParamByName(QStringLiteral("por")).SetAsString(por);
    if (uroven >= 3)
        q.ParamByName(QStringLiteral("skupina")).SetAsString(QString(skupina).remove(QLatin1Char(' ')));
    try {
        q.Open();
    } catch (const EDatabaseError&) {
        stav_ = NelzeOtevrit;
        return;
    }
    // The later test overwrites the earlier one: with no area column, no CISLO and no row for the
    // compartment the status ends as ChybiOddeleni, and with rows present as ChybiCislo.
    if (!q.FindField(QStringLiteral("PLOCHA")) && !q.FindField(QStringLiteral("VYMERA")))
        stav_ = ChybiPlocha;
    if (!q.FindField(QStringLiteral("CISLO")))
        stav_ = ChybiCislo;
    q.First();
    if (q.Eof())
        stav_ = ChybiOddeleni;
}

// Repeats tries until one serves, the user cancels or declines, or a missing compartment is to
// pass without a question.
bool tBrenkNacti::Vyhledej(const THledani& h, int odd, const QString& dil, const QString& por,
                           const QString& skupina, bool dialog, int uroven)
{
    zruseno_ = false;
    zkousena_.clear();
    // The caller decides about the dialog for the first try; each later pass follows a Yes to the
    // question and therefore shows it.
    for (bool sDialogem = dialog;; sDialogem = true) {
        Pokus(h, odd, dil, por, skupina, sDialogem, uroven);
        if (zruseno_)
            return false;
        if (stav_ == Nalezena) {
            // Set on success alone, so a failed search leaves the table of the previous successful
            // one in place for the follow-up queries.
            adresarBrenku_ = zkousena_;
            return true;
        }
        // A table that serves but for this compartment, once the user has
        // declined another for such a one: no question.
        if (stav_ == ChybiOddeleni && bezOtazkyNaOddeleni_)
            return false;
        const QString cesta = QLatin1Char('"') + zkousena_ + QLatin1Char('"');
        QString prvni;
        switch (stav_) {
        case NelzeOtevrit:
            prvni = QStringLiteral("Tabulku výměr z brenku ") + cesta + QStringLiteral(" nelze otevřít.");
            break;
        case ChybiPlocha:
            prvni = QStringLiteral("V tabulce výměr z brenku ") + cesta + QStringLiteral(" chybí plocha.");
            break;
        case ChybiOddeleni:
            prvni = QStringLiteral("V tabulce výměr z brenku ") + cesta + QStringLiteral(" není oddělení %1 .").arg(odd);
            break;
        // ChybiCislo is what remains here, as Nalezena has already returned.
        default:
            prvni = QStringLiteral("V tabulce výměr z brenku ") + cesta + QStringLiteral(" chybí kolonka číslo plochy. ");
            break;
        }
        if (!platform::Ui().AskYesNo(prvni + QLatin1Char('\n') + QStringLiteral("Vyhledat jinou tabulku výměr?")))
            return false;
    }
}

bool tBrenkNacti::VyhledejP0110(int odd, const QString& dil, const QString& por, const QString& skupina, bool dialog,
                                int uroven)
{
    static const THledani h{"P0110.DBF", "C:\\", &tBrenkNacti::Q_P0110};
    // The level is clamped: -1 searches as 0 and 7 as 3.
    return Vyhledej(h, odd, dil, por, skupina, dialog, qBound(0, uroven, 3));
}

bool tBrenkNacti::VyhledejP0135(int odd, bool dialog)
{
    static const THledani h{"P0135.DBF", "C:\\wzv", &tBrenkNacti::Q_P0135};
    return Vyhledej(h, odd, {}, {}, {}, dialog, 0);
}

// Needs a table path from an earlier successful search or from SetAdresarBrenku. The group is
// bound as given, blanks included, unlike in the search. A failed open is shown to the user and
// nothing is returned, so the caller gets no status from it.
void tBrenkNacti::VyhledejQ_P0110BzlJineOstPoKatastrech(const QString& odd, const QString& dil, const QString& por,
                                                        const QString& skupina)
{
    TQuery& q = Q_P0110BzlJineOstPoKatastrech();
    q.Close();
    q.SQL().clear();
    q.SQL() << QStringLiteral("Select * from ") + platform::db::QuotedTableName(adresarBrenku_)
            << QStringLiteral("where ((ODDELENI = :odd)and(DILEC = :dil)and(POROST = :por)and(SKUPINA = :skupina))")
            << kPoradi;
    NastavJakoSloupec(q.ParamByName(QStringLiteral("odd")), adresarBrenku_, QStringLiteral("ODDELENI"), odd);
    q.ParamByName(QStringLiteral("dil")).SetAsString(dil);
    q.ParamByName(QStringLiteral("por")).SetAsString(por);
    q.ParamByName(QStringLiteral("skupina")).SetAsString(skupina);
    try {
        q.Open();
    } catch (const EDatabaseError&) {
        platform::Ui().Error(QStringLiteral("Nemohu otevřít tabulku \"") + adresarBrenku_ + QLatin1Char('"'));
    }
}

// Uses the same table path as the query above and takes the whole table without a filter. The
// statement sets no order, so callers can't count on ascending numbers.
void tBrenkNacti::vyhledejQ_P0110ODD()
{
    TQuery& q = Q_P0110ODD();
    q.Close();
    q.SQL().clear();
    q.SQL() << QStringLiteral("select distinct ODDELENI  from ") + platform::db::QuotedTableName(adresarBrenku_);
    try {
        q.Open();
    } catch (const EDatabaseError&) {
        platform::Ui().Error(QStringLiteral("Nemohu otevřít tabulku P0110ODD"));
    }
}

} // namespace storage
