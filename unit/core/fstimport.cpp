/*
 * Applies one line of an exchange file to the entity tree of a unit, column by column, in two
 * passes. Nastav handles the designation columns, which select or create the current element of
 * each level, together with the unit's own values; Hodnota then writes the remaining values to the
 * elements that the first pass left current, so the passes cannot be swapped. Two static tables
 * give plain columns a conversion and a target, while lists, long texts and afforestation have
 * branches of their own. A text that fails as a whole number is noted in chyby_ and its column is
 * skipped, and the rest of the line goes on.
 */
#include "unit/core/fstimport.h"

#include "dialogs/utils/designations.h"
#include "forest/model/landrows.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "framework/kernel/stringlist.h"
#include "platform/text/numbers.h"
#include "storage/fst/fstreader.h"

#include <QHash>

namespace forest {

namespace {

// How a column's text is converted before it is stored. Int is strict and reports a text that is
// no whole number, Dig picks out the digits and so cannot fail, Real goes through ParseNumber, and
// BezMezer just removes white space.
enum class TPrevod { Text, Int, Dig, Real, BezMezer };

// The element a value-pass column goes to.
enum class TCil { Porost, Skupina, Etaz, Drevina, Bezlesi, JinyPozemek, DleSouboru };

// Property is held as a bare pointer, so it has to be a string literal or something else that
// lives as long as the table.
struct TSloupecHodnot {
    TCil Cil;
    TPrevod Prevod;
    const char* Property = nullptr; // when it differs from the column name
};

// The table is built on the first call and then shared. Keys are compared exactly, case included,
// and a column that has neither a row here nor a branch in Hodnota is ignored on import.
const QHash<QString, TSloupecHodnot>& SloupceHodnot()
{
    using C = TCil;
    using P = TPrevod;
    static const QHash<QString, TSloupecHodnot> tabulka = [] {
        QHash<QString, TSloupecHodnot> t;
        // QHash::insert replaces an existing key, so a column listed twice would silently keep
        // just its last row.
        auto pridej = [&t](std::initializer_list<const char*> jmena, TCil cil, TPrevod prevod, const char* property = nullptr) {
            for (const char* jmeno : jmena)
                t.insert(QLatin1String(jmeno), {cil, prevod, property});
        };
        pridej({"SDR_POR", "PAS_OHR", "LES_OBL", "ZVL_STATUT"}, C::Porost, P::Text);
        pridej({"KAT_SPEC"}, C::Porost, P::Int);
        pridej({"OLH"}, C::Porost, P::Text, "OLH_98n");
        pridej({"PSK_P0", "PSK_V", "PSK_P"}, C::Skupina, P::Real);
        pridej({"SLT", "LT", "TER_TYP", "DAN", "PSK_TEXT"}, C::Skupina, P::Text);
        pridej({"PRIB_VZD", "HOSP_ZP"}, C::Skupina, P::Int);
        // Groups, non-forest rows and other land carry these columns under the same names, so the
        // owner cannot be fixed here; Hodnota picks it from the file being read.
        pridej({"KVAL_P"}, C::DleSouboru, P::Dig);
        pridej({"KAT_PAR_KOD", "KU_KOD", "LES_URAD"}, C::DleSouboru, P::Int);
        pridej({"BZL_P0", "BZL_V", "BZL_P"}, C::Bezlesi, P::Real);
        pridej({"BZL_VYUZ", "BZL_DRUH"}, C::Bezlesi, P::Text);
        pridej({"JP_PUPFL", "JP_VYUZ", "JP_DRUH"}, C::JinyPozemek, P::Text);
        pridej({"JP_P0", "JP_V", "JP_P"}, C::JinyPozemek, P::Real);
        pridej({"ETAZ_PS", "ETAZ_PP", "PRO_P", "TV_P", "TO_P", "TVYB_P"}, C::Etaz, P::Real);
        pridej({"HS", "OBMYTI", "OBN_DOBA", "POC_OBNOVY", "VEK", "ZAKM", "M_Z_ZASOBY", "M_TEZ_PROC"}, C::Etaz, P::Int);
        pridej({"PRO_POC", "TV_POC"}, C::Etaz, P::Dig);
        pridej({"MZD"}, C::Etaz, P::BezMezer, "MZDs");
        pridej({"ODVOZ_TEZ", "HOSP_TV", "PRO_NAL", "TV_NAL", "TO_NAL", "TO_DUVOD", "TO_ZPUSOB", "TVYB_NAL"},
               C::Etaz, P::Text);
        pridej({"DR_PUVOD", "GEN_KLAS", "VYB_STR", "DR_KVAL", "IMISE"}, C::Drevina, P::Text);
        pridej({"ZAST", "VYSKA", "TLOUSTKA", "PROC_SOUS", "DR_TV", "DR_TO"}, C::Drevina, P::Dig);
        pridej({"BON_A", "BON_R", "DR_ZAS_HA", "DR_ZAS_CEL", "DR_ZAS_TAB", "DR_TVYB"}, C::Drevina, P::Int);
        return t;
    }();
    return tabulka;
}

// The keys are upper case: the mixed-case plan dates are found as LHP_Z_ZEVLO and LHP_ZEVLO, and
// PropertyHlavicky turns them back into the property names. A mixed-case date added here needs a
// line there too.
const QHash<QString, TPrevod>& SloupceHlavicky()
{
    static const QHash<QString, TPrevod> tabulka = [] {
        QHash<QString, TPrevod> t;
        for (const char* j : {"LHP_OD", "LHP_DO", "LHP_Z_OD", "LHP_Z_DO", "LHP_Z_Zevlo", "LHP_Zevlo", "LHP_LIC", "LHP_Z_LIC", "LHC_NAZ"})
            t.insert(QString::fromLatin1(j).toUpper(), TPrevod::Text);
        for (const char* j : {"ETAT_TV", "ETAT_TO", "ETAT", "ETAT_TVYB"})
            t.insert(QLatin1String(j), TPrevod::Dig);
        for (const char* j : {"TEZ_PROC", "NOR_PAS", "LHC_PN_PRO", "LHC_IND", "LHC_MAX"})
            t.insert(QLatin1String(j), TPrevod::Int);
        t.insert(QStringLiteral("MVYCH_DO40"), TPrevod::Real);
        return t;
    }();
    return tabulka;
}

// The property of the unit header a column names (the header keeps the
// mixed-case names of the plan dates).
QString PropertyHlavicky(const QString& sloupec)
{
    if (sloupec == QLatin1String("LHP_Z_ZEVLO"))
        return QStringLiteral("LHP_Z_Zevlo");
    if (sloupec == QLatin1String("LHP_ZEVLO"))
        return QStringLiteral("LHP_Zevlo");
    return sloupec;
}

// QChar::isSpace also covers tabs and the non-breaking space, so a number grouped with such
// blanks, "1 250", becomes "1250".
QString BezMezer(const QString& text)
{
    QString vysledek;
    for (QChar c : text)
        if (!c.isSpace())
            vysledek += c;
    return vysledek;
}

// Everything but the digits is dropped, signs and decimal marks included: "007" gives "7", "12,5"
// gives "125" and "-3" gives "3". A text without a digit gives "0".
QString Cislice(const QString& text)
{
    QString vysledek;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            vysledek += c;
    // Nine digits are the limit, which always fits an int; "1234567890" is cut to "123456789". The
    // trip through a number removes leading zeros.
    return vysledek.isEmpty() ? QStringLiteral("0") : QString::number(vysledek.left(9).toLongLong());
}

// A multiple value onto a list: piece i goes to member i, members are
// created as needed, members beyond the pieces stay as they are.
void RozdelDoSeznamu(TLesniMnozina* seznam, const QString& hodnota, QChar oddelovac, const QString& property)
{
    if (!seznam)
        return;
    // Empty pieces are kept so that positions match: "A&&B" blanks member 1 and puts B into member
    // 2. An empty value is one empty piece, so it blanks member 0, which is created if the list
    // has none; callers that do not want this test for empty first.
    const QStringList kusy = hodnota.split(oddelovac);
    for (qsizetype i = 0; i < kusy.size(); ++i) {
        if (i >= seznam->Count())
            seznam->SetNovyPrvekVzdy(seznam->JmenoClena(kusy[i]));
        // The count is asked again because the list may not have taken the new member; the piece
        // is then dropped.
        if (i < seznam->Count())
            seznam->Element(int(i))->SetPropertyAsString(property, kusy[i]);
    }
}

} // namespace

// Strict conversion to a whole number in text form. A blank counts as 0, and "0 12" gives "12";
// "3,5" or a number beyond the range of int fails, adds a message and returns false. On false the
// callers return before writing, and vysledek is left as it was.
bool TImportStandardPP_FST::Cislo(const QString& sloupec, const QString& hodnota, QString& vysledek)
{
    const QString text = BezMezer(hodnota);
    if (text.isEmpty()) {
        vysledek = QStringLiteral("0");
        return true;
    }
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok) {
        // Column and value are filled in by one arg call, so a percent sign in the column name is
        // not taken for the value's placeholder.
        chyby_ << QStringLiteral("%1, řádek %2, sloupec %3: \"%4\" není celé číslo.")
                      .arg(JmenoTextFile)
                      .arg(radek_)
                      .arg(sloupec, hodnota);
        return false;
    }
    vysledek = QString::number(n);
    return true;
}

