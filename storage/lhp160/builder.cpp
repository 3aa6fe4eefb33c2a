/*
 * Turns the sequential records of an old plan into a tree of forest objects. NactiLHC_LHP fills
 * the heading from the current record without moving on; NactiOddeleni_LHP then builds one
 * compartment per call and returns null when the records are used up. In between, TStavitel goes
 * down by levels, each of which keeps going while the current record still belongs to it. All
 * levels share one cursor, and mostly the stand group level moves it, so a branch that gives up
 * must pass over its record itself or the loops above would meet it again without end. Problems
 * are added to the list of messages and the walk goes on.
 */
#include "storage/lhp160/builder.h"

#include "dialogs/utils/designations.h"
#include "dialogs/utils/numberhelpers.h"
#include "forest/base/lesnimnozina.h"
#include "forest/model/areas.h"
#include "forest/model/landrows.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "platform/db/table.h"
#include "platform/text/dates.h"
#include "storage/lhp160/reader.h"

#include <QDate>

#include <cmath>

namespace storage {

using forest::TObecnyLesniPrvek;

namespace {

// The old numeric species codes and their abbreviations, as two parallel
// lists (two-letter abbreviations end with a blank).
constexpr int kCisla[82] = {1,  2,  3,  4,  5,  6,  9,  10, 11, 12, 13, 14, 16, 18, 20, 21, 22, 23, 24, 25, 27,
                            28, 29, 30, 31, 33, 35, 39, 40, 41, 42, 43, 44, 45, 47, 48, 50, 51, 52, 53, 54, 55,
                            56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 70, 71, 72, 74, 75, 76, 77, 79,
                            80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 97, 98, 99};
// Entry i belongs to entry i of the numbers above, so a species must be inserted in both lists at
// the same place. The number 9 stands at index 6 and gives "SMX".
constexpr const char* kZkratky[82] = {
    "SM ", "SMP", "SMC", "SMS", "SMO", "SME", "SMX", "JD ", "JDO", "JDJ", "JDK", "JDV", "JDX", "DG ", "BO ", "BOC", "BKS",
    "VJ ", "LMB", "BOP", "BOX", "KOS", "BL ", "MD ", "MDX", "TS ", "JAL", "JX ", "DB ", "DBS", "DBZ", "DBC", "DBP", "DBB",
    "DBX", "CER", "BK ", "HB ", "JV ", "KL ", "BB ", "JVJ", "JVX", "JS ", "JSA", "JSU", "JL ", "JLH", "JLV", "AK ", "BR ",
    "BRP", "JR ", "BRK", "MK ", "OR ", "ORC", "PL ", "TR ", "STR", "HR ", "JB ", "LTX", "LP ", "LPV", "LPS", "OL ", "OLS",
    "OLZ", "OS ", "TP ", "TPC", "TPX", "TPS", "JIV", "VR ", "KS ", "KJ ", "PJ ", "LMX", "KR ", "SOU"};

int N(const TUnivStareLHP& c, int pole) { return dialogs::DigitsToInt(c.D(pole)); }

// Sets a property the class has; others are left (older classes lack some).
void Nastav(TObecnyLesniPrvek& e, const char* vlastnost, const QString& hodnota)
{
    if (e.HasProperty(QLatin1String(vlastnost)))
        e.SetPropertyAsString(QLatin1String(vlastnost), hodnota);
}
// Goes through the text overload, so a property the class lacks is skipped here as well. Twelve
// significant digits keep areas in hundredths exact: 1.25 is set as "1.25".
void Nastav(TObecnyLesniPrvek& e, const char* vlastnost, double hodnota)
{
    Nastav(e, vlastnost, QString::number(hodnota, 'g', 12));
}

// Adds an element and returns it as P. Null comes back when there is no set or when the current
// element is not a P; callers that pass false for `vzdy` also take null as a label already
// present, so they must test the result.
template <class P>
P* Pridej(forest::TLesniMnozina* mn, const QString& jmeno, bool vzdy)
{
    if (!mn)
        return nullptr;
    vzdy ? mn->SetNovyPrvekVzdy(jmeno) : mn->SetNovyPrvek(jmeno);
    return dynamic_cast<P*>(mn->AktualniPrvek());
}

// A snapshot of the members that are a P, in the order of the set; a null set gives an empty list.
// The pointers refer to elements of the set, and elements added later are not in the list.
template <class P>
std::vector<P*> Cleny(forest::TLesniMnozina* mn)
{
    std::vector<P*> v;
    for (int i = 0; mn && i < mn->Count(); ++i)
        if (auto* e = dynamic_cast<P*>(mn->Element(i)))
            v.push_back(e);
    return v;
}

QString Kde(TObecnyLesniPrvek& e) { return e.GetPropertyAsString(QStringLiteral("CeleOznaceni")).trimmed(); }

QString Oznaceni(const QString& d16) { return dialogs::AlignCode3NoZero(d16); }
QString BezMezer(QString s) { return s.remove(QLatin1Char(' ')); }

// The owner of a record or a stand as a pair of numbers; both must agree for a record to go into a
// stand.
struct TMajitel {
    int Kod;
    int Druh;
    bool operator==(const TMajitel&) const = default;
};
// Field 10 holds two values: the hundreds are the kind and the last two digits complete the code.
// With 12 in field 31 and 305 in field 10 the code is 12 * 100 + 5 = 1205 and the kind 3.
TMajitel Majitel(const TUnivStareLHP& c) { return {N(c, 31) * 100 + N(c, 10) % 100, N(c, 10) / 100}; }
// Reads back what Porost stored, so a stand compares as equal to the record it was made from.
TMajitel Majitel(forest::TPorost& p) { return {p.MAJ_KOD, p.MAJ_DRUH}; }

// Keeps references to the caller's reader and messages and is used for one compartment at a time.
// Each method starts at the current record and leaves the cursor at the first one it did not take.
class TStavitel {
public:
    TStavitel(TUnivStareLHP& c, QStringList& zpravy) : c_(c), zpravy_(zpravy) {}

