#include "forest/codelists/udajeporostu.h"

#include "forest/codelists/tabulka.h"

#include "dialogs/utils/texthelpers.h"

#include <functional>

namespace forest {

namespace {

using platform::db::TTable;

const QString kKlic = QStringLiteral("ODD;DIL;POR;ID");

// Puts the table in the stand-key order for the look-up and restores its
// order and range afterwards.
class TRozsahPorostu {
public:
    explicit TRozsahPorostu(TTable& t) : t_(t), indexName_(t.IndexName()), indexFields_(t.IndexFieldNames())
    {
        if (!t_.Active())
            t_.Open();
        if (t_.IndexFieldList().join(QLatin1Char(';')).compare(kKlic, Qt::CaseInsensitive) != 0)
            t_.SetIndexFieldNames(kKlic);
    }
    ~TRozsahPorostu()
    {
        try {
            t_.CancelRange();
            if (!indexFields_.isEmpty())
                t_.SetIndexFieldNames(indexFields_);
            else if (t_.IndexName() != indexName_ || !t_.IndexFieldNames().isEmpty())
                t_.SetIndexName(indexName_);
        } catch (const std::exception&) {
        }
    }
    TRozsahPorostu(const TRozsahPorostu&) = delete;
    TRozsahPorostu& operator=(const TRozsahPorostu&) = delete;

    // Limits the rows to those of the compartment `odd` designated `dil` and
    // `por` (ID -1 to 99999); true when some row is left. The range runs in
    // the table's sort order, which may fold the case of the letters, so a
    // row counts only when its designation is written as the stand writes it.
    bool Omez(const QString& odd, const QString& dil, const QString& por)
    {
        t_.SetRange({odd, dil, por, -1}, {odd, dil, por, 99999});
        dil_ = dil;
        por_ = por;
        for (t_.First(); !t_.Eof(); t_.Next())
            if (JeVybrany())
                return true;
        return false;
    }

    // True when the current row is one of the rows `Omez` selected.
    bool JeVybrany() const
    {
        return t_.FieldByName(QStringLiteral("DIL")).AsString() == dil_ &&
               t_.FieldByName(QStringLiteral("POR")).AsString() == por_;
    }

private:
    TTable& t_;
    QString indexName_;
    QString indexFields_;
    QString dil_;
    QString por_;
};

// Selects the rows of the stand, else of its subcompartment, else of its
// compartment, else of the unit, and hands each of them to `sber`.
void ProRadkyPorostu(const QString& odd, const QString& dil, const QString& por, TTabulka* tabulka,
                     const std::function<void(TTable&)>& sber)
{
    if (!tabulka)
        return;
    TTable& t = tabulka->Table();
    TRozsahPorostu rozsah(t);
    const QString prazdny;
    const bool nalezeno = rozsah.Omez(odd, dil, por) || rozsah.Omez(odd, dil, prazdny) ||
                          rozsah.Omez(odd, prazdny, prazdny) ||
                          rozsah.Omez(QStringLiteral("0"), prazdny, prazdny);
    if (!nalezeno)
        return;
    for (t.First(); !t.Eof(); t.Next())
        if (rozsah.JeVybrany())
            sber(t);
}

QString BezMezer(const QString& text) { return QString(text).remove(QLatin1Char(' ')); }

} // namespace

QString KategorieProPorost(const QString& odd, const QString& dil, const QString& por, TTabulka* tabulka)
{
    QString vysledek;
    ProRadkyPorostu(odd, dil, por, tabulka, [&](TTable& t) {
        if (!vysledek.isEmpty())
            vysledek += QLatin1Char('/');
        const QString kategorie = BezMezer(t.FieldByName(QStringLiteral("Kategorie")).AsString());
        if (!kategorie.isEmpty() && kategorie != QLatin1String("0"))
            vysledek += kategorie;
    });
    vysledek = dialogs::DistinctItems(QLatin1Char('/'), vysledek);
    return vysledek.isEmpty() ? QStringLiteral("10") : vysledek;
}

QString PoznamkaProPorost(const QString& odd, const QString& dil, const QString& por, TTabulka* tabulka)
{
    QString vysledek;
    ProRadkyPorostu(odd, dil, por, tabulka, [&](TTable& t) {
        const platform::db::TField* poznamka = t.FindField(QStringLiteral("Poznamka"));
        if (!poznamka)
            return;
        vysledek += poznamka->AsString();
        if (!vysledek.isEmpty() && !vysledek.endsWith(QLatin1Char(';')))
            vysledek += QLatin1Char(';');
    });
    return vysledek;
}

QString OrgUroven2ProPorost(const QString& odd, const QString& dil, const QString& por, TTabulka* tabulka)
{
    QString vysledek;
    ProRadkyPorostu(odd, dil, por, tabulka, [&](TTable& t) {
        const QString uroven = t.FieldByName(QStringLiteral("Org_Uroven2")).AsString();
        const QString bezMezer = BezMezer(uroven);
        if (bezMezer.isEmpty() || bezMezer == QLatin1String("0"))
            return;
        if (!vysledek.isEmpty())
            vysledek += QLatin1Char('/');
        vysledek += uroven;
    });
    if (vysledek == QLatin1String("0"))
        vysledek.clear();
    return dialogs::DistinctItems(QLatin1Char('/'), vysledek);
}

} // namespace forest