void TImportStandardPP_FST::Importuj(const storage::TPrenasecZeStandarduData& radek)
{
    // The value pass writes to whatever is current, so run first it would put this line's values
    // into the rows of the line before.
    Zpracuj(radek, true);
    if (JmenoTextFile.compare(QLatin1String("LHC.FST"), Qt::CaseInsensitive) != 0)
        Zpracuj(radek, false);
}

void TImportStandardPP_FST::Zpracuj(const storage::TPrenasecZeStandarduData& radek, bool nastavuj)
{
    if (!LesniCelek)
        return;
    radek_ = radek.CisloNactenehoRadku();
    // The kept pointers belong to the previous pass. The positioning may have moved the current
    // elements since, so they are looked up afresh.
    cile_ = {};
    const QString soubor = JmenoTextFile.toUpper();
    jp_ = soubor == QLatin1String("JP.FST");
    bzl_ = soubor == QLatin1String("BZL.FST");
    const auto& nosic = radek.NosicHlavicka();
    // Columns are taken in the order of the header, so the designations have to run from the outer
    // level to the inner one: a DIL ahead of its ODD would be looked up in the compartment still
    // current. Where a line has fewer values than names, value(i) gives an empty text.
    for (qsizetype i = 0; i < nosic.Jmena.size(); ++i) {
        if (nastavuj)
            Nastav(nosic.Jmena[i], nosic.Hodnoty.value(i));
        else
            Hodnota(nosic.Jmena[i], nosic.Hodnoty.value(i));
    }
}