    void Oddeleni(forest::TOddeleni& odd)
    {
        // Every pass has to use up at least one record; that is why the failing branches below
        // also move on.
        while (!c_.JeKonec() && N(c_, 7) == odd.ODD)
            Dilec(odd);
    }

private:
    bool VOddeleni(const forest::TOddeleni& odd) const { return !c_.JeKonec() && N(c_, 7) == odd.ODD; }
    bool VDilci(const forest::TOddeleni& odd, const QString& dil) const { return VOddeleni(odd) && c_.D(8) == dil; }

    // Takes the run of records with the same subcompartment. Porost returns early when a new owner
    // appears, so it is called again until the run ends.
    void Dilec(forest::TOddeleni& odd)
    {
        const QString dil = c_.D(8);
        auto* dilec = Pridej<forest::TDilec>(odd.DilecMN(), dil, false);
        if (!dilec) {
            // Its records are not consecutive: reported once, and skipped
            // so that the walk goes on.
            zpravy_ << QStringLiteral("nelze přidat stejný dílec");
            while (VDilci(odd, dil))
                c_.Dalsi();
            return;
        }
        // Set before the walk, because the loops in Porost and Skupina recognise their records by
        // the DIL of this object.
        dilec->SetPropertyAsString(QStringLiteral("DIL"), dil);
        while (VDilci(odd, dil))
            Porost(odd, *dilec);
    }

