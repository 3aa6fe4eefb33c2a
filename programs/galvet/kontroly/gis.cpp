/*
 * Checks a compartment against the GIS tables P0110 and P0135, read through one shared
 * tBrenkNacti. Oddeleni72 walks the P0110 rows, finds the element a row names, compares the two
 * and marks the element in KontrolaP0110; the code-72 rules further down report what stayed
 * unmarked, so they need that walk first. Oddeleni103 gathers the P0135 rows on the stand groups
 * and compares the felling areas after the last row. TBehGIS keeps what lasts for a run, such as
 * the settings directory and the questions already declined, and TCteckaGIS bounds the life of the
 * reader.
 */
#include "programs/galvet/kontroly/gis.h"
#include "programs/galvet/kontroly/dosazeni.h"

#include "dialogs/utils/designations.h"
#include "dialogs/utils/numberhelpers.h"
#include "forest/model/landrows.h"
#include "forest/model/lookups.h"
#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/db/sql/query.h"
#include "platform/db/sql/queryfield.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/text/numbers.h"
#include "storage/gis/brenk.h"

#include <QDir>

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>

namespace galvet {

namespace {

using forest::Cislo;
using forest::Realne;
using forest::Text;
using platform::db::TQuery;

// Returned by reference so that the constructor and destructor of TBehGIS can switch the pointer.
// It is null until the first TBehGIS exists.
TBehGIS*& AktualniBeh()
{
    static TBehGIS* beh = nullptr;
    return beh;
}

TBehGIS& Beh()
{
    // The default run registers itself in its constructor, so later calls take the last return. A
    // real run started afterwards keeps it as its predecessor and puts it back at its end.
    if (!AktualniBeh()) {
        // A walk without a run: vzv.ini beside the program, kept for the process.
        static TBehGIS* vychozi = new TBehGIS(QString());
        return *vychozi;
    }
    return *AktualniBeh();
}

// The one reader of both tables. It is held by reference, so TCteckaGIS can replace or drop it
// while the rules reach it through Brenk().
std::unique_ptr<storage::tBrenkNacti>& Ctecka()
{
    static std::unique_ptr<storage::tBrenkNacti> ctecka;
    return ctecka;
}

// Opens a reader on first use when no TCteckaGIS has made one. Its settings directory is that of
// the run current at that moment, and a later change of run does not affect a reader that already
// exists.
storage::tBrenkNacti& Brenk()
{
    if (!Ctecka())
        Ctecka() = std::make_unique<storage::tBrenkNacti>(Beh().AdresarNastaveni);
    return *Ctecka();
}

// A search of an area table that the user is asked about at most once per
// run: after they gave up on the table itself the search fails at once;
// after they declined another table for a compartment the table lacks, the
// later compartments it lacks fail without the question (each still gets
// its row in the error table).
template <class Hledani>
bool VyhledejJednouZaBeh(THledaniZaBeh& beh, storage::tBrenkNacti& brenk, Hledani hledani)
{
    // Returns before the reader is touched, so after giving up on the table there is neither a
    // search nor a question.
    if (beh.Vzdano)
        return false;
    // Set before each search because the reader is shared by both tables, while each table has its
    // own THledaniZaBeh.
    brenk.SetBezOtazkyNaOddeleni(beh.BezOtazkyNaOddeleni);
    if (hledani())
        return true;
    // The state tells the two failures apart. A missing compartment only silences the question,
    // and later compartments are still searched; another state ends the searching of this table
    // for the run.
    if (brenk.Stav() == storage::tBrenkNacti::ChybiOddeleni)
        beh.BezOtazkyNaOddeleni = true;
    else
        beh.Vzdano = true;
    return false;
}

QString BezMezer(QString text)
{
    text.remove(QLatin1Char(' '));
    return text;
}

// A whole number of a GIS column; the run ends with this message when the
// column holds none.
qint64 CeleCislo(const QString& text)
{
    // An empty column is no number either and throws. Callers that must not end the run on such a
    // value have to test before calling.
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw std::runtime_error(QStringLiteral("\"%1\" není platné celé číslo.").arg(text.trimmed()).toStdString());
    return n;
}

// The current row of a GIS query: its columns, when the table has them.
class TRadekGIS {
public:
    // Keeps a reference to the query and copies nothing, so one object made before the loop shows
    // the new row after each q.Next().
    explicit TRadekGIS(TQuery& q) : q_(q) {}

    // No value means that the table lacks the column, and an empty text means that the column is
    // blank. The comparisons rely on this: a lacking column is skipped, a blank one is compared.
    std::optional<QString> operator[](const char* sloupec) const
    {
        if (platform::db::TQueryField* f = q_.FindField(QLatin1String(sloupec)))
            return f->AsString().trimmed();
        return std::nullopt;
    }
    QString Text(const char* sloupec) const { return (*this)[sloupec].value_or(QString()); }
    // Like operator[], it gives no value for a lacking column, so a caller can tell that from an
    // area of 0.
    std::optional<double> Realne(const char* sloupec) const
    {
        if (platform::db::TQueryField* f = q_.FindField(QLatin1String(sloupec)))
            return f->AsFloat();
        return std::nullopt;
    }
    QString CisloPlochy() const { return Text("CISLO"); }

private:
    TQuery& q_;
};

// A cadastral code of a GIS column: blanks removed ("0" when empty), and
// its value when it is a whole number.
struct TKatastr {
    QString Text;
    std::optional<qint64> Hodnota;