// The positioning pass. Each designation is looked up below the element that the outer levels made
// current, and the current element then receives the designation as its property as well. Columns
// of the value pass match no branch here and are passed over.
void TImportStandardPP_FST::Nastav(const QString& sloupec, const QString& hodnota)
{
    TLHC* lhc = LesniCelek;
    QString text;
    if (sloupec == QLatin1String("LHC_KOD")) {
        lhc->SetPropertyAsString(QStringLiteral("LHC_KOD"), Cislice(hodnota));
        lhc->PUVOD_DAT = PUVOD_DAT_PP;
    } else if (const auto it = SloupceHlavicky().constFind(sloupec); it != SloupceHlavicky().constEnd()) {
        switch (*it) {
        case TPrevod::Dig:
            text = Cislice(hodnota);
            break;
        case TPrevod::Int:
            // A failed number leaves the unit's previous value in place; the message is already
            // noted.
            if (!Cislo(sloupec, hodnota, text))
                return;
            break;
        case TPrevod::Real:
            text = QString::number(platform::ParseNumber(BezMezer(hodnota)), 'g', 15);
            break;
        default:
            text = hodnota;
        }
        lhc->SetPropertyAsString(PropertyHlavicky(sloupec), text);
    } else if (sloupec == QLatin1String("ODD")) {
        if (!Cislo(sloupec, hodnota, text))
            return;
        // The comparison uses the converted number, so "007" and "7" are the same compartment and
        // consecutive lines share it. With NevytvaretNoveOddeleni set, the number is still written
        // below, to whichever compartment is current.
        if (!NevytvaretNoveOddeleni && lhc->GetOddeleniMN()->JmenoAktualnihoPrvku() != text)
            lhc->GetOddeleniMN()->SetNovyPrvek(text);
        lhc->AktualniOddeleniVzdy()->SetODD(text.toInt());
    } else if (sloupec == QLatin1String("DIL")) {
        lhc->AktualniOddeleniVzdy()->DilecMN()->SetNovyNeboAktualniPrvek(hodnota);
        lhc->AktualniDilecVzdy()->SetPropertyAsString(sloupec, hodnota);
    } else if (sloupec == QLatin1String("POR")) {
        lhc->AktualniDilecVzdy()->GetPorostMN()->SetNovyNeboAktualniPrvek(hodnota);
        lhc->AktualniPorostVzdy()->SetPropertyAsString(sloupec, hodnota);
    } else if (sloupec == QLatin1String("PSK")) {
        // The aligned form serves both as the key of the lookup and as the stored value; using the
        // raw text for one of them could make the next line miss its group.
        const QString psk = dialogs::AlignPSK(hodnota);
        lhc->AktualniPorostVzdy()->GetPorostniSkupinaMN()->SetNovyNeboAktualniPrvek(psk);
        lhc->AktualniPorostniSkupinaVzdy()->SetPropertyAsString(sloupec, psk);
    } else if (sloupec == QLatin1String("ETAZ")) {
        lhc->AktualniPorostniSkupinaVzdy()->GetEtazMN()->SetNovyNeboAktualniPrvek(hodnota);
        lhc->AktualniEtazVzdy()->SetPropertyAsString(sloupec, hodnota);
    } else if (sloupec == QLatin1String("DR_ZKR")) {
        TDrevinaMN* dreviny = lhc->AktualniEtazVzdy()->GetDrevinaMN();
        // Without this reset ZAST, VYSKA and the other species values of the line would overwrite
        // the species left current by an earlier line.
        if (hodnota.isEmpty()) {
            dreviny->SetAktualniPrvek(nullptr); // the species columns of the line are skipped
            return;
        }
        dreviny->SetNovyPrvekVzdy(hodnota);
        if (auto* drevina = dreviny->AktualniPrvek())
            drevina->SetPropertyAsString(sloupec, hodnota);
    } else if (sloupec == QLatin1String("BZL")) {
        if (!Cislo(sloupec, hodnota, text))
            return;
        TBezlesiMN* bezlesi = lhc->AktualniPorostVzdy()->GetBezlesiMN();
        bezlesi->SetNovyPrvekVzdy(hodnota);
        if (auto* radek = bezlesi->AktualniPrvek())
            radek->SetPropertyAsString(sloupec, text);
    } else if (sloupec == QLatin1String("JP")) {
        if (!Cislo(sloupec, hodnota, text))
            return;
        TPorost* porost = lhc->AktualniPorostVzdy();
        // Other land may come without a stand. A blank POR then becomes "-", and so does a blank
        // DIL above it, while a DIL that is already filled stays.
        if (porost->POR.isEmpty()) {
            porost->POR = QStringLiteral("-");
            TDilec* dilec = lhc->AktualniDilecVzdy();
            if (dilec->GetPropertyAsString(QStringLiteral("DIL")).isEmpty())
                dilec->SetPropertyAsString(QStringLiteral("DIL"), QStringLiteral("-"));
        }
        TJinyPozemekMN* jine = porost->GetJinyPozemekMN();
        jine->SetNovyPrvekVzdy(hodnota);
        if (auto* radek = jine->AktualniPrvek())
            radek->SetPropertyAsString(sloupec, text);
    }
}