    // Makes one stand for the owner of the current record and then hands records to the stands of
    // their owners. With owners A, B, A the first record makes stand "a"; B has no stand yet, so
    // the method returns and is called again to make "b"; the third record finds "a" again and
    // adds its group there.
    void Porost(forest::TOddeleni& odd, forest::TDilec& dilec)
    {
        std::vector<forest::TPorost*> porosty = Cleny<forest::TPorost>(dilec.GetPorostMN());
        // Looks for the first letter not yet used in the subcompartment: with stands "a" and "b"
        // present the new one is "c". The old records bring no letter of their own into this step.
        QChar pismeno = QLatin1Char('a');
        for (bool obsazeno = true; obsazeno && pismeno <= QLatin1Char('z');) {
            obsazeno = false;
            for (forest::TPorost* p : porosty)
                obsazeno = obsazeno || p->POR.trimmed() == QString(pismeno);
            if (obsazeno)
                pismeno = QChar(pismeno.unicode() + 1);
        }
        auto* porost = Pridej<forest::TPorost>(dilec.GetPorostMN(), QString(pismeno), true);
        if (!porost) {
            zpravy_ << QStringLiteral(" bacha porost je nil");
            c_.Dalsi();
            return;
        }
        porost->SetPOR(QString(pismeno));
        Nastav(*porost, "PAS_OHR", c_.D(14));
        porost->KATEG_ST = c_.D(9);
        porost->DRUH_UZIV_ST = N(c_, 10) / 100;
        porost->TER_SK_POR_ST = c_.D(13);
        porost->DRUH_POZ = QStringLiteral("10");
        porost->SDR_POR = QStringLiteral("N");
        const TMajitel majitel = Majitel(c_);
        // The owner must be stored before the walk below, whose first comparison reads it back;
        // otherwise the stand would not recognise its own record.
        porost->MAJ_DRUH = majitel.Druh;
        porost->MAJ_KOD = majitel.Kod;
        if (auto* k = Pridej<TObecnyLesniPrvek>(porost->GetKategorie1MN(), c_.D(9).trimmed(), false))
            Nastav(*k, "KATEGORIE", c_.D(9).trimmed());
        // Done before the walk, which moves the reader on. Rows 2, 5, 6 and 8 begin with a
        // heading; the others begin with 22 blanks in its place.
        if (c_.MaPopis()) {
            static const char* const kNadpisy[10] = {"", "", "Popis porostu: ", "", "", "Zdravotní stav: ",
                                                     "Plán hosp.opatření: ", "", "Perspektivní záměr: ", ""};
            QStringList radky;
            for (int r = 2; r <= 9; ++r) {
                const QString nadpis = QString::fromUtf8(kNadpisy[r]);
                radky << (nadpis.isEmpty() ? QString(22, QLatin1Char(' ')) : nadpis) + c_.RadekPopisu(r);
            }
            porost->PorText()->Lines = radky;
        }
        forest::TPorost* aktualni = porost;
        while (VDilci(odd, dilec.DIL)) {
            if (Majitel(c_) == Majitel(*aktualni)) {
                Skupina(odd, dilec, *aktualni);
                continue;
            }
            // Without a break the last match wins, should the owner have several stands here.
            forest::TPorost* jiny = nullptr; // the last stand of the record's owner
            for (forest::TPorost* p : Cleny<forest::TPorost>(dilec.GetPorostMN()))
                if (Majitel(*p) == Majitel(c_))
                    jiny = p;
            if (!jiny)
                break; // a new owner: the subcompartment makes its stand
            aktualni = jiny;
        }
    }

