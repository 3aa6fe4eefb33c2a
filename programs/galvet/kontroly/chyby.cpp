/*
 * Stores check findings as rows of the dBase error table and turns such rows back into output
 * lines. Both ZapisChybu overloads build their row with PoleChyby, so a finding has the same
 * content whether it goes through an open table or through the file appender. The table has to be
 * created or opened here before a row is added or read through it.
 */
#include "programs/galvet/kontroly/chyby.h"

#include "platform/db/dbasestream.h"
#include "platform/db/table.h"

#include <QStringList>

namespace galvet {

const char* const kTabulkaChyb = "TB_CHyby.DBF";

namespace {

struct TPole {
    const char* Jmeno;
    int Sirka;
};
// The order is part of the contract: PoleChyby fills its result by index, 0 to 4 for the place, 5
// for the code, 6 for the text. The widths also cut the place texts.
const TPole kPole[] = {{"Odd", 4}, {"Dil", 1}, {"Por", 1}, {"Skup", 12}, {"Etaz", 3}, {"CisKont", 4}, {"Poznamka", 250}};

} // namespace

namespace {

void NastavTabulkuChyb(platform::db::TTable& tabulka, const QString& adresar)
{
    tabulka.Close();
    tabulka.SetDatabaseName(adresar);
    tabulka.SetTableName(QLatin1String(kTabulkaChyb));
    tabulka.SetTableType(platform::db::TTableType::ttDBase);
}

} // namespace

void OtevriTabulkuChyb(platform::db::TTable& tabulka, const QString& adresar)
{
    NastavTabulkuChyb(tabulka, adresar);
    tabulka.Open();
}

void VytvorTabulkuChyb(platform::db::TTable& tabulka, const QString& adresar)
{
    NastavTabulkuChyb(tabulka, adresar);
    // Exclusive use covers the creation only; it is dropped before Open, so the table is not left
    // open exclusively.
    tabulka.SetExclusive(true);
    tabulka.FieldDefs().Clear();
    for (const TPole& p : kPole)
        tabulka.FieldDefs().Add(QLatin1String(p.Jmeno), platform::db::TFieldType::ftString, p.Sirka);
    tabulka.CreateTable();
    tabulka.SetExclusive(false);
    tabulka.Open();
}

namespace {

// The texts of the seven fields of a finding, in field order; a place
// field not reached is empty.
std::vector<QString> PoleChyby(const TMistoChyby& misto, int kod, int uroven, const QString& text)
{
    const std::optional<QString>* const mista[] = {&misto.Odd, &misto.Dil, &misto.Por, &misto.Skup, &misto.Etaz};
    const char* const chybi[] = {"Oddeleni=NIL", "Dilec=NIL", "Porost=NIL", "porostniSkupina=NIL", "Etaz =NIL"};
    std::vector<QString> pole(std::size(kPole));
    QString poznamka = text;
    // With level 2 and Dil missing, Odd is filled, the note becomes "Dilec=NIL", and Por stays
    // empty even if it has a value.
    for (int i = 0; i <= std::min(uroven, 4); ++i) {
        if (!*mista[i]) {
            poznamka = QLatin1String(chybi[i]);
            break;
        }
        pole[size_t(i)] = mista[i]->value().left(kPole[i].Sirka);
    }
    pole[5] = QString::number(kod);
    // 250 repeats the width of Poznamka in kPole; change both together.
    pole[6] = poznamka.left(250);
    return pole;
}

} // namespace

void ZapisChybu(platform::db::TTable& tabulka, const TMistoChyby& misto, int kod, int uroven, const QString& text)
{
    const std::vector<QString> pole = PoleChyby(misto, kod, uroven, text);
    tabulka.Append();
    for (size_t i = 0; i < pole.size(); ++i)
        if (!pole[i].isEmpty())
            tabulka.FieldByName(QLatin1String(kPole[i].Jmeno)).SetAsString(pole[i]);
    tabulka.Post();
}

void ZapisChybu(platform::db::TDBaseAppender& zapis, const TMistoChyby& misto, int kod, int uroven, const QString& text)
{
    zapis.Append(PoleChyby(misto, kod, uroven, text));
}

QString RadekChyby(platform::db::TTable& tabulka)
{
    std::vector<QString> pole;
    for (const TPole& p : kPole)
        pole.push_back(tabulka.FieldByName(QLatin1String(p.Jmeno)).AsString());
    return RadekTextuChyby(pole);
}

QString RadekTextuChyby(const std::vector<QString>& pole)
{
    QStringList hodnoty;
    // Taken by value, because the trailing blanks are chopped off the copy.
    for (QString h : pole) {
        while (h.endsWith(QLatin1Char(' ')))
            h.chop(1);
        hodnoty << h;
    }
    return hodnoty.join(QLatin1Char('\t'));
}

} // namespace galvet
