/*
 * Carries a report set from the forest model to its work table. A build step hands one compartment
 * to the set's own row builder, which usually walks the storeys and reads model values by property
 * name; the write step later asks the set for its layout and fills one record per member through
 * the layout's value functions. Both steps do nothing while the compute switch is off, so it has
 * to be on before either is called.
 */
#include "forest/reports/sestavy.h"

#include "forest/model/korekcepruchod.h"
#include "framework/kernel/propaccess.h"
#include "platform/db/table.h"
#include "platform/db/writebatch.h"
#include "platform/text/numbers.h"

#include <stdexcept>

namespace forest {

VARDO_DESCRIBE(TSestavaMN) {}

namespace {

// Whole numbers, reals and texts pass through; another property type gives an invalid QVariant,
// which the write step leaves as an empty field.
QVariant NaVariant(const framework::TPropValue& v)
{
    if (const auto* i = std::get_if<qint64>(&v))
        return QVariant(*i);
    if (const auto* d = std::get_if<double>(&v))
        return QVariant(*d);
    if (const auto* s = std::get_if<QString>(&v))
        return QVariant(*s);
    return {};
}

// An unknown property name is not an error: the invalid result reads as 0, an empty text or false
// in the readers below, so a misspelt name shows up only as missing data.
QVariant Vlastnost(framework::TElement& e, const QString& jmeno)
{
    const framework::TPropInfo* p = e.ClassInfo().FindPropInfo(jmeno);
    return p ? NaVariant(framework::GetPropValue(e, *p)) : QVariant();
}

platform::db::TFieldType TypPole(TPoleTabulky::TTyp typ)
{
    switch (typ) {
    case TPoleTabulky::LongInteger:
        return platform::db::TFieldType::ftInteger;
    case TPoleTabulky::Number:
        return platform::db::TFieldType::ftFloat;
    case TPoleTabulky::Alpha:
        break;
    }
    return platform::db::TFieldType::ftString;
}

// Calling an empty std::function would throw std::bad_function_call, hence the test.
void Ukaz(const TPrubeh& prubeh, const QString& text)
{
    if (prubeh)
        prubeh(text);
}

} // namespace

TPoleTabulky Pole(const char* jmeno, TPoleTabulky::TTyp typ, int velikost, const char* vlastnost)
{
    // The lambda owns this copy of the name and looks the property up for the member it is given,
    // so one field serves rows of different classes.
    const QString nazev = QString::fromLatin1(vlastnost);
    return {QString::fromLatin1(jmeno), typ, velikost,
            [nazev](framework::TElement& clen, int) { return Vlastnost(clen, nazev); }};
}

TPoleTabulky Pole(const char* jmeno, TPoleTabulky::TTyp typ, const char* vlastnost)
{
    // Meant for the numeric types, whose size is not used. An Alpha field made this way would have
    // size 0 and its texts would be cut to nothing.
    return Pole(jmeno, typ, 0, vlastnost);
}

TPoleTabulky PoleId()
{
    // The index is the write loop's counter, so the first record gets 0 and no two records of one
    // write share a value.
    return {QStringLiteral("ID"), TPoleTabulky::LongInteger, 0,
            [](framework::TElement&, int index) { return QVariant(index); }};
}

std::vector<TPoleTabulky> PoleEtaze()
{
    return {Pole("ODD", TPoleTabulky::LongInteger, "NOdd"), Pole("DIL", TPoleTabulky::Alpha, 1, "NDil"),
            Pole("POR", TPoleTabulky::Alpha, 1, "NPor"), Pole("PSK", TPoleTabulky::Alpha, 15, "NPSK"),
            Pole("ETAZ", TPoleTabulky::Alpha, 4, "NEtaz")};
}

void TSestavaMN::PridejOddeleni()
{
    // The pointer stays set afterwards; a second call for the same compartment runs the row
    // builder again.
    if (ProvadetVypocet && Oddeleni)
        Pridej(*Oddeleni);
}

void TSestavaMN::PridejRadek(framework::TElement* radek) { TObecnyLesniPrvek::SetNextElement(radek); }

QString TSestavaMN::Ohlaseni(framework::TElement& clen) { return QStringLiteral("Vkládám ") + clen.Name(); }

void TSestavaMN::UlozDoTabulky(platform::db::TTable& tabulka, const TPrubeh& prubeh)
{
    if (!ProvadetVypocet)
        return;
    // The layout is taken before PredZapisem, so that hook can reorder the members but no longer
    // change the columns.
    const TTabulkaSestavy t = Tabulka();
    const QString nazev = t.NazevPrubehu + QStringLiteral(".db ");
    PredZapisem();
    Ukaz(prubeh, QStringLiteral("Tvořím ") + nazev);
    tabulka.FieldDefs().Clear();
    // The order of definition matters: the loop below addresses fields by their position in
    // t.Pole.
    for (const TPoleTabulky& p : t.Pole)
        tabulka.FieldDefs().Add(p.Jmeno, TypPole(p.Typ), p.Typ == TPoleTabulky::Alpha ? p.Velikost : 0);
    tabulka.IndexDefs().Clear();
    if (!t.Klic.isEmpty()) {
        if (t.HlasitIndex)
            Ukaz(prubeh, QStringLiteral("Indexuju ") + nazev);
        tabulka.IndexDefs().Add(t.JmenoIndexu, t.Klic, platform::db::ixPrimary);
    }
    // Field and index definitions have to be complete here, since the table is created from them.
    tabulka.CreateTable();
    Ukaz(prubeh, QStringLiteral("Otvírám ") + nazev);
    tabulka.Open();
    // The rows go to the new table in one batch: each block is written
    // once, at the end, not at every post.
    platform::db::TWriteBatch davka(tabulka.TableName());
    const int pocet = GetCount();
    for (int i = 0; i < pocet; ++i) {
        framework::TElement& clen = *GetElement(i);
        Ukaz(prubeh, Ohlaseni(clen));
        tabulka.Append();
        for (size_t f = 0; f < t.Pole.size(); ++f) {
            const TPoleTabulky& p = t.Pole[f];
            QVariant v = p.Hodnota(clen, i);
            if (!v.isValid())
                continue;
            // Texts longer than their field are cut to its size.
            if (p.Typ == TPoleTabulky::Alpha)
                v = v.toString().left(p.Velikost);
            tabulka.Fields(int(f)).SetValue(v);
        }
        try {
            tabulka.Post();
        } catch (const std::exception& e) {
            // The record is named by its key (the storey's designation).
            QStringList klic;
            // With the key "ODD;DIL;POR" and the values 12, A and b the message begins "záznam 12
            // A b (ODD;DIL;POR)". A set without a key gives an empty list.
            for (const QString& pole : t.Klic.split(QLatin1Char(';'), Qt::SkipEmptyParts))
                klic << tabulka.FieldByName(pole).AsString().trimmed();
            throw std::runtime_error(QStringLiteral("záznam %1 (%2): %3")
                                         .arg(klic.join(QLatin1Char(' ')), t.Klic, QString::fromUtf8(e.what()))
                                         .toStdString());
        }
    }
    // Reached only after all records were posted; an exception in the loop leaves before it.
    davka.Commit();
    Ukaz(prubeh, QStringLiteral("Pred close ") + nazev);
    tabulka.Close();
    Ukaz(prubeh, QStringLiteral("Za close ") + nazev);
}

// Doplnene("7", 3, '0') gives "007", while "1234" stays as it is. The length test also keeps the
// fill count from going negative.
QString Doplnene(const QString& x, int n, QChar c) { return x.size() >= n ? x : QString(n - x.size(), c) + x; }
QString Doplnene(qint64 x, int n, QChar c) { return Doplnene(QString::number(x), n, c); }
QString DoplneneVpravo(const QString& x, int n, QChar c) { return x.size() >= n ? x : x + QString(n - x.size(), c); }

// Compartment 7 with A, b, 3 and 1 gives "--7Ab31". Only the number is padded; the other parts are
// joined as they are.
QString KlicEtaze(qint32 odd, TDilec& dil, TPorost& por, TPorostniSkupina& psk, TEtaz& etaz)
{
    return Doplnene(odd, 3, QLatin1Char('-')) + dil.DIL + por.POR + psk.PSK + etaz.ETAZ;
}

qint32 CisloOddeleni(TOddeleni& odd) { return odd.ODD; }

// The position passed to the callback is a temporary holding references into the model, so a
// callback copies the values it wants to keep.
void ProjdiEtaze(TOddeleni& odd, const std::function<void(const TPoziceEtaze&)>& krok)
{
    const qint32 cislo = CisloOddeleni(odd);
    for (TDilec* dil : korekce::Dilce(odd))
        for (TPorost* por : Cleny<TPorost>(dil->GetPorostMN()))
            for (TPorostniSkupina* psk : korekce::Skupiny(*por))
                for (TEtaz* etaz : korekce::Etaze(*psk))
                    krok({cislo, *dil, *por, *psk, *etaz});
}

inline namespace sestavy {

double Cislo(framework::TElement& e, const char* vlastnost)
{
    const QVariant v = Vlastnost(e, QString::fromLatin1(vlastnost));
    if (v.typeId() == QMetaType::QString)
        return platform::ParseNumber(v.toString());
    return v.toDouble();
}

// Reals and parsed texts are cut towards zero, so 2.9 gives 2; QVariant's own conversion of a
// double would round it to 3.
qint32 CeleCislo(framework::TElement& e, const char* vlastnost)
{
    const QVariant v = Vlastnost(e, QString::fromLatin1(vlastnost));
    if (v.typeId() == QMetaType::Double)
        return qint32(v.toDouble());
    if (v.typeId() == QMetaType::QString)
        return qint32(platform::ParseNumber(v.toString()));
    return qint32(v.toLongLong());
}

QString Text(framework::TElement& e, const char* vlastnost)
{
    return Vlastnost(e, QString::fromLatin1(vlastnost)).toString();
}

// A missing property or a text that is not a whole number converts to 0 and so counts as false.
bool Ano(framework::TElement& e, const char* vlastnost) { return Vlastnost(e, QString::fromLatin1(vlastnost)).toLongLong() != 0; }

} // namespace sestavy

} // namespace forest