    // Builds a stand group with a single storey from the current record, then takes the following
    // records with the same label as its species. The group and storey values thus come from the
    // first record of the run.
    void Skupina(forest::TOddeleni& odd, forest::TDilec& dilec, forest::TPorost& porost)
    {
        const QString oznaceni = Oznaceni(c_.D(16));
        auto* sk = Pridej<forest::TPorostniSkupina>(porost.GetPorostniSkupinaMN(), oznaceni, false);
        if (!sk) {
            // Passes over this one record, so each further record with the repeated label comes
            // back here and adds its own message.
            zpravy_ << Kde(porost) + QStringLiteral(" vyskytuje se duplicitní označení porostní skupiny.") + c_.D(16);
            c_.Dalsi();
            return;
        }
        // Areas are kept in hundredths: 125 in field 17 is 1.25. The same value goes to the group
        // and to its storey.
        const double plocha = N(c_, 17) / 100.0;
        Nastav(*sk, "PSK", oznaceni);
        Nastav(*sk, "LT", c_.D(21));
        Nastav(*sk, "SLT", c_.D(21).left(2));
        Nastav(*sk, "PRIB_VZD", QString::number(N(c_, 60)));
        Nastav(*sk, "TER_TYP", c_.D(38));
        Nastav(*sk, "Terenni_skupina", c_.D(13));
        Nastav(*sk, "PSK_P", plocha);
        Nastav(*sk, "Plocha0", plocha);
        Nastav(*sk, "Vymera", plocha);
        auto* etaz = Pridej<forest::TEtaz>(sk->GetEtazMN(), oznaceni, false);
        if (!etaz) {
            c_.Dalsi();
            return;
        }
        Nastav(*etaz, "ETAZ", oznaceni);
        etaz->SetPropertyAsInteger(QStringLiteral("VEK"), N(c_, 18));
        // Field 59 supplies the thousands: 451 in field 19 and 2 in field 59 give 2451.
        etaz->SetPropertyAsInteger(QStringLiteral("HS"), N(c_, 19) + 1000 * N(c_, 59));
        Nastav(*etaz, "ETAZ_PP", plocha);
        Nastav(*etaz, "ETAZ_PS", plocha);
        // One field carries two values: 11030 splits into 110 for OBMYTI and 30 for OBN_DOBA.
        etaz->SetPropertyAsInteger(QStringLiteral("OBMYTI"), N(c_, 20) / 100);
        etaz->SetPropertyAsInteger(QStringLiteral("OBN_DOBA"), N(c_, 20) % 100);
        etaz->SetPropertyAsInteger(QStringLiteral("ZAKM"), N(c_, 22));
        etaz->ZP_TEZ_ST = N(c_, 37);
        etaz->TER_TYP_ST = N(c_, 38);
        etaz->NALEH_ST = N(c_, 46);
        Nastav(*etaz, "M_Z_ZASOBY", QString::number(N(c_, 62)));
        Nastav(*etaz, "HOSP_TV", QStringLiteral("V"));
        const QString psk = BezMezer(oznaceni);
        // Evaluated anew after each move of the cursor. Both labels go through Oznaceni and lose
        // their blanks, so records that differ in spacing alone stay together.
        auto veSkupine = [&] { return VDilci(odd, dilec.DIL) && BezMezer(Oznaceni(c_.D(16))) == psk; };
        if (etaz->GetPropertyAsInteger(QStringLiteral("VEK")) <= 0) {
            // A storey without age: afforestation and cleaning only.
            while (veSkupine()) {
                Zalesneni(*etaz);
                Podil(*etaz, "PRO", 47);
                c_.Dalsi();
            }
        } else {
            while (veSkupine()) {
                Drevina(*etaz);
                c_.Dalsi();
            }
        }
        // Waits until every record of the group has been read, since percentages need the complete
        // set of afforestation areas.
        forest::SpoctiProcentaZPloch(etaz->GetZalesneniMN());
    }

    // The urgency rule: the share added to the storey's area; a non-zero
    // area takes the record's urgency, urgency 3 becomes 1 with two
    // interventions.
    void Podil(forest::TEtaz& etaz, const char* druh, int pole)
    {
        // A reference into the storey, so the shares add up over its records: 30 and then 20
        // hundredths leave 0.30 and then 0.50.
        double& plocha = QLatin1String(druh) == QLatin1String("PRO") ? etaz.PRO_P : etaz.TV_P;
        plocha += N(c_, pole) / 100.0;
        // Shares come in steps of 0.01, so the limit separates zero from the smallest real area
        // without an exact comparison of doubles.
        if (std::fabs(plocha) < 0.0005)
            return;
        const QString nal = BezMezer(c_.D(46));
        const bool tri = nal == QLatin1String("3");
        // Once the sum is non-zero each further record writes here again, so the last one decides.
        // Urgency 3 is stored as "1" with a count of 2, others as they stand with a count of 1.
        etaz.SetPropertyAsString(QLatin1String(druh) + QStringLiteral("_NAL"), tri ? QStringLiteral("1") : c_.D(46));
        if (etaz.HasProperty(QLatin1String(druh) + QStringLiteral("_POC")))
            etaz.SetPropertyAsInteger(QLatin1String(druh) + QStringLiteral("_POC"), tri ? 2 : 1);
    }

