/*
 * Turns a walk over a forest unit into table rows, grouped in threes for each stand. The callbacks
 * nest: a subcompartment sums its area, a stand prepares its header values from that, a storey
 * opens a row, species and damages fill numbered slots in it, and the end of the storey posts it.
 * Pointers and counters kept between the callbacks make this order binding, as a storey's row
 * reads the group stored just before it. The end of a stand pads its rows to a multiple of three.
 */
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

QString ZpravaBezOddeleni()
{
    return QStringLiteral("Nebylo vybráno žádné oddělení; nic nebylo zapsáno.");
}

QString ZpravaBezRadku()
{
    return QStringLiteral("Ve vybraných odděleních nejsou žádné porosty k zápisu; nic nebylo zapsáno.");
}

using platform::db::TFieldType;

namespace {

// Delka limits the string columns; the numeric ones carry 0.
struct TSloupec {
    const char* Jmeno;
    TFieldType Typ;
    int Delka;
};

// The order must match TZahlavi, because the constructor stores each field under its index here
// and Pole reads it back by enumerator. The string lengths are the limits that the left() cuts
// below keep to.
const TSloupec kZahlavi[] = {
    {"LHC", TFieldType::ftInteger, 0},     {"LHCNaz", TFieldType::ftString, 40},  {"ODD", TFieldType::ftInteger, 0},
    {"DIL", TFieldType::ftString, 1},      {"DIL_P", TFieldType::ftFloat, 0},     {"POR", TFieldType::ftString, 1},
    {"POR_TEXT", TFieldType::ftString, 255}, {"KOD_POR", TFieldType::ftString, 10}, {"PSK", TFieldType::ftString, 16},
    {"PSK_P", TFieldType::ftFloat, 0},     {"VEK", TFieldType::ftInteger, 0},     {"LT", TFieldType::ftString, 3},
    {"ZAKM", TFieldType::ftInteger, 0},    {"ZASOBA", TFieldType::ftInteger, 0},  {"TT", TFieldType::ftInteger, 0},
};

// Base names in the order of TPoleSlotu. Jmeno appends the slot number, so slot 2 owns DR_ZKR_2 to
// POSKOZ_R_2.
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
    // The 15 header columns come first, then 9 columns for each of the 5 slots, 60 in all.
    for (const TSloupec& s : kZahlavi)
        pole.Add(QLatin1String(s.Jmeno), s.Typ, s.Delka);
    for (int n = 1; n <= kSlotu; ++n)
        for (const TSloupec& s : kSlot)
            pole.Add(Jmeno(s.Jmeno, n), s.Typ, s.Delka);
}

int PocetPoskozeni(const QString& text)
{
    // Surrounding blanks are ignored, so " 3 " gives 3 and an empty text gives 2. Zero and
    // negative numbers are accepted, and ProPoskozeni then writes no damage at all.
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : kVychoziPocetPoskozeni;
}

THakyLubrev::THakyLubrev(platform::db::TTable& tabulka, forest::TLHC& lhc, int pocetPoskozeni)
    : tabulka_(tabulka), lhc_(lhc), pocetPoskozeni_(pocetPoskozeni)
{
    // Catches a column added to the table or the enum alone. Two entries swapped in one of them
    // would still compile and send values to the wrong column.
    static_assert(std::size(kZahlavi) == kPoliZahlavi && std::size(kSlot) == kPoliSlotu);
    for (int i = 0; i < kPoliZahlavi; ++i)
        zahlavi_[size_t(i)] = &tabulka.FieldByName(QLatin1String(kZahlavi[i].Jmeno));
    for (int n = 1; n <= kSlotu; ++n)
        for (int i = 0; i < kPoliSlotu; ++i)
            sloty_[size_t(n - 1)][size_t(i)] = &tabulka.FieldByName(Jmeno(kSlot[i].Jmeno, n));
}

void THakyLubrev::PredDilcem(forest::TDilec& dilec)
{
    dilec_ = &dilec;
    // The sum has to be complete before the first stand, since every row of the subcompartment
    // repeats it in DIL_P.
    plochaDilce_ = 0;
    for (forest::TPorost* por : forest::Cleny<forest::TPorost>(dilec.GetPorostMN()))
        for (forest::TPorostniSkupina* psk : forest::Cleny<forest::TPorostniSkupina>(por->GetPorostniSkupinaMN()))
            plochaDilce_ += platform::ParseNumber(psk->GetPropertyAsString(QStringLiteral("Plocha")));
}

void THakyLubrev::PredPorostem(forest::TPorost& porost)
{
    porost_ = &porost;
    radkuPorostu_ = 0;
    // A stand without an owning compartment is written with number 0.
    forest::TOddeleni* odd = porost.OwnerOddeleni();
    THlavickaPorostu& h = hlavicka_;
    h.Odd = odd ? odd->ODD : 0;
    const QString dil = dilec_ ? dilec_->DIL : QString();
    h.Dil = dil.left(1);
    h.PlochaDilce = plochaDilce_;
    h.Por = porost.POR.left(1);
    QString text;
    for (const QString& radek : porost.PorText()->Lines)
        text += radek + QStringLiteral("\r\n");
    h.Text = text.left(255);
    // Built from the uncut designations, unlike Dil and Por above: 12, "A" and "b" give "12Ab".
    h.KodPor = (QString::number(h.Odd) + dil + porost.POR).left(10);
}

