/*
 * Fits texts to the width of table columns. Single values are either refused with an exception or
 * cut and reported, both with the same message. Note lines are split into numbered rows before
 * saving and joined again after loading; the two directions rely on the same numbering, where the
 * remainder of a row's ID by kPokracovaniPoznamky is its line and the quotient its place in that
 * line.
 */
#include "storage/paradox98/textysloupcu.h"

#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/db/types.h"

#include <algorithm>
#include <limits>
#include <map>

namespace storage {

namespace {

// The beginning of a text for a message: a long text is shown by its start.
QString ZacatekTextu(const QString& text)
{
    constexpr qsizetype kNejvice = 40;
    return text.size() > kNejvice ? text.left(kNejvice) + QStringLiteral("…") : text;
}

} // namespace

QString ZpravaDlouhehoTextu(const QString& tabulka, const QString& sloupec, int sirka, const QString& text)
{
    return QStringLiteral("Text „%1“ má %2 znaků, sloupec %3 tabulky %4 jich pojme %5.")
        .arg(ZacatekTextu(text))
        .arg(text.size())
        .arg(sloupec, tabulka)
        .arg(sirka);
}

void ZapisText(platform::db::TField& pole, const QString& text)
{
    // Only a text field with a known width is checked. The exception comes before the field is
    // set, so a refused text leaves the field as it was.
    if (pole.DataType() == platform::db::TFieldType::ftString && pole.Size() > 0 && text.size() > pole.Size())
        throw platform::db::EDatabaseError(ZpravaDlouhehoTextu(pole.DataSet().TableName(), pole.FieldName(), pole.Size(), text));
    pole.SetAsString(text);
}

void ZapisTextZkraceny(platform::db::TField& pole, const QString& text, const QString& kde, QStringList& zkracene)
{
    // A text that fits, or a field without a width to check, is stored whole and nothing is
    // reported.
    if (pole.DataType() != platform::db::TFieldType::ftString || pole.Size() <= 0 || text.size() <= pole.Size()) {
        pole.SetAsString(text);
        return;
    }
    const QString ulozeno = text.left(pole.Size());
    QString zprava = ZpravaDlouhehoTextu(pole.DataSet().TableName(), pole.FieldName(), pole.Size(), text);
    // The message goes on with what was stored, so its closing full stop has to go first.
    zprava.chop(1); // the full stop
    zkracene << QStringLiteral("%1: %2; uloženo „%3“.").arg(kde, zprava, ZacatekTextu(ulozeno));
    pole.SetAsString(ulozeno);
}

QStringList CastiRadkuPoznamky(const QString& radek, int sirka)
{
    if (sirka <= 0 || radek.size() <= sirka)
        return {radek};
    QStringList casti;
    qsizetype od = 0;
    while (radek.size() - od > sirka) {
        qsizetype delka = sirka;
        // The search goes backwards from the last character of a full piece. For "abcd efghijkl"
        // at width 8 it finds the blank at 4, which is not before the middle, so the pieces are
        // "abcd " and "efghijkl". For "ab cdefghijk" the blank at 2 is too early and the cut comes
        // at the full width: "ab cdefg" and "hijk". No blank gives -1 and also a full piece.
        const qsizetype mezera = radek.lastIndexOf(QLatin1Char(' '), od + sirka - 1);
        if (mezera >= od + sirka / 2)
            delka = mezera - od + 1;
        casti << radek.mid(od, delka);
        od += delka;
    }
    casti << radek.mid(od);
    return casti;
}

std::vector<TRadekPoznamky> RadkyPoznamky98(const QStringList& radky, int sirka, const QString& tabulka)
{
    constexpr qint64 kNejvyssiId = std::numeric_limits<qint32>::max();
    if (radky.size() >= kPokracovaniPoznamky)
        throw platform::db::EDatabaseError(QStringLiteral("Poznámka má %1 řádků, tabulka %2 jich pojme nejvýše %3.")
                                               .arg(radky.size())
                                               .arg(tabulka)
                                               .arg(kPokracovaniPoznamky - 1));
    std::vector<TRadekPoznamky> vysledek;
    for (qint32 cislo = 0; cislo < radky.size(); ++cislo) {
        const QStringList casti = CastiRadkuPoznamky(radky[cislo], sirka);
        // Checks the ID of the line's last row in 64 bits before any is made, so the 32-bit sum
        // below cannot overflow.
        if (qint64(casti.size() - 1) * kPokracovaniPoznamky + cislo > kNejvyssiId)
            throw platform::db::EDatabaseError(QStringLiteral("Řádek poznámky má %1 znaků, tabulka %2 pojme nejvýše %3 znaků na řádek.")
                                                   .arg(radky[cislo].size())
                                                   .arg(tabulka)
                                                   .arg(qint64(sirka) * (kNejvyssiId / kPokracovaniPoznamky)));
        for (qint32 k = 0; k < casti.size(); ++k)
            vysledek.push_back({cislo + k * kPokracovaniPoznamky, casti[k]});
    }
    return vysledek;
}

QStringList RadkyZPoznamek98(std::vector<TRadekPoznamky> ulozene)
{
    // Sorting by ID puts the pieces of a line in their order; the stable sort keeps rows with
    // equal IDs as they were given.
    std::stable_sort(ulozene.begin(), ulozene.end(), [](const TRadekPoznamky& a, const TRadekPoznamky& b) { return a.Id < b.Id; });
    // A row continues a line only when the line's own row is there: a row
    // of another writer numbered otherwise stays a line of its own.
    std::map<qint32, QString> radky;
    std::vector<std::pair<qint32, QString>> samostatne;
    // All the lines' own rows are entered first, with empty texts, so that the next pass can tell
    // a continuation from a row without a line.
    for (const TRadekPoznamky& r : ulozene)
        if (r.Id >= 0 && r.Id < kPokracovaniPoznamky)
            radky.emplace(r.Id, QString());
    for (const TRadekPoznamky& r : ulozene) {
        const qint32 cislo = r.Id >= 0 ? r.Id % kPokracovaniPoznamky : r.Id;
        if (r.Id >= 0 && r.Id < kPokracovaniPoznamky)
            radky[cislo] += r.Text;
        else if (auto it = radky.find(cislo); r.Id >= kPokracovaniPoznamky && it != radky.end())
            it->second += r.Text;
        else
            samostatne.emplace_back(r.Id, r.Text);
    }
    std::vector<std::pair<qint32, QString>> vse(radky.begin(), radky.end());
    vse.insert(vse.end(), samostatne.begin(), samostatne.end());
    // Brings the separate rows in among the lines by ID: negative ones come first, and unmatched
    // continuations after all ordinary lines.
    std::stable_sort(vse.begin(), vse.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList vysledek;
    for (const auto& [id, text] : vse)
        vysledek << text;
    return vysledek;
}

} // namespace storage
