#include "programs/galvet/kontroly/chyby.h"

#include "platform/db/table.h"

#include <QStringList>

namespace galvet {

const char* const kTabulkaChyb = "TB_CHyby.DBF";

namespace {

struct TPole {
    const char* Jmeno;
    int Sirka;
};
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
    tabulka.SetExclusive(true);
    tabulka.FieldDefs().Clear();
    for (const TPole& p : kPole)
        tabulka.FieldDefs().Add(QLatin1String(p.Jmeno), platform::db::TFieldType::ftString, p.Sirka);
    tabulka.CreateTable();
    tabulka.SetExclusive(false);
    tabulka.Open();
}

void ZapisChybu(platform::db::TTable& tabulka, const TMistoChyby& misto, int kod, int uroven, const QString& text)
{
    struct TKrok {
        const std::optional<QString>& Hodnota;
        const char* Pole;
        const char* Chybi;
    };
    const TKrok kroky[] = {{misto.Odd, "Odd", "Oddeleni=NIL"},       {misto.Dil, "Dil", "Dilec=NIL"},
                           {misto.Por, "Por", "Porost=NIL"},         {misto.Skup, "Skup", "porostniSkupina=NIL"},
                           {misto.Etaz, "Etaz", "Etaz =NIL"}};
    tabulka.Append();
    QString poznamka = text;
    for (int i = 0; i <= std::min(uroven, 4); ++i) {
        if (!kroky[i].Hodnota) {
            poznamka = QLatin1String(kroky[i].Chybi);
            break;
        }
        const int sirka = kPole[i].Sirka;
        tabulka.FieldByName(QLatin1String(kroky[i].Pole)).SetAsString(kroky[i].Hodnota->left(sirka));
    }
    tabulka.FieldByName(QStringLiteral("CisKont")).SetAsString(QString::number(kod));
    tabulka.FieldByName(QStringLiteral("Poznamka")).SetAsString(poznamka.left(250));
    tabulka.Post();
}

QString RadekChyby(platform::db::TTable& tabulka)
{
    QStringList hodnoty;
    for (const TPole& p : kPole) {
        QString h = tabulka.FieldByName(QLatin1String(p.Jmeno)).AsString();
        while (h.endsWith(QLatin1Char(' ')))
            h.chop(1);
        hodnoty << h;
    }
    return hodnoty.join(QLatin1Char('\t'));
}

} // namespace galvet
