#include "forest/base/vlastnosti.h"

#include "platform/ui/interaction.h"

namespace forest {

using framework::TClassInfo;

VARDO_DESCRIBE(TVlastnosti)
{
    c.Integer("barva_cis", &Self::barva_cis).NotStored();
}

VARDO_DESCRIBE(TVlastnostiMN) {}
VARDO_DESCRIBE(TVlastnostiSloupcu) {}
VARDO_DESCRIBE(TVlastnostiSloupcuMN) {}

VARDO_DESCRIBE(TPrvekNaTrideni)
{
    c.Integer("PuvIndex", &Self::PuvIndex);
    c.String("StrTrid", &Self::StrTrid);
    c.String("PuvStr", &Self::PuvStr);
}

qint32 TVlastnosti::barva_cis() const { return BarvaNaCislo(Barva_); }

TVlastnostiMN::TVlastnostiMN()
{
    SetTridaPrvku(&TVlastnosti::StaticClass());
    SetPredponaName(QStringLiteral("VLAS"));
}

// Cell properties of an element.

namespace {

// The record of the property, made the set's current element; nullptr
// without a set or a record.
TVlastnosti* Record(TObecnyLesniPrvek* prvek, const QString& jmenoProperty)
{
    TVlastnostiMN* set = prvek ? prvek->VlastnostiMN() : nullptr;
    if (!set)
        return nullptr;
    set->SetJmenoAktualnihoPrvku(jmenoProperty.toUpper());
    return set->Aktualni<TVlastnosti>();
}

template <class Visit>
void ForEachRecord(TObecnyLesniPrvek* prvek, Visit visit)
{
    TVlastnostiMN* set = prvek ? prvek->VlastnostiMN() : nullptr;
    if (!set)
        return;
    for (int i = 0; i < set->GetCount(); ++i)
        if (auto* record = dynamic_cast<TVlastnosti*>(set->GetElement(i)))
            visit(*record);
}

void ReportStrangeColour() { platform::Ui().Error(QStringLiteral("To je ale divná barva políčka.")); }

} // namespace

TBarva BarvaVlastnosti(TObecnyLesniPrvek* prvek, const QString& jmenoProperty)
{
    const TVlastnosti* record = Record(prvek, jmenoProperty);
    return record ? record->Barva() : cl3DLight;
}

qint32 ChybaVlastnosti(TObecnyLesniPrvek* prvek, const QString& jmenoProperty)
{
    const TVlastnosti* record = Record(prvek, jmenoProperty);
    return record ? record->Chyba() : 0;
}

void NastavBarvuVlastnosti(TObecnyLesniPrvek* prvek, const QString& jmenoProperty, TBarva barva)
{
    if (TVlastnosti* record = Record(prvek, jmenoProperty))
        record->SetBarva(barva);
}

void NastavChybuVlastnosti(TObecnyLesniPrvek* prvek, const QString& jmenoProperty, qint32 chyba)
{
    if (TVlastnosti* record = Record(prvek, jmenoProperty))
        record->SetChyba(chyba);
}

void NulujBarvy(TObecnyLesniPrvek* prvek)
{
    ForEachRecord(prvek, [](TVlastnosti& record) { record.SetBarva(clInfoBk); });
}

bool MaModrouVlastnost(TObecnyLesniPrvek* prvek)
{
    bool blue = false;
    ForEachRecord(prvek, [&blue](TVlastnosti& record) { blue = JeModra(record.Barva()) || blue; });
    return blue;
}

bool JeModra(TBarva barva)
{
    switch (barva) {
    case clAqua:
        return true;
    case clYellow:
    case clWhite:
    case cl3DLight:
    case clInfoBk:
        return false;
    default:
        ReportStrangeColour();
        return false;
    }
}

bool LzePrepocitat(TBarva barva)
{
    switch (barva) {
    case clYellow:
    case clWhite:
    case clInfoBk:
        return true;
    case clAqua:
    case cl3DLight:
        return false;
    default:
        ReportStrangeColour();
        return false;
    }
}

qint32 BarvaNaCislo(TBarva barva)
{
    switch (barva) {
    case clInfoBk:
        return 0;
    case clWhite:
        return 1;
    case clYellow:
        return 2;
    case clAqua:
        return 5;
    default:
        return -1;
    }
}

TBarva CisloNaBarvu(qint32 cislo, TBarva vychozi)
{
    switch (cislo) {
    case 0:
        return clInfoBk;
    case 1:
        return clWhite;
    case 2:
        return clYellow;
    case 5:
        return clAqua;
    case -1:
        return cl3DLight;
    default:
        return vychozi;
    }
}

// Column descriptions.

QString NadpisSloupce(const TVlastnostiSloupcu* s) { return s ? s->Nadpis : QStringLiteral("neni"); }
QString JmenoPropertySloupce(const TVlastnostiSloupcu* s) { return s ? s->JmenoProperty : QStringLiteral("neni"); }
qint32 CisloSloupce(const TVlastnostiSloupcu* s) { return s ? s->Sloupec : -1; }
qint32 IndexPropertySloupce(const TVlastnostiSloupcu* s) { return s ? s->IndexProperty : -1; }
qint32 SirkaSloupce(const TVlastnostiSloupcu* s) { return s ? s->Sirka : -1; }
bool JeSloupecViditelny(const TVlastnostiSloupcu* s) { return s && s->Viditelny; }

namespace {
template <class T>
void SetField(TVlastnostiSloupcu* s, T TVlastnostiSloupcu::*field, const T& value)
{
    if (s)
        s->*field = value;
}
} // namespace

void NastavNadpisSloupce(TVlastnostiSloupcu* s, const QString& v) { SetField(s, &TVlastnostiSloupcu::Nadpis, v); }
void NastavJmenoPropertySloupce(TVlastnostiSloupcu* s, const QString& v)
{
    SetField(s, &TVlastnostiSloupcu::JmenoProperty, v);
}
void NastavCisloSloupce(TVlastnostiSloupcu* s, qint32 v) { SetField(s, &TVlastnostiSloupcu::Sloupec, v); }
void NastavIndexPropertySloupce(TVlastnostiSloupcu* s, qint32 v) { SetField(s, &TVlastnostiSloupcu::IndexProperty, v); }
void NastavSirkuSloupce(TVlastnostiSloupcu* s, qint32 v) { SetField(s, &TVlastnostiSloupcu::Sirka, v); }
void NastavViditelnostSloupce(TVlastnostiSloupcu* s, bool v) { SetField(s, &TVlastnostiSloupcu::Viditelny, v); }

TVlastnostiSloupcuMN::TVlastnostiSloupcuMN()
{
    SetTridaPrvku(&TVlastnostiSloupcu::StaticClass());
    SetPredponaName(QStringLiteral("SLOUP"));
}

TVlastnostiSloupcuMN* TVlastnostiSloupcuMN::CreateProTridu(const TClassInfo& trida)
{
    auto* set = new TVlastnostiSloupcuMN;
    qint32 k = 0;
    for (const framework::TPropInfo* prop : VlastnostiZaLastIndex(trida)) {
        set->SetNovyPrvekVzdy(prop->Name);
        auto* column = set->Aktualni<TVlastnostiSloupcu>();
        column->Nadpis = prop->Name;
        column->JmenoProperty = prop->Name;
        column->Sloupec = k++;
        column->IndexProperty = prop->Index;
        column->Sirka = 80;
        column->Viditelny = true;
        column->PoziceTisku = TPoziceTisku::naLevo;
    }
    return set;
}

void PrecislujSloupce(TVlastnostiSloupcuMN* sloupce)
{
    if (!sloupce)
        return;
    qint32 visible = 0;
    for (int i = 0; i < sloupce->GetCount(); ++i) {
        TVlastnostiSloupcu* column = sloupce->Sloupec(i);
        if (!column)
            continue;
        column->Sloupec = column->Viditelny ? visible++ : -1;
    }
    sloupce->SetPocetViditelnych(visible);
}

} // namespace forest