    // "6123 45678" becomes the text 612345678 with the same value, and a blank column becomes 0. A
    // text with letters keeps its text but gets no value.
    explicit TKatastr(const QString& sloupec) : Text(BezMezer(sloupec))
    {
        if (Text.isEmpty())
            Text = QStringLiteral("0");
        bool ok = false;
        const qint64 n = Text.toLongLong(&ok);
        if (ok)
            Hodnota = n;
    }
    // Counts characters of the text and not digits of the value, so a leading zero counts too.
    bool Devitimistny() const { return Text.size() == 9; }
    // Needs a value in Hodnota. The division drops the last five digits: 612345678 gives 6123,
    // which is compared with the forest office, whereas a six-digit 612345 gives only 6.
    bool JinyUrad(forest::TLesniPlosnyPrvek& prvek) const { return *Hodnota / 100000 != Cislo(prvek, "LES_URAD"); }
};

// --- the element a P0110 row names --------------------------------------------

template <class T>
T* UdelejAktualnim(forest::TLesniMnozina* mnozina, const QString& klic)
{
    // Looking an element up also makes it the current one of its set. The P0110 and P0135 walks
    // take a null result as an element that the book does not have.
    if (!mnozina)
        return nullptr;
    mnozina->SetJmenoAktualnihoPrvku(klic);
    return mnozina->Aktualni<T>();
}

// A land row is named by its number in decimal.
QString KlicRadku(const QString& skupina)
{
    // Leading zeros are dropped, so "007" finds row 7. A text that is no integer stays as it is
    // and can still name a stand group.
    bool ok = false;
    const int n = skupina.toInt(&ok);
    return ok ? QString::number(n) : skupina;
}

// --- the comparison of a P0110 row with an element -----------------------------

// What the texts of one element kind say.
struct TDruhRadku {
    const char* Cislo;       // the number property; nullptr for a stand group
    const char* Predpona;    // "Bezlesi {C}" before the texts of codes 78 to 81, or nullptr
    const char* VZevlu;      // the element in the texts of codes 132 and 134
    const char* TeckaLV;     // what follows the value in the texts of codes 132 and 134
    // Text of code 115, for a KATUZE_KOD column that holds no whole number.
    const char* KatuzeNeCele;
    // Text of code 76, for a KU_KOD column that holds no whole number.
    const char* KatastrNeCely;
    const char* Katastr77Jiny; // nullptr: a code of another length is not compared
    // The property that the POZNAMKA column is compared with, code 81.
    const char* Vyuziti;
    // The property that the DRUH_BZL column is compared with, code 119.
    const char* Druh;
    const char* Text119;
    bool MaKontrolu;         // PLOCHA marks the row as matched
};

// Appended to the texts of codes 78 to 81 in Radek(). The place {CISLO} is filled only later, in
// Zapis.
const char kCislo[] = " Čís.pl. v P0110 je {CISLO}";

// MaKontrolu has to be true here: RadekP0110 does not mark this kind itself, so the mark comes
// only from Plochy().
const TDruhRadku kBezlesi{"BZL",
                          "Bezlesi {C}",
                          "bezlesí {C}  ",
                          "\". Čís.pl. v P0110 je {CISLO}",
                          "Bezlesi {C} KATUZE_KOD \"{S}\" není celé číslo. Čís.pl. v P0110 je {CISLO}",
                          "Bezlesi {C} Katastr \"{S}\" není celé číslo. Čís.pl. v P0110 je {CISLO}",
                          "Bezlesi {C} K.ú. v P0110 \"{S}\" není 9-ti místný, nebo první 4 číslice jsou různé od "
                          "les.úř. v Zevlu \"{LES_URAD}. Čís.pl. v P0110 je {CISLO}",
                          "BZL_VYUZ",
                          "BZL_DRUH",
                          "Bezlesi {C}. DRUH_BZL v P0110 \"{S}\" je různý od  BZL_DRUH v zápisníku \"{D}\". Čís.pl. v "
                          "P0110 je {CISLO}",
                          true};
const TDruhRadku kJinyPozemek{"JP",
                              nullptr,
                              "jiny pozemek {C} ",
                              "\".Čís.pl. v P0110 je {CISLO}",
                              "Katastr \"{S}\" není celé číslo. Čís.pl. v P0110 je {CISLO}",
                              "Katastr \"{S}\" není celé číslo. Čís.pl. v P0110 je {CISLO}",
                              "Jin.poz {C} K.ú. v P0110 \"{S}\" není 9-ti místný, nebo první 4 číslice jsou různé od "
                              "les.úř. v Zevlu \"{LES_URAD}. Čís.pl. v P0110 je {CISLO}",
                              "JP_VYUZ",
                              "JP_DRUH",
                              "Jiný pozemek {C}. DRUH_BZL v P0110 \"{S}\" je různý od JP_DRUH v zápisníku \"{D}\". Čís.pl. "
                              "v P0110 je {CISLO}",
                              true};
// MaKontrolu can be false because RadekP0110 marks this kind before comparing. The null
// Katastr77Jiny means that a code of other than nine characters gives no code-77 finding.
const TDruhRadku kOstatni{"OST",
                          nullptr,
                          "ostatní {C} ",
                          "\". Čís.pl. v P0110 je {CISLO}",
                          "KATUZE_KOD \"{S}\" není celé číslo. Čís.pl. v P0110 je {CISLO}",
                          "Katastr \"{S}\" není celé číslo. Čís.pl. v P0110 je {CISLO}",
                          nullptr,
                          "OST_VYUZ",
                          "OP_DRUH",
                          "Ostatní pozemek {C}. DRUH_BZL v P0110 \"{S}\" je různý od OP_DRUH v zápisníku \"{D}\". "
                          "Čís.pl. v P0110 je {CISLO}",
                          false};

// Compares one P0110 row with one element and writes the differences at the given level. It holds
// references to the context, row and element, so it is used as a temporary within one statement.
// Call Skupina() for a stand group, made with a null druh, or Radek() for a land row, which reads
// the texts from druh.
class TPorovnani {
public:
    TPorovnani(const TKontext& k, const TRadekGIS& radek, forest::TLesniPlosnyPrvek& prvek, int uroven,
               const TDruhRadku* druh)
        : k_(k), radek_(radek), prvek_(prvek), uroven_(uroven), druh_(druh)
    {
    }

