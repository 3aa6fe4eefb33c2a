/*
 * Copies a work table into memory as column names and rows of variants, and reworks that copy for
 * the reports. NactiTabulku closes the table before it returns, so the sorting and the choice of
 * variant touch only the copy and change it in place. Columns are found by name through Sloupec
 * and the rows then indexed by that position, so a row must hold a value for each name in Pole.
 */
#include "programs/sorvek/lists/reportdata.h"

#include "programs/sorvek/printouts/context.h"

#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "platform/print/report/expression.h"

#include <QSet>

#include <algorithm>

namespace sorvek {

int TDataSestavy::Sloupec(const QString& pole) const
{
    for (int i = 0; i < Pole.size(); ++i)
        if (Pole[i].compare(pole, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant TDataSestavy::Hodnota(const QVariantList& radek, const QString& pole) const
{
    const int c = Sloupec(pole);
    return c >= 0 ? radek.value(c) : QVariant();
}

TDataSestavy NactiTabulku(const QString& adresar, const QString& soubor,
                          const std::function<bool(const TDataSestavy&, const QVariantList&)>& filtr)
{
    OverDokonceniVypoctu(platform::ResolveInDir(adresar, soubor));
    platform::db::TTable t;
    t.SetTableName(platform::ResolveInDir(adresar, soubor));
    t.SetReadOnly(true);
    t.Open();
    TDataSestavy d;
    for (int i = 0; i < t.FieldCount(); ++i)
        d.Pole << t.Fields(i).FieldName();
    for (t.First(); !t.Eof(); t.Next()) {
        QVariantList r;
        // A null field becomes an invalid QVariant, the mark of an empty cell that the sorting and
        // VyberVariantu test with isValid.
        for (int i = 0; i < t.FieldCount(); ++i)
            r << (t.Fields(i).IsNull() ? QVariant() : t.Fields(i).Value());
        // The names in d.Pole are complete by now, so the filter can look its columns up in d;
        // d.Radky holds only the rows kept so far.
        if (!filtr || filtr(d, r))
            d.Radky.push_back(std::move(r));
    }
    t.Close();
    return d;
}

void SeradPodleKodu(TDataSestavy& data)
{
    const int kod = data.Sloupec(QStringLiteral("Kod"));
    if (kod < 0)
        return;
    // Validity is compared first because an empty code would otherwise count as 0. Codes 3, empty,
    // 1 come out as empty, 1, 3; rows of equal code keep the table's order.
    std::stable_sort(data.Radky.begin(), data.Radky.end(), [kod](const QVariantList& a, const QVariantList& b) {
        if (a[kod].isValid() != b[kod].isValid())
            return !a[kod].isValid();
        return a[kod].toInt() < b[kod].toInt();
    });
}

void VyberVariantu(TDataSestavy& data, bool vymery)
{
    // The area column and its measured twin.
    std::vector<std::pair<QString, QString>> dvojice = {
        {QStringLiteral("PorPlo"), QStringLiteral("PorVymera")}, {QStringLiteral("PloBe"), QStringLiteral("VymeraBe")},
        {QStringLiteral("PloJOP"), QStringLiteral("VymeraJOP")}, {QStringLiteral("CelPlo"), QStringLiteral("CelVymera")},
        {QStringLiteral("Plo"), QStringLiteral("Vymera")},       {QStringLiteral("Bezlesi"), QStringLiteral("BezlesiVymera")},
        {QStringLiteral("Jine"), QStringLiteral("JineVymera")},  {QStringLiteral("Ostatni"), QStringLiteral("OstatniVymera")},
        {QStringLiteral("Celkem"), QStringLiteral("CelkemVymera")}};
    for (int j = 1; j <= 7; ++j)
        dvojice.emplace_back(QStringLiteral("Plo%1").arg(j), QStringLiteral("Vymera%1").arg(j));
    for (const char* d : {"RP", "NC", "SK", "LS", "SP", "PR", "OP", "DB", "ZC", "VP", "HP", "ZP", "NP", "DJP"})
        dvojice.emplace_back(QLatin1String(d), QStringLiteral("Vymera") + QLatin1String(d));
    const auto kladne = [](QVariant& v) {
        if (v.isValid() && v.toDouble() <= 0)
            v = QVariant();
    };
    // The columns found once, before the rows.
    std::vector<std::pair<int, int>> sloupce; // the area column, its measured twin (-1: none)
    // A pair whose area column is absent is dropped. A source of -1 (areas chosen, or no measured
    // twin) leaves the column its own figures, which are still emptied when not above zero.
    for (const auto& [plocha, vymera] : dvojice)
        if (const int cil = data.Sloupec(plocha); cil >= 0)
            sloupce.emplace_back(cil, vymery ? data.Sloupec(vymera) : -1);
    std::vector<int> kody;
    for (const char* kod : {"KodJOP", "KultJOP"})
        if (const int c = data.Sloupec(QLatin1String(kod)); c >= 0)
            kody.push_back(c);
    const int kodBe = data.Sloupec(QStringLiteral("KodBe")), ploBe = data.Sloupec(QStringLiteral("PloBe")),
              pozBe = data.Sloupec(QStringLiteral("PozBe"));
    for (QVariantList& r : data.Radky) {
        for (const auto& [cil, zdroj] : sloupce) {
            if (zdroj >= 0)
                r[cil] = r[zdroj];
            kladne(r[cil]);
        }
        for (const int c : kody)
            kladne(r[c]);
        // Runs after the figures are settled. With vymery, a PloBe of 0.30 beside a VymeraBe of 0
        // becomes 0, then empty, and so KodBe and PozBe are emptied too.
        if (kodBe >= 0 && ploBe >= 0 && !r[ploBe].isValid()) {
            r[kodBe] = QVariant();
            if (pozBe >= 0)
                r[pozBe] = QVariant();
        }
    }
}

QStringList ChybejiciPole(const platform::print::TReport& r, const TDataSestavy& data)
{
    QSet<QString> chybi;
    const auto band = [&](const platform::print::TReportBand& b) {
        for (const platform::print::TReportItem& i : b.Items)
            if (i.Kind == platform::print::TReportItemKind::Field)
                try {
                    for (const QString& f : platform::print::TExpression::Parse(i.Text).Fields())
                        if (data.Sloupec(f) < 0)
                            chybi.insert(f);
                } catch (const std::exception&) {
                    // A bad expression is the layout's to report.
                }
    };
    for (const auto* b : {&r.TitleBand, &r.PageHeader, &r.ColumnHeader, &r.Detail, &r.PageFooter, &r.Summary})
        band(*b);
    for (const platform::print::TReportGroup& g : r.Groups) {
        band(g.Header);
        band(g.Footer);
    }
    // The set names a field once however many items read it; sorting gives the list a fixed order,
    // which a QSet does not have.
    QStringList v(chybi.begin(), chybi.end());
    v.sort();
    return v;
}

} // namespace sorvek