// The element is asked for when a column needs it, so a JP.FST line that has no storey or group
// columns does not bring such elements into being. The four methods below follow the same pattern.
TPorost* TImportStandardPP_FST::Porost()
{
    return cile_.Porost ? cile_.Porost : (cile_.Porost = LesniCelek->AktualniPorostVzdy());
}

TPorostniSkupina* TImportStandardPP_FST::Skupina()
{
    return cile_.Skupina ? cile_.Skupina : (cile_.Skupina = LesniCelek->AktualniPorostniSkupinaVzdy());
}

TEtaz* TImportStandardPP_FST::Etaz()
{
    return cile_.Etaz ? cile_.Etaz : (cile_.Etaz = LesniCelek->AktualniEtazVzdy());
}

TBezlesi* TImportStandardPP_FST::Bezlesi()
{
    return cile_.Bezlesi ? cile_.Bezlesi : (cile_.Bezlesi = LesniCelek->AktualniBezlesiVzdy());
}

TJinyPozemek* TImportStandardPP_FST::JinyPozemek()
{
    return cile_.JinyPozemek ? cile_.JinyPozemek : (cile_.JinyPozemek = LesniCelek->AktualniJinyPozemekVzdy());
}

// The value pass. Columns with rules of their own are handled first and return; the others go
// through the table, which gives the conversion and then the target.
void TImportStandardPP_FST::Hodnota(const QString& sloupec, const QString& hodnota)
{
    const bool jp = jp_;
    const bool bzl = bzl_;
    QString text;
    if (sloupec == QLatin1String("MAJ_KOD") || sloupec == QLatin1String("MAJ_DRUH")) {
        if (!Cislo(sloupec, hodnota, text))
            return;
        // The row of JP.FST or BZL.FST gets the value under the _PUV name and the stand under the
        // plain one. MAJ_KOD in BZL.FST thus sets both, in PP.FST the stand alone, and in JP.FST
        // the stand only when DruhZdrojeDat is 3.
        const QString puvodni = sloupec + QStringLiteral("_PUV");
        if (jp)
            JinyPozemek()->SetPropertyAsString(puvodni, text);
        if (bzl)
            Bezlesi()->SetPropertyAsString(puvodni, text);
        if (!jp || DruhZdrojeDat == 3)
            Porost()->SetPropertyAsString(sloupec, text);
        return;
    }
    if (sloupec == QLatin1String("KATEGORIE") || sloupec == QLatin1String("ORG_UROVEN")) {
        TPorost* porost = Porost();
        // The cast gives both arms of the conditional a common type, as the two lists are of
        // different classes.
        TLesniMnozina* seznam = sloupec == QLatin1String("KATEGORIE") ? static_cast<TLesniMnozina*>(porost->GetKategorie1MN())
                                                                       : porost->GetOrg_UrovenMN();
        RozdelDoSeznamu(seznam, hodnota, Oddelovac, sloupec);
        return;
    }
    if (sloupec == QLatin1String("POSKOZ_D") || sloupec == QLatin1String("POSKOZ_R")) {
        // After an empty DR_ZKR there is no current species and the value is dropped. Both damage
        // columns fill the same list by position, so piece 0 of each ends in one member.
        auto* drevina = dynamic_cast<TDrevina*>(Etaz()->GetDrevinaMN()->AktualniPrvek());
        if (drevina && !hodnota.isEmpty())
            RozdelDoSeznamu(drevina->PoskozeniMN(), hodnota, Oddelovac,
                            sloupec == QLatin1String("POSKOZ_D") ? sloupec : QStringLiteral("POSKOZ_R10"));
        return;
    }
    if (sloupec.startsWith(QLatin1String("ZAL_"))) {
        Zalesneni(sloupec, hodnota);
        return;
    }
    if (sloupec == QLatin1String("POR_TEXT")) {
        // The export repeats the stand's text on every record of the stand; without the test for
        // existing lines each of them would add the text again.
        framework::TStringList* popis = Porost()->PorText();
        if (!popis || !popis->Lines.isEmpty())
            return; // only the first line of a stand that carries it
        // The writer joins the text's lines, each trimmed, with two blanks:
        // they become lines again (one long line would not fit a note row).
        for (const QString& radek : hodnota.split(QStringLiteral("  "), Qt::SkipEmptyParts))
            if (!radek.trimmed().isEmpty())
                popis->Lines << radek.trimmed();
        return;
    }
    if (sloupec == QLatin1String("ETAZ_TEXT")) {
        // The storey's text is appended to the group's. A PSK_TEXT column overwrites the same
        // property, so it has to come earlier in the line for the addition to last.
        TPorostniSkupina* skupina = Skupina();
        skupina->SetPropertyAsString(QStringLiteral("PSK_TEXT"),
                                     skupina->GetPropertyAsString(QStringLiteral("PSK_TEXT")) + QStringLiteral(" ETÁŽ: ") + hodnota);
        return;
    }
    if (sloupec == QLatin1String("DRUH_POZ")) {
        if (jp)
            JinyPozemek()->SetPropertyAsString(sloupec, hodnota);
        return;
    }
    // Designations and unit values arrive here as well, since both passes run over the whole line.
    // They have no row in the table and drop out at this point.
    const auto it = SloupceHodnot().constFind(sloupec);
    if (it == SloupceHodnot().constEnd())
        return; // a column the importer does not know
    switch (it->Prevod) {
    case TPrevod::Text:
        text = hodnota;
        break;
    case TPrevod::Int:
        if (!Cislo(sloupec, hodnota, text))
            return;
        break;
    case TPrevod::Dig:
        text = Cislice(hodnota);
        break;
    case TPrevod::Real:
        // Fifteen significant digits give a typed decimal back unchanged: 0.35 stays 0.35, where
        // seventeen would show the binary remainder.
        text = QString::number(platform::ParseNumber(BezMezer(hodnota)), 'g', 15);
        break;
    case TPrevod::BezMezer:
        text = BezMezer(hodnota);
        break;
    }
    framework::TElement* cil = nullptr;
    switch (it->Cil) {
    case TCil::Porost:
        cil = Porost();
        break;
    case TCil::Skupina:
        cil = Skupina();
        break;
    case TCil::Etaz:
        cil = Etaz();
        break;
    case TCil::Drevina:
        cil = Etaz()->GetDrevinaMN()->AktualniPrvek(); // none: skipped
        break;
    case TCil::Bezlesi:
        cil = Bezlesi();
        break;
    case TCil::JinyPozemek:
        cil = JinyPozemek();
        break;
    case TCil::DleSouboru:
        if (jp)
            cil = JinyPozemek();
        else if (bzl)
            cil = Bezlesi();
        else
            cil = Skupina();
        break;
    }
    if (cil)
        cil->SetPropertyAsString(it->Property ? QString::fromLatin1(it->Property) : sloupec, text);
}