    void Skupina()
    {
        // With code 76 disabled the column is not looked at, which leaves out its code-77 part as
        // well. Radek() differs: there code 77 can be written without 76.
        if (const auto ku = radek_["KU_KOD"]; ku && k_.Povoleno(76))
            KatastrSkupiny(*ku, 76, "K.ú. v P0110 \"{S}\" různý od Zevlu \"{KU_KOD}\".Čís.pl. v P0110 je {CISLO}",
                           " K.ú. v P0110 \"");
        Lvs("LVS v P0110 \"{S}\" různý od Zevlu \"{LVS}\".Čís.pl. v P0110 je {CISLO}",
            "LV v P0110 \"{S}\" různý od CISLO_TEL v Zevlu \"{LV}\".Čís.pl. v P0110 je {CISLO}");
        if (const auto ku = radek_["KATUZE_KOD"]; ku && k_.Povoleno(115))
            KatastrSkupiny(*ku, 115, "KATUZE_KOD v P0110 \"{S}\" různý od Zevlu \"{KU_KOD}\".Čís.pl. v P0110 je {CISLO}",
                           " KATUZE_KOD v P0110 \"");
        PorovnejText(78, "SK_PARC", "SKUPPARC",
             "Skupina parcel v P0110 \"{S}\" je různý od skupiny parcel v zápisníku \"{Z}\". Čís.pl. v P0110 je {CISLO}");
        PorovnejCislo(79, "POT_VLAST", "POT_VLAST", "POT_VLAST v P0110 \"{S}\" je různý od ZEVLU \"{Z}\". Čís.pl. v P0110 je {CISLO}");
        // A second column for the same property. A table with both columns can give two code-79
        // findings for one row.
        PorovnejCislo(79, "KatPar_KOD", "POT_VLAST",
              "Pot. vlastník v P0110 \"{S}\" je různý od pot.vlastníka v zápisníku \"{Z}\". Čís.pl. v P0110 je {CISLO}");
        Kvalita("Kvalita plochy v P0110 \"{S}\" je různá od kvality plochy v zápisníku \"{Z}\". Čís.pl. v P0110 je {CISLO}");
        Plochy();
    }

    void Radek()
    {
        // Only {C} is filled here; {S}, {LVS} and {LV} stay in the text until Zapis fills them.
        const QString n = Dosad(QString::fromUtf8(druh_->VZevlu), {{"C", CisloRadku()}});
        Lvs(QStringLiteral("LVS v P0110 \"{S}\" různý od Zevlu ") + n + QStringLiteral("\"{LVS}") +
                QString::fromUtf8(druh_->TeckaLV),
            QStringLiteral("LV v P0110 \"{S}\" různý od Zevlu ") + n + QStringLiteral("\"{LV}") +
                QString::fromUtf8(druh_->TeckaLV));
        // The result is not used: for a land row this column gives no code-77 finding, only KU_KOD
        // below does.
        if (const auto ku = radek_["KATUZE_KOD"])
            StejnyKatastr(*ku, 115, druh_->KatuzeNeCele,
                          "KATUZE_KOD v P0110 \"{S}\" je různý od katastru v zápisníku \"{KU_KOD}\". Čís.pl. v P0110 je {CISLO}");
        if (const auto ku = radek_["KU_KOD"]) {
            const auto katastr = StejnyKatastr(
                *ku, 76, druh_->KatastrNeCely,
                "Katastr v P0110 \"{S}\" je různý od katastru v zápisníku \"{KU_KOD}\". Čís.pl. v P0110 je {CISLO}");
            // Code 77 is considered only for a code equal to the element's own, so one column
            // gives either 76 or 77. With 612345678 on both sides and LES_URAD 6100 the first four
            // digits, 6123, are the finding.
            if (katastr && katastr->Devitimistny() && katastr->JinyUrad(prvek_))
                Zapis(77, " První 4 číslice katastru v P0110 \"{S}\" jsou různé od čísla lesního úřadu v zápisníku "
                          "\"{LES_URAD}. Čís.pl. v P0110 je {CISLO}", *ku);
            else if (katastr && !katastr->Devitimistny() && druh_->Katastr77Jiny && katastr->JinyUrad(prvek_))
                Zapis(77, druh_->Katastr77Jiny, *ku);
        }
        // Empty for kinds without a Predpona, whose texts then start with the compared item
        // itself.
        const QString p = druh_->Predpona ? Dosad(QString::fromUtf8(druh_->Predpona), {{"C", CisloRadku()}}) +
                                                QStringLiteral(". ")
                                          : QString();
        PorovnejText(78, "SK_PARC", "SKUPPARC",
             p + QStringLiteral("Skupina parcel v P0110 \"{S}\" je různá od skupiny parcel v zápisníku \"{Z}\".") + kCislo);
        const QString vlastnik = p + QStringLiteral("Pot. vlastník v P0110 \"{S}\" je různý od pot.vlastníka v zápisníku \"{Z}\".") + kCislo;
        PorovnejCislo(79, "POT_VLAST", "POT_VLAST", vlastnik);
        PorovnejCislo(79, "KatPar_KOD", "POT_VLAST", vlastnik);
        Kvalita(p + QStringLiteral("Kvalita plochy v P0110 \"{S}\" je různá od kvality plochy v zápisníku \"{Z}\".") + kCislo);
        Plochy();
        PorovnejText(81, "POZNAMKA", druh_->Vyuziti,
             p + QStringLiteral("Poznámka v P0110 \"{S}\" je různý od způsobu využití v zápisníku \"{Z}\".") + kCislo);
        if (const auto s = radek_["DRUH_BZL"]; s && *s != forest::Text(prvek_, druh_->Druh))
            Zapis(119, druh_->Text119, *s, forest::Text(prvek_, druh_->Druh));
    }

private:
    // A stand group has no druh, and its texts contain no {C}, so an empty text is enough.
    QString CisloRadku() const { return druh_ ? forest::Text(prvek_, druh_->Cislo) : QString(); }

