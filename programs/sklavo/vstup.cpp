/*
 * Reads the unit's Paradox-style tables into plain rows for the computation. Each table is walked
 * by Projdi in two stages: a preparing function looks the fields up once and returns a closure,
 * which is then called for each row and reads the current record through the kept field pointers.
 * Detail tables are grouped by their link field through NactiDetail. A missing table or required
 * field is thrown as TChybaVstupu from any depth, and Zachyt at the two public functions turns it
 * into false and a message.
 */
#include "programs/sklavo/vstup.h"

#include "platform/db/convert.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/db/types.h"

#include <QDir>

#include <cmath>
#include <limits>
#include <optional>

namespace sklavo {

using platform::db::TField;
using platform::db::TTable;
using platform::db::detail::IsNullValue;

namespace {

// A missing table or field, with its Czech message.
struct TChybaVstupu {
    QString Zprava;
};

// The fields of one open table, found by name once.
class TCtecka {
public:
    // Keeps a reference to the table, so it must not outlive it; the same holds for the field
    // pointers it hands out. Projdi keeps all of them within one call.
    TCtecka(const TTable& tabulka, QString jmeno) : tabulka_(tabulka), jmeno_(std::move(jmeno)) {}

    int Radku() const { return tabulka_.RecordCount(); }

    // With `povinne` false a missing field gives nullptr instead of an exception, and the caller
    // must allow for it; this is used for LHO and STAV_ZPRAC.
    const TField* Pole(const char* nazev, bool povinne = true) const
    {
        const TField* pole = tabulka_.FindField(QLatin1String(nazev));
        if (!pole && povinne)
            throw TChybaVstupu{QStringLiteral("V tabulce %1 chybí pole %2.").arg(jmeno_, QLatin1String(nazev))};
        return pole;
    }

    // The value of a field in the current row, read once; null without the
    // field. The values of the field's own type (texts, integers, reals) are
    // taken straight, the others converted as TField reads them.
    static QVariant Hodnota(const TField* pole) { return pole ? pole->Value() : QVariant(); }

    static QString Text(const TField* pole) { return Text(pole, Hodnota(pole)); }
    static QString Text(const TField* pole, const QVariant& v)
    {
        switch (v.typeId()) {
        case QMetaType::QString: return v.value<QString>();
        case QMetaType::Int: return QString::number(v.value<int>());
        default: break;
        }
        // The null test comes before `pole` is used, because a missing optional field arrives here
        // as a null pointer with a null value.
        return IsNullValue(v) ? QString() : platform::db::detail::ValueText(pole->DataType(), v);
    }

    // Whether a field is filled: not null, a text not only blanks.
    static bool Vyplneno(const TField* pole, const QVariant& v)
    {
        switch (v.typeId()) {
        case QMetaType::QString: return !v.value<QString>().trimmed().isEmpty();
        case QMetaType::Int:
        // A stored 0 counts as filled; only null and blank text do not. This lets a caller tell an
        // entered zero from a missing value, which Cislo alone gives as 0 in both cases.
        case QMetaType::Double: return true;
        default: return !IsNullValue(v) && !Text(pole, v).trimmed().isEmpty();
        }
    }

    // A number of any field type; a text that is not a number gives 0.
    static double Cislo(const TField* pole) { return Cislo(pole, Hodnota(pole)); }
    static double Cislo(const TField* pole, const QVariant& v)
    {
        switch (v.typeId()) {
        case QMetaType::Int: return v.value<int>();
        case QMetaType::Double: return v.value<double>();
        default: break;
        }
        if (IsNullValue(v))
            return 0;
        // Text is parsed leniently: "12,5" gives 12.5, while "abc" and an empty text give 0.
        if (platform::db::IsTextType(pole->DataType()))
            return CisloTextu(v.toString()).value_or(0);
        if (pole->DataType() == platform::db::TFieldType::ftBoolean)
            return platform::db::detail::BooleanOf(pole->Def(), v) ? 1 : 0;
        return platform::db::detail::FloatOf(pole->Def(), v);
    }

    // An integer of any field type; `jinak` for a text that is not an
    // integer, 0 for an empty one.
    static int Cele(const TField* pole, int jinak = 0)
    {
        const QVariant v = Hodnota(pole);
        if (v.typeId() == QMetaType::Int && v.value<int>() != std::numeric_limits<int>::min())
            return v.value<int>();
        if (IsNullValue(v))
            return 0;
        // With `jinak` 100, the text "80" gives 80, "x" and "12.5" give 100, and a blank text
        // gives 0. Null has already returned 0 above, so `jinak` stands only for text that cannot
        // be read.
        if (platform::db::IsTextType(pole->DataType())) {
            const QString t = v.toString().trimmed();
            bool ok = false;
            const int n = t.toInt(&ok);
            return t.isEmpty() ? 0 : ok ? n : jinak;
        }
        return int(platform::db::detail::IntegerOf(pole->Def(), v));
    }