// The afforestation rows of the current storey.
void TImportStandardPP_FST::Zalesneni(const QString& sloupec, const QString& hodnota)
{
    // The columns build on one another. With ZAL_DRUH "1" and then ZAL_DR "A&B" on an empty list,
    // the kind waits on the storey, ZAL_DR makes two rows, and both take "1" if the first has no
    // kind of its own.
    TEtaz* etaz = Etaz();
    TZalesneniMN* seznam = etaz->GetZalesneniMN();
    if (!seznam)
        return;
    const QString druh = QStringLiteral("ZAL_DRUH");
    const QString plocha = QStringLiteral("PlochaZalesneni");
    if (sloupec == QLatin1String("ZAL_DR") && !hodnota.isEmpty()) {
        RozdelDoSeznamu(seznam, hodnota, Oddelovac, sloupec);
        if (seznam->Count() == 0)
            return;
        // Every row takes the kind of the first row, else the storey's.
        QString spolecny = seznam->Element(0)->GetPropertyAsString(druh).trimmed();
        if (spolecny.isEmpty())
            spolecny = etaz->GetPropertyAsString(druh);
        for (int i = 0; i < seznam->Count(); ++i)
            seznam->Element(i)->SetPropertyAsString(druh, spolecny);
    } else if (sloupec == druh && !hodnota.isEmpty()) {
        // No row exists yet to hold the kind, so the storey keeps it until ZAL_DR creates the
        // rows.
        if (seznam->Count() == 0)
            etaz->SetPropertyAsString(druh, hodnota);
        else
            RozdelDoSeznamu(seznam, hodnota, Oddelovac, druh);
    } else if (sloupec == QLatin1String("ZAL_P")) {
        // Several areas count by their sum (a joined text is no number).
        double soucet = 0;
        for (const QString& kus : hodnota.split(Oddelovac))
            soucet += platform::ParseNumber(BezMezer(kus));
        // "0.4&0.6" sums to 1 and fills rows 0 and 1; "0&0" creates and changes nothing. A single
        // total first lands in row 0 and is then spread by the step below.
        if (soucet > 0.001)
            RozdelDoSeznamu(seznam, hodnota, Oddelovac, sloupec);
        // One total over several rows is distributed by the list.
        if (!hodnota.contains(Oddelovac) && !hodnota.isEmpty() && seznam->Count() > 1)
            seznam->SetPropertyAsString(plocha, QString::number(platform::ParseNumber(BezMezer(hodnota)), 'g', 15));
    } else if (sloupec == QLatin1String("ZAL_DR_P")) {
        // A blank or zero share says nothing, and splitting it would overwrite the share of row 0.
        const QString bezMezer = BezMezer(hodnota);
        if (bezMezer.isEmpty() || bezMezer == QLatin1String("0"))
            return;
        RozdelDoSeznamu(seznam, bezMezer, Oddelovac, sloupec);
        // The row areas follow the shares again.
        seznam->SetPropertyAsString(plocha, seznam->GetPropertyAsString(plocha));
    }
}

} // namespace forest