    void Zapis(int kod, const QString& vzor, const QString& sloupec, const QString& zapisnik = {})
    {
        // Callers may skip their own test of the code because it is made here. Those that test
        // earlier also save the comparison.
        if (!k_.Povoleno(kod))
            return;
        // One list of values serves all the texts, since Dosad leaves alone the names that a text
        // does not contain. {Z} and {D} both stand for the value from the book.
        k_.Zapis(kod, uroven_,
                 Dosad(vzor, {{"S", sloupec},
                              {"Z", zapisnik},
                              {"D", zapisnik},
                              {"C", CisloRadku()},
                              {"KU_KOD", forest::Text(prvek_, "KU_KOD")},
                              {"LES_URAD", forest::Text(prvek_, "LES_URAD")},
                              {"LVS", forest::Text(prvek_, "LVS")},
                              {"LV", forest::Text(prvek_, "CISLO_TEL_XML")},
                              {"CISLO", radek_.CisloPlochy()}}));
    }
    void Zapis(int kod, const char* vzor, const QString& sloupec, const QString& zapisnik = {})
    {
        Zapis(kod, QString::fromUtf8(vzor), sloupec, zapisnik);
    }

    // A cadastral code of a column that is no whole number, or another code
    // than the element's, gives code `kod`; the code when it is the element's.
    std::optional<TKatastr> StejnyKatastr(const QString& sloupec, int kod, const char* neCele, const char* ruzny)
    {
        // A result means that the column is a whole number and equals KU_KOD. Callers may
        // therefore call JinyUrad on it, which reads the value without a test.
        const TKatastr katastr(sloupec);
        if (!katastr.Hodnota)
            Zapis(kod, neCele, sloupec);
        else if (*katastr.Hodnota != forest::Cislo(prvek_, "KU_KOD"))
            Zapis(kod, ruzny, sloupec);
        else
            return katastr;
        return std::nullopt;
    }

    // The stand group's cadastral code of a column: code `kod` (76 or 115),
    // its code-77 parts with 77 enabled too.
    void KatastrSkupiny(const QString& sloupec, int kod, const char* ruzny, const char* predpona77)
    {
        const auto katastr =
            StejnyKatastr(sloupec, kod, "Katastr \"{S}\" není celé číslo. Čís.pl. v P0110 je {CISLO}", ruzny);
        // Nothing is left to report when the first digits agree with the forest office, whatever
        // the length of the code.
        if (!katastr || !katastr->JinyUrad(prvek_))
            return;
        if (katastr->Devitimistny())
            Zapis(77, " První 4 číslice k.ú. v P0110 \"{S}\" jsou různé od les.úř. v Zevlu \"{LES_URAD}. Čís.pl. v P0110 je {CISLO}",
                  sloupec);
        else
            Zapis(77, QString::fromUtf8(predpona77) +
                          QStringLiteral("{S}\" není 9-ti místný, nebo první 4 číslice jsou různé od les.úř. v Zevlu "
                                         "\"{LES_URAD}. Čís.pl. v P0110 je {CISLO}"),
                  sloupec);
    }

    void Lvs(const QString& textLvs, const QString& textLv)
    {
        // Compared as text, so "07" differs from "7". Codes 132 and 134 are filtered in Zapis.
        if (const auto s = radek_["LVS"]; s && *s != forest::Text(prvek_, "LVS"))
            Zapis(132, textLvs, *s);
        if (const auto s = radek_["LV"]; s && *s != forest::Text(prvek_, "CISLO_TEL_XML"))
            Zapis(134, textLv, *s);
    }

    void PorovnejText(int kod, const char* sloupec, const char* vlastnost, const QString& vzor)
    {
        // The column text arrives trimmed while the property is taken as it stands.
        if (const auto s = radek_[sloupec]; s && k_.Povoleno(kod) && *s != forest::Text(prvek_, vlastnost))
            Zapis(kod, vzor, *s, forest::Text(prvek_, vlastnost));
    }
    void PorovnejText(int kod, const char* sloupec, const char* vlastnost, const char* vzor)
    {
        PorovnejText(kod, sloupec, vlastnost, QString::fromUtf8(vzor));
    }

    void PorovnejCislo(int kod, const char* sloupec, const char* vlastnost, const QString& vzor)
    {
        // The order of the tests matters: CeleCislo throws on a text that is no number, so a
        // disabled code has to be ruled out first. Compared as numbers, "007" equals 7.
        if (const auto s = radek_[sloupec]; s && k_.Povoleno(kod) && CeleCislo(*s) != forest::Cislo(prvek_, vlastnost))
            Zapis(kod, vzor, *s, forest::Text(prvek_, vlastnost));
    }
    void PorovnejCislo(int kod, const char* sloupec, const char* vlastnost, const char* vzor)
    {
        PorovnejCislo(kod, sloupec, vlastnost, QString::fromUtf8(vzor));
    }

