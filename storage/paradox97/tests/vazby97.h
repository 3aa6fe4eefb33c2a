#pragma once
// Copies of the first-generation sample whose rows of DILEC, POROST, ETAZ
// and DREVINA link to no parent (a blank link, an ID the parent table
// lacks, a value that is no ID) or to another parent that holds a row of
// the same designation: every case leaves one row (with the rows below it)
// out of the unit, and the reader must name it.
#include "platform/db/field.h"
#include "platform/db/table.h"

#include <QDir>
#include <QString>

#include <optional>
#include <vector>

namespace storagetest97 {

struct TPripadVazby {
    QString Tabulka;              // "DILEC.DB"
    qint64 Id;                    // the row of the sample changed
    std::optional<double> Vazba;  // its new link; none: blank
    QString Zprava;               // what the message naming the row holds

    QString Popis() const
    {
        return Tabulka + QStringLiteral(" ID %1 VAZBA %2").arg(Id).arg(Vazba ? QString::number(*Vazba) : QStringLiteral("prázdná"));
    }
};

// Sets the link of the row `id` of `tabulka` in the set `adresar`.
inline void NastavVazbu(const QString& adresar, const QString& tabulka, qint64 id, std::optional<double> vazba)
{
    platform::db::TTable t;
    t.SetTableName(QDir(adresar).filePath(tabulka));
    t.Open();
    for (t.First(); !t.Eof(); t.Next())
        if (qint64(t.FieldByName(QStringLiteral("ID")).AsFloat()) == id)
            break;
    if (t.Eof())
        throw std::runtime_error("no such row");
    t.Edit();
    if (vazba)
        t.FieldByName(QStringLiteral("VAZBA")).SetAsFloat(*vazba);
    else
        t.FieldByName(QStringLiteral("VAZBA")).Clear();
    t.Post();
}

inline void NastavVazbu(const QString& adresar, const TPripadVazby& p) { NastavVazbu(adresar, p.Tabulka, p.Id, p.Vazba); }

// A row of each of the four tables: subcompartment 2a, stand 1b1, storey 1
// of group 1a3 and the species row SM of storey 1 of group 1a2. A link to 1 moves each under the first row of its parent
// table, which holds a row of the same designation.
inline const std::vector<std::pair<QString, qint64>>& RadkySVazbou()
{
    static const std::vector<std::pair<QString, qint64>> r{
        {QStringLiteral("DILEC.DB"), 3}, {QStringLiteral("POROST.DB"), 4}, {QStringLiteral("ETAZ.DB"), 4}, {QStringLiteral("DREVINA.DB"), 3}};
    return r;
}

// The links to no parent: the four tables by 999999, -1, 0 and 5e-324.
inline std::vector<TPripadVazby> VazbyBezRodice()
{
    std::vector<TPripadVazby> p;
    for (const auto& [tabulka, id] : RadkySVazbou())
        for (const double v : {999999.0, -1.0, 0.0, 5e-324})
            p.push_back({tabulka, id, v,
                         QStringLiteral("Tabulka %1 je poškozená: řádek s ID %2 má ve sloupci VAZBA %3")
                             .arg(tabulka)
                             .arg(id)
                             .arg(v == 5e-324 ? QStringLiteral("neplatnou hodnotu") : QStringLiteral("hodnotu %1, kterou nemá").arg(qint64(v)))});
    return p;
}

// A blank link of each of the four tables, and a link that moves each row
// under a parent holding its designation.
inline std::vector<TPripadVazby> PrazdneAPresunuteVazby()
{
    std::vector<TPripadVazby> p;
    for (const auto& [tabulka, id] : RadkySVazbou())
        p.push_back({tabulka, id, std::nullopt,
                     QStringLiteral("Tabulka %1 je poškozená: řádek s ID %2 má ve sloupci VAZBA prázdnou hodnotu; nepatří k žádnému "
                                    "oddělení a není načten")
                         .arg(tabulka)
                         .arg(id)});
    for (const auto& [tabulka, id] : RadkySVazbou())
        p.push_back({tabulka, id, 1.0, QStringLiteral("Řádek s ID %1 tabulky %2 (VAZBA 1) není načten (ani řádky pod ním).").arg(id).arg(tabulka)});
    return p;
}

} // namespace storagetest97