    // Goes through Cislo, so keys stored as integers, reals or numeric text all compare as the
    // same integer: 17, 17.0 and "17" give 17. Both the ID and the link fields are read this way,
    // which is what makes details match their parent. A double holds integers exactly only up to
    // 2^53.
    static qint64 Id(const TField* pole) { return std::llround(Cislo(pole)); }

private:
    static std::optional<double> CisloTextu(QString t)
    {
        t = t.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double x = t.toDouble(&ok);
        return ok ? std::optional<double>(x) : std::nullopt;
    }

    const TTable& tabulka_;
    QString jmeno_;
};

// Gives the year of a date field as text, and an empty text for a null or invalid date.
QString Rok(const TField* pole)
{
    if (!pole || pole->IsNull())
        return {};
    const QDateTime d = pole->AsDateTime();
    return d.isValid() ? QString::number(d.date().year()) : QString();
}

// Opens `soubor` of `adresar` read-only, then calls `radek(ctecka)` once to
// find the fields (it returns the per-row reader) and the reader per row.
template <class Priprav>
void Projdi(const QString& adresar, const QString& soubor, Priprav priprav)
{
    TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(soubor);
    t.SetReadOnly(true);
    // Tested before opening, so that a missing table is reported by name and directory in the
    // program's own words.
    if (!t.Exists())
        throw TChybaVstupu{QStringLiteral("Chybí tabulka %1 v adresáři %2.").arg(soubor, QDir::toNativeSeparators(adresar))};
    t.Open();
    const TCtecka ctecka(t, soubor);
    // Runs before the first row is read, so a missing required field is reported even for an empty
    // table.
    auto radek = priprav(ctecka);
    for (t.First(); !t.Eof(); t.Next())
        radek();
    t.Close();
}

// A detail table grouped by its link field: `pole(ctecka)` returns the
// reader of one row.
template <class R, class Pole>
void NactiDetail(const QString& adresar, const QString& soubor, const char* vazba, TPodleVazby<R>& cil, Pole pole)
{
    Projdi(adresar, soubor, [&](const TCtecka& c) {
        // The link field is required in every detail table; its value becomes the key under which
        // the row is stored.
        const TField* v = c.Pole(vazba);
        auto cti = pole(c);
        cil.Rezervuj(size_t(c.Radku()));
        // `cti` and the field pointer are captured by copy because the locals of this lambda are
        // gone when the rows are read; `cil` belongs to the caller and outlives the walk, so a
        // reference is enough.
        return [&cil, v, cti] { cil.Pridej(TCtecka::Id(v), cti()); };
    });
}

// TChybaVstupu does not derive from std::exception and so needs its own handler; its message is
// passed on unchanged, while other exceptions get a general Czech introduction. `chyba` is not
// touched on success.
template <class Telo>
bool Zachyt(QString& chyba, Telo telo)
{
    try {
        telo();
        return true;
    } catch (const TChybaVstupu& e) {
        chyba = e.Zprava;
    } catch (const std::exception& e) {
        chyba = QStringLiteral("Tabulky dat nelze přečíst: %1").arg(QString::fromUtf8(e.what()));
    }
    return false;
}

} // namespace

// Rows keep the order of the table. The vector is cleared first, but an error in the middle leaves
// the rows read so far, so the result counts only when true is returned.
bool NactiLHC(const QString& adresarDat, std::vector<TRadekLHC>& radky, QString& chyba)
{
    radky.clear();
    return Zachyt(chyba, [&] {
        Projdi(adresarDat, QStringLiteral("LHC.DB"), [&](const TCtecka& c) {
            const TField* id = c.Pole("ID");
            const TField* kod = c.Pole("LHC_KOD");
            const TField* naz = c.Pole("LHC_NAZ");
            const TField* od = c.Pole("LHP_OD");
            const TField* po = c.Pole("LHP_DO");
            const TField* lho = c.Pole("LHO", false);
            return [&radky, id, kod, naz, od, po, lho] {
                radky.push_back({TCtecka::Id(id), TCtecka::Text(kod).trimmed(), TCtecka::Text(naz), Rok(od), Rok(po),
                                 lho && !lho->IsNull() && lho->AsBoolean()});
            };
        });
    });
}

// The target is reset before reading, and reading stops at the first error, so after false it may
// be partly filled and must not be used.
bool NactiTabulky(const QString& adresarDat, const QString& adresarCiselniku, TTabulkyCelku& t, QString& chyba)
{
    t = TTabulkyCelku();
    return Zachyt(chyba, [&] {
        // Makes the preparing function for tables that need only an ID and a label; the label
        // field's name is the one difference between them. `oznaceni` is kept as a bare pointer,
        // which holds because string literals are passed.
        auto uzel = [](const char* oznaceni) {
            return [oznaceni](const TCtecka& c) {
                const TField* id = c.Pole("ID");
                const TField* o = c.Pole(oznaceni);
                return [id, o] { return TUzel{TCtecka::Id(id), TCtecka::Text(o).trimmed()}; };
            };
        };
        NactiDetail(adresarDat, QStringLiteral("ODDELENI.DB"), "VAZBA", t.Oddeleni, uzel("ODD"));
        NactiDetail(adresarDat, QStringLiteral("DILEC.DB"), "VAZBA", t.Dilce, uzel("DIL"));
        NactiDetail(adresarDat, QStringLiteral("POROST.DB"), "VAZBA", t.Porosty, [](const TCtecka& c) {
            const TField *id = c.Pole("ID"), *por = c.Pole("POR"), *kat = c.Pole("KATEGORIE"), *zvl = c.Pole("ZVL_STATUS");
            return [=] { return TRadekPorostu{TCtecka::Id(id), TCtecka::Text(por).trimmed(), TCtecka::Text(kat), TCtecka::Cele(zvl)}; };
        });
        NactiDetail(adresarDat, QStringLiteral("PREKRYV.DB"), "VAZBA", t.Prekryvy, [](const TCtecka& c) {
            const TField* k = c.Pole("Ktg_str");
            return [k] { return TCtecka::Text(k); };
        });
        NactiDetail(adresarDat, QStringLiteral("ZvlSt.DB"), "VAZBA", t.ZvlStatuty, [](const TCtecka& c) {
            const TField* z = c.Pole("ZVL_STATUT");
            return [z] { return TCtecka::Text(z); };
        });
        NactiDetail(adresarDat, QStringLiteral("PS.DB"), "VAZBA", t.Skupiny, [](const TCtecka& c) {
            const TField *id = c.Pole("ID"), *psk = c.Pole("PSK"), *p = c.Pole("PSK_P");
            return [=] { return TRadekSkupiny{TCtecka::Id(id), TCtecka::Text(psk).trimmed(), TCtecka::Cislo(p)}; };
        });
        NactiDetail(adresarDat, QStringLiteral("ETAZ.DB"), "VAZBA", t.Etaze, [](const TCtecka& c) {
            const TField *id = c.Pole("ID"), *et = c.Pole("ETAZ"), *pp = c.Pole("ETAZ_PP"), *zakm = c.Pole("ZAKM"),
                         *hs = c.Pole("HS"), *u = c.Pole("Obmyti"), *o = c.Pole("OBN_DOBA"), *vek = c.Pole("Vek");
            return [=] {
                // Read once and used twice, for whether the area is filled and for its number: an
                // empty field gives false and 0, a stored zero gives true and 0.
                const QVariant plocha = TCtecka::Hodnota(pp);
                return TRadekEtaze{TCtecka::Id(id), TCtecka::Text(et).trimmed(), TCtecka::Vyplneno(pp, plocha), TCtecka::Cislo(pp, plocha),
                                   TCtecka::Cele(zakm), TCtecka::Cele(hs), TCtecka::Cele(u), TCtecka::Cele(o),
                                   TCtecka::Cele(vek)};
            };
        });
        NactiDetail(adresarDat, QStringLiteral("DREVINA.DB"), "VAZBA", t.Dreviny, [](const TCtecka& c) {
            const TField *zkr = c.Pole("DR_ZKR"), *zast = c.Pole("ZAST"), *bon = c.Pole("BON_A"),
                         *zas = c.Pole("DR_ZAS_CELK"), *stav = c.Pole("STAV_ZPRAC", false);
            // `stav != nullptr` records whether the table has the STAV_ZPRAC column at all, since
            // the value alone is 0 both for a missing column and for a stored zero. NAVRH.DB below
            // is treated the same way.
            return [=] {
                // A share that is not a number counts as 100 %.
                return TRadekDreviny{TCtecka::Text(zkr).trimmed(), TCtecka::Cele(zast, 100), TCtecka::Cele(bon),
                                     TCtecka::Cislo(zas), stav != nullptr, TCtecka::Cele(stav)};
            };
        });
        NactiDetail(adresarDat, QStringLiteral("NAVRH.DB"), "Vazba", t.Navrhy, [](const TCtecka& c) {
            const TField *druh = c.Pole("N_Druh_Vykonu"), *zkr = c.Pole("N_Zkratka_dreviny"), *obj = c.Pole("N_Objem"),
                         *stav = c.Pole("STAV_ZPRAC", false);
            return [=] {
                return TRadekNavrhu{TCtecka::Cele(druh), TCtecka::Text(zkr).trimmed(), TCtecka::Cislo(obj), stav != nullptr,
                                    TCtecka::Cele(stav)};
            };
        });
        // This code table comes from the second directory and has no link field, so it is walked
        // by Projdi directly.
        Projdi(adresarCiselniku, QStringLiteral("CIS_DREV.DB"), [&t](const TCtecka& c) {
            const TField *ckod = c.Pole("CKOD"), *nkod = c.Pole("NKOD");
            return [&t, ckod, nkod] {
                const QString k = TCtecka::Text(ckod).trimmed().toUpper();
                // Keys are trimmed and upper-cased, and the first row of a duplicate wins: "sm"
                // with 1 followed by "SM " with 2 leaves SM with 1. The abbreviations read from
                // DREVINA.DB and NAVRH.DB are only trimmed, so their case is kept.
                if (!t.KodyDrevin.contains(k))
                    t.KodyDrevin.insert(k, TCtecka::Cele(nkod));
            };
        });
    });
}

} // namespace sklavo