    void Kvalita(const QString& vzor)
    {
        // Both column names are tried against the same property, and a table having both can give
        // two findings.
        PorovnejCislo(80, "KVALITA", "KVAL_P", vzor);
        PorovnejCislo(80, "KVAL_P", "KVAL_P", vzor);
    }

    void Plochy()
    {
        if (const auto plocha = radek_.Realne("PLOCHA")) {
            // Added and not assigned, because several rows can name the same element: 0.52 and
            // 0.31 give 0.83.
            prvek_.PlochaDleP0110 += *plocha;
            // Marks the row that was really compared, which for repeated numbers is the one
            // NejblizsiRadek chose.
            if (druh_ && druh_->MaKontrolu)
                prvek_.KontrolaP0110 = 1;
        }
        if (const auto vymera = radek_.Realne("VYMERA"))
            prvek_.VymeraDleP0110 += *vymera;
    }

    const TKontext& k_;
    const TRadekGIS& radek_;
    forest::TLesniPlosnyPrvek& prvek_;
    const int uroven_;
    const TDruhRadku* druh_;
};

// Of the rows of a land kind with the number of `aktualni`, the one that
// matches the P0110 row best (the first on a tie).
template <class T>
T& NejblizsiRadek(T& aktualni, forest::TLesniMnozina* seznam, const char* cislo, const TRadekGIS& radek)
{
    // Counts 0 to 2 mismatches, one for the parcel group and one for the cadastral code. A column
    // that the table lacks counts nothing, so without both columns the first row of that number
    // wins.
    const auto neshody = [&](T& r) {
        int n = 0;
        if (const auto s = radek["SK_PARC"]; s && *s != Text(r, "SKUPPARC"))
            ++n;
        if (const auto ku = radek["KU_KOD"]) {
            const TKatastr k(*ku);
            // A code that is no number counts as a mismatch, and this test keeps the later
            // JinyUrad from reading an empty value.
            if (!k.Hodnota || *k.Hodnota != Cislo(r, "KU_KOD"))
                ++n;
            else if (k.Devitimistny() && k.JinyUrad(r))
                ++n;
        }
        return n;
    };
    T* nejlepsi = nullptr;
    int nejmene = 0;
    for (T* r : forest::Cleny<T>(seznam)) {
        if (Cislo(*r, cislo) != Cislo(aktualni, cislo))
            continue;
        const int n = neshody(*r);
        // Strictly less, so the earlier row stays on a tie. With mismatches 1, 0 and 0 the second
        // row is taken.
        if (!nejlepsi || n < nejmene) {
            nejlepsi = r;
            nejmene = n;
        }
    }
    // Falls back to the row found by its key when the list yields none of that number.
    return nejlepsi ? *nejlepsi : aktualni;
}

// --- owners of a stand ----------------------------------------------------------

// A part of VLASTNIK read as a whole number: a text that is none gives one
// code-74 finding naming the column, and the owner comparison stops.
std::optional<qint64> Vlastnik(const TKontext& k, const QString& sloupec, const QString& cast, const QString& cislo)
{
    // Only the part in cast is converted, while the finding shows the whole column from sloupec,
    // so the reader can find it in the table.
    bool ok = false;
    const qint64 n = cast.toLongLong(&ok);
    if (!ok)
        k.Zapis(74, 2, QStringLiteral("Číslo majitele v P0110 \"%1\" není celé číslo. Čís.pl. v P0110 je %2").arg(sloupec, cislo));
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

void Vlastnici(const TKontext& k, const TRadekGIS& radek, forest::TPorost& porost)
{
    const qint32 druh = Cislo(porost, "MAJ_DRUH"), kod = Cislo(porost, "MAJ_KOD");
    const QString cislo = radek.CisloPlochy();
    // Filters each finding by its own code, as one row can give findings of codes 73, 74 and 75.
    const auto zapis = [&](int c, const char* vzor, const QString& sloupec) {
        if (k.Povoleno(c))
            k.Zapis(c, 2, Dosad(QString::fromUtf8(vzor), {{"S", sloupec},
                                                           {"MAJ_DRUH", QString::number(druh)},
                                                           {"MAJ_KOD", QString::number(kod)},
                                                           {"CISLO", cislo}}));
    };
    if (const auto s = radek["MAJ_DRUH"]; s && dialogs::DigitsToInt(*s) != druh)
        zapis(73, "Pole MAJ_DRUH v P0110 \"{S}\" je různá od druhu majetku v zápisníku \"{MAJ_DRUH}\". Čís.pl. v P0110 je {CISLO}", *s);
    // MAJ_KOD has precedence. Only without that column are DR_MAJ and VLASTNIK read as a separate
    // kind and code, and only without DR_MAJ is VLASTNIK taken as both in one number.
    if (const auto s = radek["MAJ_KOD"]) {
        if (dialogs::DigitsToInt(*s) != kod)
            zapis(74, "Pole MAJ_KOD v P0110 \"{S}\" je různá od kódu majetku v zápisníku \"{MAJ_KOD}\". Čís.pl. v P0110 je {CISLO}", *s);
    } else if (const auto s = radek["DR_MAJ"]) {
        if (dialogs::DigitsToInt(*s) != druh)
            zapis(73, "Druh majetku v P0110 \"{S}\" je různá od druhu majetku v zápisníku \"{MAJ_DRUH}\". Čís.pl. v P0110 je {CISLO}", *s);
        if (const auto v = radek["VLASTNIK"]; v && k.Povoleno(74))
            if (const auto n = Vlastnik(k, *v, *v, cislo); n && *n != kod)
                zapis(74, "Číslo majitele v P0110 \"{S}\" je různé od čísla majitele v zápisníku \"{MAJ_KOD}\". Čís.pl. v P0110 je {CISLO}", *v);
    } else if (const auto v = radek["VLASTNIK"]; v && (k.Povoleno(73) || k.Povoleno(74) || k.Povoleno(75))) {
        const auto n = Vlastnik(k, *v, *v, cislo);
        if (!n)
            return;
        // Does not stop the comparison: "12345" gives code 75 and is then still split into 1 and
        // 2345.
        if (*n < 100000)
            zapis(75, "Číslo majitele v P0110 \"{S}\" by mělo být šestimístné. ( na 1.pozici druh vlastnictví ", *v);
        // The first character is the kind and the rest the code: "312345" is compared as 3 with
        // MAJ_DRUH and 12345 with MAJ_KOD. A single character has no rest to compare.
        if (v->size() > 1) {
            const auto majitel = Vlastnik(k, *v, v->mid(1), cislo);
            if (!majitel)
                return;
            if (*majitel != kod)
                zapis(74, "Číslo majitele v P0110 \"{S}\" neodpovídá číslu majitele v zápisníku \"{MAJ_KOD}\". Čís.pl. v P0110 je {CISLO}", *v);
            if (const auto prvni = Vlastnik(k, *v, v->left(1), cislo); prvni && *prvni != druh)
                zapis(73, "Číslo vlastníka v P0110 \"{S}\" neodpovídá druhu majetku v zápisníku \"{MAJ_DRUH}\". Čís.pl. v P0110 je {CISLO}", *v);
        }
    }
}

// --- the P0110 walk (code 72 at the compartment) ---------------------------------

void RadekP0110(const TKontext& k, const TRadekGIS& radek)
{
    // Descends from compartment to section, stand and element. It stops at the first name the book
    // lacks and writes code 72 one level higher, at the last element that was found.
    forest::TOddeleni& odd = *k.Prvky.Oddeleni;
    const QString cislo = radek.CisloPlochy();
    const auto chybi = [&](int uroven, const char* co, const QString& oznaceni) {
        k.Zapis(72, uroven, QStringLiteral("%1 \"%2\" je v P0110 ale není v zápisníku. Číslo plochy v P0110 je %3")
                                .arg(QString::fromUtf8(co), oznaceni, cislo));
    };
    const QString dil = radek.Text("DILEC"), por = radek.Text("POROST"), skupina = radek.Text("SKUPINA");
    auto* dilec = UdelejAktualnim<forest::TDilec>(odd.DilecMN(), dil);
    if (!dilec)
        return chybi(0, "Dílec", dil);
    // Marked as soon as it is found, so it counts as matched even when the stand or group of this
    // row is missing.
    dilec->KontrolaP0110 = 1;
    auto* porost = UdelejAktualnim<forest::TPorost>(dilec->GetPorostMN(), por);
    if (!porost)
        return chybi(1, "Porost", por);
    porost->KontrolaP0110 = 1;
    // Done for each row that reaches a stand, so a wrong owner is reported once per such row.
    Vlastnici(k, radek, *porost);
    const QString klic = KlicRadku(skupina);
    // The order decides when one key exists in several sets: other land first, then kOstatni, then
    // kBezlesi, and a stand group only when none of these has it.
    if (auto* jp = UdelejAktualnim<forest::TJinyPozemek>(porost->GetJinyPozemekMN(), klic)) {
        jp->KontrolaP0110 = 1;
        // Several rows can bear one number and the key finds just one of them, so the best match
        // among them is compared.
        TPorovnani(k, radek, NejblizsiRadek(*jp, porost->GetJinyPozemekMN(), "JP", radek), 2, &kJinyPozemek).Radek();
    } else if (auto* ost = UdelejAktualnim<forest::TOstatni>(porost->GetOstatniMN(), klic)) {
        ost->KontrolaP0110 = 1;
        TPorovnani(k, radek, *ost, 2, &kOstatni).Radek();
    } else if (auto* bzl = UdelejAktualnim<forest::TBezlesi>(porost->GetBezlesiMN(), klic)) {
        // No mark is set here. Plochy() sets it on the chosen row, which needs the PLOCHA column
        // in the table.
        TPorovnani(k, radek, NejblizsiRadek(*bzl, porost->GetBezlesiMN(), "BZL", radek), 2, &kBezlesi).Radek();
    } else if (auto* s = UdelejAktualnim<forest::TPorostniSkupina>(porost->GetPorostniSkupinaMN(),
                                                                    dialogs::AlignPSK(skupina))) {
        // A stand group is looked up by the key from AlignPSK and not by the decimal one used for
        // land rows.
        s->KontrolaP0110 = 1;
        TPorovnani(k, radek, *s, 3, nullptr).Skupina();
    } else {
        chybi(2, "Skupina", skupina);
    }
}

void Oddeleni72(const TKontext& k)
{
    forest::TOddeleni& odd = *k.Prvky.Oddeleni;
    storage::tBrenkNacti& brenk = Brenk();
    // On failure the compartment gets its finding whether or not the user was asked, and the walk
    // is left out. The elements below then have no mark from this compartment's rows.
    if (!VyhledejJednouZaBeh(Beh().P0110, brenk,
                             [&] { return brenk.VyhledejP0110(odd.ODD, {}, {}, {}, Beh().PrvniHledaniP0110, 0); })) {
        k.Zapis(72, 0, QStringLiteral("Oddělení \"%1\" neni v P0110.").arg(odd.ODD));
        return;
    }
    // Cleared only after a successful search; until then the next compartment is still searched as
    // the first.
    Beh().PrvniHledaniP0110 = false;
    TQuery& q = brenk.Q_P0110();
    const TRadekGIS radek(q);
    for (q.First(); !q.Eof(); q.Next())
        RadekP0110(k, radek);
    q.Close();
}

// --- elements that no P0110 row matched (code 72 further down) --------------------

bool Nesparovany(forest::TLesniPrvek* prvek)
{
    // A null element counts as matched, so a step without such an element writes nothing.
    return prvek && prvek->KontrolaP0110 != 1;
}

void Skupina72(const TKontext& k)
{
    if (Nesparovany(k.Prvky.Skupina))
        k.Zapis(72, 3, QStringLiteral("Skupina není v P0110."));
}

void Bezlesi72(const TKontext& k)
{
    // The cadastral code and parcel group are printed as well, because several rows can share one
    // number.
    if (forest::TBezlesi* b = k.Prvky.Bezlesi; Nesparovany(b))
        k.Zapis(72, 2, QStringLiteral("Bezlesí %1 katastr %2 sk.parcel %3 není v P0110.")
                           .arg(Text(*b, "BZL"), Text(*b, "KU_KOD"), Text(*b, "SKUPPARC")));
}

void JinyPozemek72(const TKontext& k)
{
    if (forest::TJinyPozemek* j = k.Prvky.JinyPozemek; Nesparovany(j))
        k.Zapis(72, 2, QStringLiteral("Jiný pozemek %1 není v P0110.").arg(Text(*j, "JP")));
}

void Ostatni72(const TKontext& k)
{
    if (forest::TOstatni* o = k.Prvky.Ostatni; Nesparovany(o))
        k.Zapis(72, 2, QStringLiteral(" Ostatní %1 není v P0110.").arg(Text(*o, "OST")));
}

// --- felling in P0135 (code 103 at the compartment) -------------------------------

void VynulujPlochyP0135(forest::TPorostniSkupina& s)
{
    // Cleared before the rows are read, since values from an earlier check of the same compartment
    // would otherwise remain.
    s.TO_P_P0135 = s.TV_P_P0135 = s.PRO_P_P0135 = s.TV_PRO_P_P0135 = s.PomRek_DomVyst_P0135 = 0;
}

template <class F>
void ProKazdouSkupinu(forest::TOddeleni& odd, F f)
{
    // Makes the section, stand and group current before calling f, so that what f does through the
    // model's current elements concerns the group it was given. Afterwards the last ones visited
    // stay current.
    forest::TDilecMN* dilce = odd.DilecMN();
    for (auto* dilec : forest::Cleny<forest::TDilec>(dilce)) {
        dilce->SetAktualniPrvek(dilec);
        for (auto* porost : forest::Cleny<forest::TPorost>(dilec->GetPorostMN())) {
            dilec->GetPorostMN()->SetAktualniPrvek(porost);
            forest::TPorostniSkupinaMN* skupiny = porost->GetPorostniSkupinaMN();
            for (auto* s : forest::Cleny<forest::TPorostniSkupina>(skupiny)) {
                skupiny->SetAktualniPrvek(s);
                f(*s);
            }
        }
    }
}

void RadekP0135(const TKontext& k, const TRadekGIS& radek)
{
    forest::TOddeleni& odd = *k.Prvky.Oddeleni;
    const QString dil = radek.Text("DILEC"), por = radek.Text("POROST"), skupina = radek.Text("SKUPINA");
    const auto chybi = [&](int uroven) {
        // The text gives the full path from the row even when its section is already missing; only
        // the level tells how far the search got.
        k.Zapis(103, uroven, QStringLiteral("Skupina \"%1%2%3%4\" je v P0135 ale není v zápisníku. Číslo plochy v P0110 je %5")
                                 .arg(QString::number(odd.ODD), dil, por, skupina, radek.CisloPlochy()));
    };
    auto* dilec = UdelejAktualnim<forest::TDilec>(odd.DilecMN(), dil);
    if (!dilec)
        return chybi(0);
    auto* porost = UdelejAktualnim<forest::TPorost>(dilec->GetPorostMN(), por);
    if (!porost)
        return chybi(1);
    auto* s = UdelejAktualnim<forest::TPorostniSkupina>(porost->GetPorostniSkupinaMN(), dialogs::AlignPSK(skupina));
    if (!s)
        return chybi(2);
    const auto srafa = radek["KOD_SRF"];
    // A table without KOD_SRF gives 0, whereas a blank column throws in CeleCislo and ends the
    // run.
    s->SRAFA = srafa ? qint32(CeleCislo(*srafa)) : 0;
    // Assigned, so with several rows for a group the last one counts; a table without the column
    // means 100 percent.
    s->ProcTO_P0135 = radek.Realne("PROCENTO").value_or(100);
    // Summed over the rows of the group: 0.40 and 0.25 give 0.65. The property is reached by name,
    // hence the read and the write back.
    forest::NastavRealne(*s, "Pl_Zasahu_P0135", Realne(*s, "Pl_Zasahu_P0135") + radek.Realne("PLOCHA").value_or(0));
}

void PorovnejTezbuP0135(const TKontext& k, forest::TPorostniSkupina& s)
{
    // A share of 0 is taken as not given and becomes 100, also in the model.
    if (s.Proc_P0135 < 0.001)
        s.Proc_P0135 = 100;
    // The product is rounded to a whole number before the division, which leaves two decimals:
    // 1.234 at 50 percent is 61.7, then 62, then 0.62.
    const double g = double(std::nearbyint(s.TO_P_P0135 * s.Proc_P0135)) / 100;
    const double skup = Realne(s, "Skup_TO_P");
    if (dialogs::EqualToDecimals(3, g, skup))
        return;
    const auto f = [](double x) { return platform::FormatFixed(x, 3); };
    // The one-sided cases come first, which also keeps skup away from zero in the ratio below.
    // Both tolerances must be exceeded: 0.12 against 0.10 ha passes by the 0.03 ha limit, 2.10
    // against 2.00 by the 15 percent limit, and 1.20 against 1.00 is reported.
    if (skup < 0.001)
        k.Zapis(103, 3, QStringLiteral("V P0135 je těžba %1 , ale v zápisníku chybí.").arg(f(g)));
    else if (g < 0.001)
        k.Zapis(103, 3, QStringLiteral("V zápisníku je těžba %1, ale v P0135 chybí.").arg(f(skup)));
    else if (std::fabs(g - skup) > 0.03 && std::fabs(1 - g / skup) > 0.15)
        k.Zapis(103, 3, QStringLiteral("V P0135 je těžba %1 ha , ale v zápisníku je %2 ha.").arg(f(g), f(skup)));
}

void Oddeleni103(const TKontext& k)
{
    forest::TOddeleni& odd = *k.Prvky.Oddeleni;
    storage::tBrenkNacti& brenk = Brenk();
    const bool nalezeno =
        VyhledejJednouZaBeh(Beh().P0135, brenk, [&] { return brenk.VyhledejP0135(odd.ODD, Beh().PrvniHledaniP0135); });
    // Cleared after a failed search too, unlike the flag of P0110.
    Beh().PrvniHledaniP0135 = false;
    if (nalezeno) {
        // Has to precede the row loop and is done only when there are rows to read.
        ProKazdouSkupinu(odd, VynulujPlochyP0135);
        TQuery& q = brenk.Q_P0135();
        const TRadekGIS radek(q);
        for (q.First(); !q.Eof(); q.Next())
            RadekP0135(k, radek);
    }
    // Runs after the last row and in a pass of its own, so groups that no row named are compared
    // too. It also runs when the search failed.
    ProKazdouSkupinu(odd, [&](forest::TPorostniSkupina& s) { PorovnejTezbuP0135(k, s); });
    brenk.Q_P0135().Close();
}

// Codes 73 to 81, 115, 119, 132 and 134 have no row here, because they are written during the walk
// of Oddeleni72.
const TPravidlo kPravidla[] = {
    {TKrok::Oddeleni, 72, Oddeleni72},       {TKrok::Oddeleni, 103, Oddeleni103}, {TKrok::Skupina, 72, Skupina72},
    {TKrok::Bezlesi, 72, Bezlesi72},         {TKrok::JinyPozemek, 72, JinyPozemek72},
    {TKrok::Ostatni, 72, Ostatni72},
};

} // namespace

std::span<const TPravidlo> PravidlaGIS()
{
    return kPravidla;
}

// The previous run is kept before this one is registered, so runs can be nested; they have to end
// in reverse order.
TBehGIS::TBehGIS(QString adresarNastaveni) : AdresarNastaveni(std::move(adresarNastaveni)), predchozi_(AktualniBeh())
{
    AktualniBeh() = this;
}

TBehGIS::~TBehGIS()
{
    AktualniBeh() = predchozi_;
}

TCteckaGIS::TCteckaGIS()
{
    // Replaces a reader that is already open. The directory comes from the current run, so the
    // TBehGIS has to be created first.
    Ctecka() = std::make_unique<storage::tBrenkNacti>(Beh().AdresarNastaveni);
}

TCteckaGIS::~TCteckaGIS()
{
    // Closes the reader. A later rule would open a new one through Brenk().
    Ctecka().reset();
}

namespace {

QString UlozenaCestaGIS(const QString& adresarNastaveni, const QString& vychozi)
{
    return platform::IniFile(QDir(adresarNastaveni).filePath(QStringLiteral("vzv.ini")))
        .ReadString(QStringLiteral("DATABASE"), QStringLiteral("BRENK"), vychozi);
}

} // namespace

bool JeZnamAdresarGIS(const QString& adresarNastaveni, const QString& adresarBrenku)
{
    // The empty default makes a missing entry look like a blank one, and both count as unknown. A
    // given directory is enough, and the file is then not read.
    return !adresarBrenku.isEmpty() || !UlozenaCestaGIS(adresarNastaveni, {}).trimmed().isEmpty();
}

QString AdresarGIS(const QString& adresarNastaveni, const QString& adresarBrenku)
{
    // A given directory is returned unchanged, without the slash conversion and MapPath applied to
    // the stored path.
    if (!adresarBrenku.isEmpty())
        return adresarBrenku;
    QString ulozena = UlozenaCestaGIS(adresarNastaveni, QStringLiteral("C:\\"));
    ulozena.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Cuts off the last part of the path: C:\GIS\data gives C:/GIS before mapping. Without a slash
    // lastIndexOf is -1, and the bound of 0 makes the result empty, where left(-1) would return
    // the whole text.
    return platform::MapPath(ulozena.left(qMax<qsizetype>(0, ulozena.lastIndexOf(QLatin1Char('/')))));
}

} // namespace galvet
