#include "programs/lubrev/zapisnik.h"

#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "framework/kernel/stringlist.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/text/numbers.h"

namespace lubrev {

using platform::db::TFieldType;

namespace {

struct TSloupec {
    const char* Jmeno;
    TFieldType Typ;
    int Delka;
};

const TSloupec kZahlavi[] = {
    {"LHC", TFieldType::ftInteger, 0},     {"LHCNaz", TFieldType::ftString, 30},  {"ODD", TFieldType::ftInteger, 0},
    {"DIL", TFieldType::ftString, 1},      {"DIL_P", TFieldType::ftFloat, 0},     {"POR", TFieldType::ftString, 1},
    {"POR_TEXT", TFieldType::ftString, 255}, {"KOD_POR", TFieldType::ftString, 10}, {"PSK", TFieldType::ftString, 16},
    {"PSK_P", TFieldType::ftFloat, 0},     {"VEK", TFieldType::ftInteger, 0},     {"LT", TFieldType::ftString, 3},
    {"ZAKM", TFieldType::ftInteger, 0},    {"ZASOBA", TFieldType::ftInteger, 0},  {"TT", TFieldType::ftInteger, 0},
};

const TSloupec kSlot[] = {
    {"DR_ZKR_", TFieldType::ftString, 3},   {"ZAST_", TFieldType::ftInteger, 0},    {"VYSKA_", TFieldType::ftInteger, 0},
    {"TLOUSTKA_", TFieldType::ftInteger, 0}, {"BON_A_", TFieldType::ftInteger, 0},   {"EXHALACE_", TFieldType::ftString, 5},
    {"DR_ZAS_CEL_", TFieldType::ftInteger, 0}, {"POSKOZ_D_", TFieldType::ftInteger, 0}, {"POSKOZ_R_", TFieldType::ftInteger, 0},
};

QString Jmeno(const char* zaklad, int n) { return QLatin1String(zaklad) + QString::number(n); }

qint32 Cele(framework::TElement& e, const char* vlastnost) { return e.GetPropertyAsInteger(QLatin1String(vlastnost)); }
QString Text(framework::TElement& e, const char* vlastnost) { return e.GetPropertyAsString(QLatin1String(vlastnost)); }

} // namespace

void PoleTabulky(platform::db::TFieldDefs& pole)
{
    for (const TSloupec& s : kZahlavi)
        pole.Add(QLatin1String(s.Jmeno), s.Typ, s.Delka);
    for (int n = 1; n <= kSlotu; ++n)
        for (const TSloupec& s : kSlot)
            pole.Add(Jmeno(s.Jmeno, n), s.Typ, s.Delka);
}

int PocetPoskozeni(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : kVychoziPocetPoskozeni;
}

void THakyLubrev::PredDilcem(forest::TDilec& dilec)
{
    dilec_ = &dilec;
    plochaDilce_ = 0;
    for (forest::TPorost* por : forest::Cleny<forest::TPorost>(dilec.GetPorostMN()))
        for (forest::TPorostniSkupina* psk : forest::Cleny<forest::TPorostniSkupina>(por->GetPorostniSkupinaMN()))
            plochaDilce_ += platform::ParseNumber(psk->GetPropertyAsString(QStringLiteral("Plocha")));
}

void THakyLubrev::PredPorostem(forest::TPorost& porost)
{
    porost_ = &porost;
    radkuPorostu_ = 0;
}

void THakyLubrev::ZahlaviPorostu()
{
    platform::db::TTable& t = tabulka_;
    forest::TOddeleni* odd = porost_->OwnerOddeleni();
    const qint32 cisloOdd = odd ? odd->ODD : 0;
    const QString dil = dilec_ ? dilec_->DIL : QString();
    QString text;
    for (const QString& radek : porost_->PorText()->Lines)
        text += radek + QStringLiteral("\r\n");
    t.FieldByName(QStringLiteral("LHC")).SetAsInteger(lhc_.LHC_KOD);
    t.FieldByName(QStringLiteral("LHCNaz")).SetAsString(lhc_.LHC_NAZ.left(30));
    t.FieldByName(QStringLiteral("ODD")).SetAsInteger(cisloOdd);
    t.FieldByName(QStringLiteral("DIL")).SetAsString(dil.left(1));
    t.FieldByName(QStringLiteral("DIL_P")).SetAsFloat(plochaDilce_);
    t.FieldByName(QStringLiteral("POR")).SetAsString(porost_->POR.left(1));
    t.FieldByName(QStringLiteral("POR_TEXT")).SetAsString(text.left(255));
    t.FieldByName(QStringLiteral("KOD_POR")).SetAsString((QString::number(cisloOdd) + dil + porost_->POR).left(10));
}

void THakyLubrev::ZacniRadek()
{
    slot_ = 0;
    zasoba_ = 0;
    platform::db::TTable& t = tabulka_;
    t.Append();
    ZahlaviPorostu();
    t.FieldByName(QStringLiteral("PSK")).SetAsString(skupina_->PSK.left(16));
    t.FieldByName(QStringLiteral("PSK_P")).SetAsFloat(platform::ParseNumber(skupina_->GetPropertyAsString(QStringLiteral("Plocha"))));
    t.FieldByName(QStringLiteral("VEK")).SetAsInteger(etaz_->VEK);
    t.FieldByName(QStringLiteral("LT")).SetAsString(Text(*skupina_, "LT").left(3));
    t.FieldByName(QStringLiteral("ZAKM")).SetAsInteger(Cele(*etaz_, "ZAKM"));
    t.FieldByName(QStringLiteral("ZASOBA")).SetAsInteger(0);
    // A terrain type that is not an integer leaves the column empty.
    bool cislo = false;
    const int tt = skupina_->TER_TYP.trimmed().toInt(&cislo);
    if (cislo)
        t.FieldByName(QStringLiteral("TT")).SetAsInteger(tt);
}

void THakyLubrev::ZapisRadek()
{
    tabulka_.Post();
    ++radkuPorostu_;
    ++radku_;
}

void THakyLubrev::PredEtazi(forest::TEtaz& etaz)
{
    etaz_ = &etaz;
    ZacniRadek();
}

void THakyLubrev::PoEtazi(forest::TEtaz&) { ZapisRadek(); }

int THakyLubrev::DalsiSlot()
{
    if (slot_ == kSlotu) {
        ZapisRadek();
        ZacniRadek();
    }
    return ++slot_;
}

void THakyLubrev::ProDrevinu(forest::TDrevina& d)
{
    const int n = DalsiSlot();
    poskozeniDreviny_ = 0;
    platform::db::TTable& t = tabulka_;
    const qint32 zasoba = Cele(d, "DR_ZAS_CEL");
    t.FieldByName(Jmeno("DR_ZKR_", n)).SetAsString(d.GetDR_ZKR().left(3));
    t.FieldByName(Jmeno("ZAST_", n)).SetAsInteger(Cele(d, "ZAST"));
    t.FieldByName(Jmeno("VYSKA_", n)).SetAsInteger(Cele(d, "VYSKA"));
    t.FieldByName(Jmeno("TLOUSTKA_", n)).SetAsInteger(Cele(d, "TLOUSTKA"));
    t.FieldByName(Jmeno("BON_A_", n)).SetAsInteger(Cele(d, "BON_A"));
    t.FieldByName(Jmeno("DR_ZAS_CEL_", n)).SetAsInteger(zasoba);
    t.FieldByName(Jmeno("EXHALACE_", n)).SetAsString(Text(d, "IMISE").left(5));
    zasoba_ += zasoba;
    t.FieldByName(QStringLiteral("ZASOBA")).SetAsInteger(zasoba_);
}

void THakyLubrev::ProPoskozeni(forest::TPoskozeni& p)
{
    const int b = poskozeniDreviny_++;
    if (b >= pocetPoskozeni_)
        return;
    const int n = b == 0 ? slot_ : DalsiSlot();
    if (n < 1)
        return;
    tabulka_.FieldByName(Jmeno("POSKOZ_D_", n)).SetAsInteger(p.POSKOZ_D);
    tabulka_.FieldByName(Jmeno("POSKOZ_R_", n)).SetAsInteger(p.POSKOZ_R);
}

void THakyLubrev::PoPorostu(forest::TPorost&)
{
    if (radkuPorostu_ % kRadkuStranky == 0)
        return;
    for (int i = radkuPorostu_ % kRadkuStranky; i < kRadkuStranky; ++i) {
        tabulka_.Append();
        ZahlaviPorostu();
        tabulka_.Post();
        ++radku_;
    }
}

} // namespace lubrev
