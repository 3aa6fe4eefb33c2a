/*
 * Supplies the SQL behind the element lists and turns the current result row into a TRadekSeznamu.
 * The level queries join each table to its parent by ID and VAZBA, so an element with no parent
 * row is not listed. RadekDotazu works on these results as well as on a table opened by
 * OtevriVybranouTabulku, since it looks columns up by name.
 */
#include "programs/nivelka/kopie/seznam.h"

#include "platform/db/sql/query.h"
#include "platform/db/sql/queryfield.h"

#include <QFileInfo>

namespace nivelka {

QStringList DotazUrovne(TUrovenSeznamu uroven)
{
    switch (uroven) {
    case TUrovenSeznamu::Oddeleni: return {QStringLiteral("select odd from oddeleni")};
    case TUrovenSeznamu::Dilce:
        return {QStringLiteral("select O.odd,D.dil from oddeleni O,dilec D "), QStringLiteral("where O.ID=D.vazba"),
                QStringLiteral("order by O.odd,D.dil ")};
    case TUrovenSeznamu::Porosty:
        return {QStringLiteral("select O.odd,D.dil,P.por from oddeleni O,dilec D,porost P "),
                QStringLiteral("where (O.ID=D.vazba)and(D.ID=P.vazba)"), QStringLiteral("order BY Odd,dil,por")};
    case TUrovenSeznamu::Skupiny:
        return {QStringLiteral("select O.odd,D.dil,P.por,s.psk from oddeleni O,dilec D,porost P,ps S "),
                QStringLiteral("where (O.ID=D.vazba)and(D.ID=P.vazba)and(P.ID=S.vazba)"),
                QStringLiteral("order by O.odd,D.dil,P.por,s.psk ")};
    }
    return {};
}

QString JmenoTabulkyZeSouboru(const QString& soubor) { return QFileInfo(soubor).fileName().section(QLatin1Char('.'), 0, 0); }

void OtevriVybranouTabulku(platform::db::TQuery& dotaz, const QString& soubor)
{
    // The query may still be open on an earlier choice, so it is closed before its directory and
    // text change.
    dotaz.Close();
    dotaz.SetDatabaseName(QFileInfo(soubor).absolutePath());
    dotaz.SQL().clear();
    dotaz.SQL() << QStringLiteral("select * from ") + platform::db::QuotedTableName(JmenoTabulkyZeSouboru(soubor));
    dotaz.Open();
}

TRadekSeznamu RadekDotazu(const platform::db::TQuery& dotaz)
{
    auto hodnota = [&](const char* sloupec) -> std::optional<QString> {
        if (const platform::db::TQueryField* f = dotaz.FindField(QLatin1String(sloupec)))
            return f->AsString();
        // A column the result lacks stays unset, which differs from an empty text: PoziceCile ends
        // its search at an unset level.
        return std::nullopt;
    };
    return {hodnota("ODD"), hodnota("DIL"), hodnota("POR"), hodnota("PSK")};
}

} // namespace nivelka