    // Turns one record into one species of the storey and adds the record's shares to the storey
    // itself. Species are added even when the abbreviation repeats, so two records of the same
    // species stay two entries.
    void Drevina(forest::TEtaz& etaz)
    {
        auto* d = Pridej<forest::TDrevina>(etaz.GetDrevinaMN(), c_.D(23).trimmed(), true);
        if (!d)
            return;
        Nastav(*d, "DR_ZKR", c_.D(23));
        d->SetPropertyAsInteger(QStringLiteral("ZAST"), N(c_, 24));
        d->SetPropertyAsInteger(QStringLiteral("TLOUSTKA"), N(c_, 27));
        d->SetPropertyAsInteger(QStringLiteral("VYSKA"), N(c_, 26));
        Nastav(*d, "BON_A", QString::number(N(c_, 28)));
        Nastav(*d, "ZAS_TAB_HA", QString::number(N(c_, 30)));
        Nastav(*d, "DR_ZAS_CEL", QString::number(N(c_, 32)));
        // Field 17 is in hundredths, hence the factor 100: a stock of 300 on 150 hundredths is 300
        // / 150 * 100 = 200 per unit of area. A zero area gives 0 and avoids the division.
        const int ha = N(c_, 17) <= 0 ? 0 : int(std::nearbyint(double(N(c_, 32)) / N(c_, 17) * 100));
        Nastav(*d, "DR_ZAS_HA", QString::number(ha));
        Nastav(*d, "POCET_KMENU", QStringLiteral("0"));
        Nastav(*d, "VYCETNI_ZAKLADNA", QStringLiteral("0"));
        Nastav(*d, "GEN_KLAS", c_.D(28));
        Nastav(*d, "IMISE", c_.D(61));
        Nastav(*d, "DR_KVAL", c_.D(45));
        Nastav(*d, "PLOCHA_DREVINY", N(c_, 25) / 100.0);
        Nastav(*d, "ZPZADZAS", QStringLiteral("8"));
        Nastav(*d, "DR_TV", QString::number(N(c_, 44)));
        Nastav(*d, "N_ProcentoTV", QString::number(N(c_, 43)));
        // Takes the percentage from the rounded stock per unit of area: 200 at 15 percent gives
        // 30.
        Nastav(*d, "N_ObjemHaTV", QString::number(int(std::nearbyint(ha * N(c_, 43) / 100.0))));
        Nastav(*d, "ZpZadTV", QStringLiteral("3"));
        Nastav(*d, "DR_TO", QString::number(N(c_, 40)));
        Nastav(*d, "ZpZadTO", QStringLiteral("1"));
        Podil(etaz, "PRO", 47);
        Podil(etaz, "TV", 42);
        // Summed like the other two shares, but the urgency is stored unchanged and there is no
        // count of interventions.
        etaz.TO_P += N(c_, 39) / 100.0;
        if (std::fabs(etaz.TO_P) >= 0.0005) {
            etaz.SetPropertyAsString(QStringLiteral("TO_NAL"), c_.D(46));
            etaz.SetPropertyAsString(QStringLiteral("TO_DUVOD"), QStringLiteral("1"));
        }
        Zalesneni(etaz);
        Poskozeni(*d);
    }

    // Reads three groups of three fields, starting at 48, 51 and 54: the species number, the kind
    // and the area in hundredths. For 51 the kind is in 52 and the area in 53. Number 0 means an
    // empty group; a number not in the list is still added, with a blank abbreviation.
    void Zalesneni(forest::TEtaz& etaz)
    {
        for (const int pole : {48, 51, 54}) {
            const int cislo = N(c_, pole);
            if (cislo == 0)
                continue;
            const QString kod = ZkratkaDrevinyZCisla(cislo);
            auto* z = Pridej<TObecnyLesniPrvek>(etaz.GetZalesneniMN(), kod, true);
            if (!z)
                continue;
            z->SetPropertyAsString(QStringLiteral("ZAL_DR"), kod);
            z->SetPropertyAsString(QStringLiteral("ZAL_DRUH"), c_.D(pole + 1));
            Nastav(*z, "ZAL_P", N(c_, pole + 2) / 100.0);
            z->SetPropertyAsInteger(QStringLiteral("ZpZadZal"), 2);
        }
    }