void THakyLubrev::ZahlaviPorostu()
{
    const THlavickaPorostu& h = hlavicka_;
    Pole(kLHC).SetAsInteger(lhc_.LHC_KOD);
    Pole(kLHCNaz).SetAsString(lhc_.LHC_NAZ.left(40)); // LHC.DB holds 40 characters
    Pole(kODD).SetAsInteger(h.Odd);
    Pole(kDIL).SetAsString(h.Dil);
    Pole(kDIL_P).SetAsFloat(h.PlochaDilce);
    Pole(kPOR).SetAsString(h.Por);
    Pole(kPOR_TEXT).SetAsString(h.Text);
    Pole(kKOD_POR).SetAsString(h.KodPor);
}

void THakyLubrev::ZacniRadek()
{
    // Slots and volume restart with each row, so ZASOBA in a continuation row counts only the
    // species written in that row.
    slot_ = 0;
    zasoba_ = 0;
    tabulka_.Append();
    ZahlaviPorostu();
    Pole(kPSK).SetAsString(skupina_->PSK.left(16));
    Pole(kPSK_P).SetAsFloat(platform::ParseNumber(skupina_->GetPropertyAsString(QStringLiteral("Plocha"))));
    Pole(kVEK).SetAsInteger(etaz_->VEK);
    Pole(kLT).SetAsString(Text(*skupina_, "LT").left(3));
    Pole(kZAKM).SetAsInteger(Cele(*etaz_, "ZAKM"));
    // A storey without species therefore shows 0, not an empty field.
    Pole(kZASOBA).SetAsInteger(0);
    // A terrain type that is not an integer leaves the column empty.
    bool cislo = false;
    const int tt = skupina_->TER_TYP.trimmed().toInt(&cislo);
    if (cislo)
        Pole(kTT).SetAsInteger(tt);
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
    // A sixth entry posts the full row and opens another for the same group and storey, where it
    // takes slot 1.
    if (slot_ == kSlotu) {
        ZapisRadek();
        ZacniRadek();
    }
    return ++slot_;
}

void THakyLubrev::ProDrevinu(forest::TDrevina& d)
{
    const int n = DalsiSlot();
    // Counts the damages of one species; a continuation row does not reset it, so the maximum
    // holds across rows.
    poskozeniDreviny_ = 0;
    const qint32 zasoba = Cele(d, "DR_ZAS_CEL");
    Pole(n, kDR_ZKR).SetAsString(d.GetDR_ZKR().left(3));
    Pole(n, kZAST).SetAsInteger(Cele(d, "ZAST"));
    Pole(n, kVYSKA).SetAsInteger(Cele(d, "VYSKA"));
    Pole(n, kTLOUSTKA).SetAsInteger(Cele(d, "TLOUSTKA"));
    Pole(n, kBON_A).SetAsInteger(Cele(d, "BON_A"));
    Pole(n, kDR_ZAS_CEL).SetAsInteger(zasoba);
    Pole(n, kEXHALACE).SetAsString(Text(d, "IMISE").left(5));
    zasoba_ += zasoba;
    // The running sum is written after each species, so the row is complete whenever DalsiSlot or
    // PoEtazi posts it.
    Pole(kZASOBA).SetAsInteger(zasoba_);
}

void THakyLubrev::ProPoskozeni(forest::TPoskozeni& p)
{
    const int b = poskozeniDreviny_++;
    if (b >= pocetPoskozeni_)
        return;
    // The first damage shares the slot of its species and later ones take a slot each. With a
    // maximum of 2, a species with three damages uses two slots and the third damage is dropped.
    const int n = b == 0 ? slot_ : DalsiSlot();
    // Slot 0 means that no species has opened a slot in the row yet.
    if (n < 1)
        return;
    Pole(n, kPOSKOZ_D).SetAsInteger(p.POSKOZ_D);
    Pole(n, kPOSKOZ_R).SetAsInteger(p.POSKOZ_R);
}

void THakyLubrev::PoPorostu(forest::TPorost&)
{
    // A stand that wrote no row also leaves here, so it gets no filler.
    if (radkuPorostu_ % kRadkuStranky == 0)
        return;
    // Four rows leave a remainder of 1, so two fillers bring the stand to six. Fillers carry the
    // stand's header columns only, but count in radku_.
    for (int i = radkuPorostu_ % kRadkuStranky; i < kRadkuStranky; ++i) {
        tabulka_.Append();
        ZahlaviPorostu();
        tabulka_.Post();
        ++radku_;
    }
}

} // namespace lubrev
