// A number passed between a column and a property without its text gives
// the property what the number's text gives it, and the column what the
// number's text stores: edge values of every kind, one property of each
// kind of a stand group.
#include "storage/paradox98/cislasloupcu.h"

#include "forest/model/standgroup.h"
#include "framework/kernel/propaccess.h"
#include "platform/db/table.h"
#include "platform/text/numbers.h"
#include "storage/paradox98/tests/fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

using framework::TPropValue;

// The text a column of that number gives: an integer's digits, a float's
// general form.
QString TextCisla(const TPropValue& cislo)
{
    if (const qint64* n = std::get_if<qint64>(&cislo))
        return QString::number(*n);
    return platform::FormatGeneral(std::get<double>(cislo));
}

// The numbers as a column holds them: a float column's number is taken as
// its text reads (as CisloPole gives it), or goes the text way.
std::vector<TPropValue> Cisla()
{
    std::vector<TPropValue> cisla;
    for (qint64 n : {qint64(0), qint64(7), qint64(-12), qint64(2147483647), qint64(-2147483648LL), qint64(2147483648LL),
                     qint64(-9007199254740993LL)})
        cisla.emplace_back(n);
    for (double x : {0.0, -0.0, 1.5, -2.25, 1.0 / 3, 123.00000000000001, 2.5e9, 999999999999999.0, 1e15, 1e300, -7.0,
                     0.1 + 0.2, 4e-5, std::nan(""), double(INFINITY), 5e-324})
        if (const std::optional<double> y = platform::GeneralFormValue(x))
            cisla.emplace_back(*y);
    return cisla;
}

bool StejneBity(const TPropValue& a, const TPropValue& b)
{
    const double* x = std::get_if<double>(&a);
    const double* y = std::get_if<double>(&b);
    if (x && y)
        return std::memcmp(x, y, sizeof *x) == 0;
    return a == b;
}

TEST(CislaSloupcu, PropertyTakesWhatTheNumbersTextGivesIt)
{
    storagetest::RegistrujTridy();
    int bezTextu = 0; // the cases that pass without the text
    for (const char* jmeno : {"PSK_P", "HOSP_ZP", "PSK"}) {
        for (const TPropValue& cislo : Cisla()) {
            framework::TOwned<forest::TPorostniSkupina> textem(new forest::TPorostniSkupina());
            framework::TOwned<forest::TPorostniSkupina> cislem(new forest::TPorostniSkupina());
            const framework::TPropInfo* info = textem->ClassInfo().FindPropInfo(QLatin1String(jmeno));
            ASSERT_TRUE(info) << jmeno;
            const std::optional<TPropValue> hodnota = storage::HodnotaProVlastnost(cislo, *info);
            if (!hodnota)
                continue; // the text way
            ++bezTextu;
            framework::SetPropInfoText(textem.get(), *info, TextCisla(cislo));
            framework::SetPropValue(*cislem, *info, *hodnota);
            EXPECT_TRUE(StejneBity(framework::GetPropValue(*textem, *info), framework::GetPropValue(*cislem, *info)))
                << jmeno << " " << TextCisla(cislo).toStdString();
            // and back: the property's number as its text reads
            if (const std::optional<TPropValue> zpet = storage::CisloVlastnosti(*cislem, *info)) {
                bool ok = false;
                const double text = platform::ParseNumber(framework::GetPropInfoText(cislem.get(), *info), &ok);
                ASSERT_TRUE(ok) << jmeno;
                const double* x = std::get_if<double>(&*zpet);
                const double y = x ? *x : double(std::get<qint64>(*zpet));
                EXPECT_EQ(std::memcmp(&y, &text, sizeof y), 0) << jmeno << " " << TextCisla(cislo).toStdString();
            }
        }
    }
    EXPECT_GE(bezTextu, 30);
    // the kinds the test means
    framework::TOwned<forest::TPorostniSkupina> s(new forest::TPorostniSkupina());
    EXPECT_EQ(s->ClassInfo().FindPropInfo(QStringLiteral("PSK_P"))->Kind, framework::TTypeKind::tkFloat);
    EXPECT_EQ(s->ClassInfo().FindPropInfo(QStringLiteral("HOSP_ZP"))->Kind, framework::TTypeKind::tkInteger);
    EXPECT_EQ(s->ClassInfo().FindPropInfo(QStringLiteral("PSK"))->Kind, framework::TTypeKind::tkLString);
}

TEST(CislaSloupcu, ColumnStoresWhatTheNumbersTextStores)
{
    storagetest::RegistrujTridy();
    QTemporaryDir tmp;
    platform::db::TTable t;
    t.SetDatabaseName(tmp.path());
    t.SetTableName(QStringLiteral("CISLA.DB"));
    t.FieldDefs().Add(QStringLiteral("CELE"), platform::db::TFieldType::ftInteger);
    t.FieldDefs().Add(QStringLiteral("MALE"), platform::db::TFieldType::ftSmallint);
    t.FieldDefs().Add(QStringLiteral("REALNE"), platform::db::TFieldType::ftFloat);
    t.CreateTable();
    t.Open();
    int bezTextu = 0;
    for (const char* sloupec : {"CELE", "MALE", "REALNE"})
        for (const TPropValue& cislo : Cisla()) {
            platform::db::TField& pole = t.FieldByName(QLatin1String(sloupec));
            auto ulozene = [&](auto&& uloz) -> QVariant {
                t.Append();
                try {
                    if (!uloz())
                        return QStringLiteral("<text way>");
                } catch (const std::exception&) {
                    t.Cancel();
                    return QStringLiteral("<refused>");
                }
                const QVariant v = pole.Value();
                t.Cancel();
                return v;
            };
            const QVariant cislem = ulozene([&] { return storage::UlozCislo(pole, cislo); });
            if (cislem == QVariant(QStringLiteral("<text way>")))
                continue;
            bezTextu += cislem.typeId() != QMetaType::QString;
            const QVariant textem = ulozene([&] {
                pole.SetAsString(TextCisla(cislo));
                return true;
            });
            EXPECT_EQ(cislem, textem) << sloupec << " " << TextCisla(cislo).toStdString();
        }
    EXPECT_GE(bezTextu, 20);
}

} // namespace