    // Two pairs of fields, 33 with 34 and 35 with 36: the kind and its degree, stored in tens, so
    // a degree of 2 becomes 20. Kind 0 means there is no entry.
    void Poskozeni(forest::TDrevina& d)
    {
        for (const int pole : {33, 35}) {
            const int druh = N(c_, pole);
            if (druh == 0)
                continue;
            auto* p = Pridej<TObecnyLesniPrvek>(d.PoskozeniMN(), c_.D(pole), true);
            if (!p)
                continue;
            Nastav(*p, "POSKOZ_D", QString::number(druh));
            Nastav(*p, "POSKOZ_ST", QString::number(druh));
            Nastav(*p, "POSKOZ_R", QString::number(N(c_, pole + 1) * 10));
        }
    }

    // Both belong to the caller and must outlive the builder.
    TUnivStareLHP& c_;
    QStringList& zpravy_;
};

} // namespace

// A linear search; number 10 gives "JD " with its trailing blank. An unknown number gives three
// blanks, the width of the list's entries, so callers get no separate sign of failure.
QString ZkratkaDrevinyZCisla(int cislo)
{
    for (int i = 0; i < 82; ++i)
        if (kCisla[i] == cislo)
            return QLatin1String(kZkratky[i]);
    return QStringLiteral("   ");
}

// Needs a current record and leaves the cursor on it, so the first compartment can be read
// afterwards.
void NactiLHC_LHP(forest::TLHC& lhc, TUnivStareLHP& c, const QString& adresarCiselniku, QStringList& zpravy)
{
    const QString kod = c.D(2) + c.D(3) + c.D(4) + c.D(5);
    lhc.LHC_KOD = dialogs::DigitsToInt(kod);
    lhc.LHC_NAZ = QStringLiteral("Ze staré věty :") + kod + QStringLiteral("  ") + c.D(1);
    // Values that stand if the code list has no matching row: today's date as the start, an empty
    // end and a name made from the record.
    lhc.LHP_OD = platform::DateText(QDate::currentDate());
    lhc.LHP_DO.clear();
    lhc.PUVOD_DAT = QStringLiteral("LHP 160");
    try {
        platform::db::TTable sez;
        sez.SetDatabaseName(adresarCiselniku);
        sez.SetTableName(QStringLiteral("SEZLHC00.DB"));
        sez.SetReadOnly(true);
        sez.Open();
        for (sez.First(); !sez.Eof(); sez.Next()) {
            // Rows with another code or with something in column A are passed over; the first one
            // left supplies the dates and the name, and the search stops there.
            if (sez.FieldByName(QStringLiteral("LHC_KOD")).AsInteger() != lhc.LHC_KOD ||
                !sez.FieldByName(QStringLiteral("A")).AsString().trimmed().isEmpty())
                continue;
            lhc.LHP_OD = sez.FieldByName(QStringLiteral("LHP_OD")).AsString();
            lhc.LHP_DO = sez.FieldByName(QStringLiteral("LHP_DO")).AsString();
            lhc.LHC_NAZ = sez.FieldByName(QStringLiteral("LHC_NAZ")).AsString();
            break;
        }
    } catch (const std::exception&) {
        // A code list that can't be read costs these three values but not the import. A list that
        // is read but holds no matching row gives no message.
        zpravy << QStringLiteral("Nebudou načteny položky LHP_OD,LHP_DO,LHC_NAZ z číselníku LHC");
    }
}

// Returns the compartment as an element of the set in `lhc`, or null at the end of the records,
// which lets a caller loop until null. It adds a new element even for a number already present, so
// a compartment whose records come in two separate runs yields two elements.
forest::TOddeleni* NactiOddeleni_LHP(forest::TLHC& lhc, TUnivStareLHP& c, QStringList& zpravy)
{
    if (c.JeKonec())
        return nullptr;
    const int cislo = N(c, 7);
    forest::TLesniMnozina* mn = lhc.GetOddeleniMN();
    mn->SetNovyPrvekVzdy(QString::number(cislo));
    auto* odd = dynamic_cast<forest::TOddeleni*>(mn->AktualniPrvek());
    if (!odd)
        return nullptr;
    // Must come before the builder starts, because its loops compare each record with this number.
    odd->SetODD(cislo);
    TStavitel(c, zpravy).Oddeleni(*odd);
    odd->NulujBylEditovanRekurz();
    return odd;
}

} // namespace storage
