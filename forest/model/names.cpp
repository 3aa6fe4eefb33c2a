// The code-list names of the entities' coded values: one table of members,
// one line a member, over one procedure (the key read by name, the rule for
// an empty key, the look-up in the member's code list), and the members
// derived from them.
#include "forest/model/names.h"

#include "dialogs/utils/texthelpers.h"
#include "forest/model/landrows.h"
#include "forest/model/lookups.h"
#include "forest/model/operations.h"
#include "forest/model/propertytable.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"

namespace forest {

namespace {

// How the key is taken from the code value.
enum class TKlic {
    // An integer 0 arrives as the text 0, which is not empty, so it is looked up under either rule
    // for empty keys.
    JakJe,    // as the property reads (integers as decimal text)
    Orezany,  // trimmed
    Imise,    // trimmed; "0/1" is looked up as "01"
};
// What an empty key (after trimming) gives.
enum class TPrazdny {
    PrazdnyVysledek, // an empty name without a look-up
    Hleda,           // looked up as it is
};

// One name member: the property that shows the name, the property its code is read from and the
// place to look the name up. Nazev works from this data alone, so a further plain name needs just
// a row in kClenove; a name with conditions of its own gets a reader in InstallNames.
struct TClen {
    // A function instead of a ready class reference, so the class description is fetched when the
    // table is walked and not while this static array is being set up.
    framework::TClassRef (*Trida)();
    const char* Vlastnost;
    // Read by name at run time, so it must match the name the property is registered under; the
    // compiler does not catch a misspelling.
    const char* KodovaVlastnost;
    TKlic Klic;
    TCis Tabulka;
    // Kod, except for tb_DrevCis, whose rows are found by CKOD.
    const char* KlicovySloupec;
    const char* VyslednySloupec;
    // PrazdnyVysledek stands on the TDrevina rows apart from IMISE_nazev; the rows of the other
    // classes look up even a blank code.
    TPrazdny Prazdny;
};

template <class T>
framework::TClassRef Trida()
{
    return &T::StaticClass();
}

using enum TKlic;
using enum TPrazdny;

// clang-format off
const TClen kClenove[] = {
    // class                           property                    code value     key       code table           key col  result col   empty key
    {Trida<TDrevina>,                  "DR_PUVOD_nazev",           "DR_PUVOD",    JakJe,    TCis::Tb_puvod,      "Kod",   "POPIS",     PrazdnyVysledek},
    {Trida<TDrevina>,                  "DR_NAZ",                   "DR_ZKR",      JakJe,    TCis::tb_DrevCis,    "CKOD",  "POPIS_CS",  PrazdnyVysledek},
    {Trida<TDrevina>,                  "DR_ZKR_nazev",             "DR_ZKR",      JakJe,    TCis::tb_DrevCis,    "CKOD",  "POPIS_CS",  PrazdnyVysledek},
    {Trida<TDrevina>,                  "Nazev_nemecky",            "DR_ZKR",      JakJe,    TCis::tb_DrevCis,    "CKOD",  "POP_NEMEC", PrazdnyVysledek},
    {Trida<TDrevina>,                  "IMISE_nazev",              "IMISE",       Imise,    TCis::tb_imise98,    "Kod",   "POPIS",     Hleda},
    {Trida<TDrevina>,                  "GEN_KLAS_nazev",           "GEN_KLAS",    Orezany,  TCis::tb_genKl,      "Kod",   "POPIS",     PrazdnyVysledek},
    {Trida<TLesniPlosnyPrvek>,         "KVAL_P_nazev",             "KVAL_P",      JakJe,    TCis::tb_Kval_P,     "Kod",   "POPIS",     Hleda},
    {Trida<TBezlesi>,                  "KVAL_P_BZL_nazev",         "KVAL_P",      JakJe,    TCis::tb_Kval_P,     "Kod",   "POPIS",     Hleda},
    {Trida<TJinyPozemek>,              "KVAL_P_JP_nazev",          "KVAL_P",      JakJe,    TCis::tb_Kval_P,     "Kod",   "POPIS",     Hleda},
    {Trida<TLesniPlosnyPrvek>,         "PLT_nazev",                "PLT",         JakJe,    TCis::tb_PLT,        "Kod",   "POPIS",     Hleda},
    {Trida<TLesniPlosnyPrvek>,         "PO_Nazev",                 "PO_KOD",      JakJe,    TCis::tb_PO,         "Kod",   "POPIS",     Hleda},
    {Trida<TLesniPlosnyPrvek>,         "CHKO_Nazev",               "CHKO_KOD",    JakJe,    TCis::tb_CHKO,       "Kod",   "POPIS",     Hleda},
    {Trida<TLesniPlosnyPrvek>,         "CHKO_Z_Nazev",             "CHKO_Z_KOD",  JakJe,    TCis::tb_ZONA,       "Kod",   "POPIS",     Hleda},
    {Trida<TLesniPlosnyPrvek>,         "NP_Nazev",                 "NP_KOD",      JakJe,    TCis::tb_NP,         "Kod",   "POPIS",     Hleda},
    {Trida<TLesniPlosnyPrvek>,         "NP_Z_Nazev",               "NP_Z_KOD",    JakJe,    TCis::tb_ZONA,       "Kod",   "POPIS",     Hleda},
    {Trida<TLesniPlosnyPrvek>,         "PP_Nazev",                 "PP_KOD",      JakJe,    TCis::tb_PP,         "Kod",   "POPIS",     Hleda},
    {Trida<TLesniPlosnyPrvek>,         "PR_Nazev",                 "PR_KOD",      JakJe,    TCis::tb_PR,         "Kod",   "POPIS",     Hleda},
    {Trida<TLesniPlosnyPrvek>,         "LVS_Nazev",                "LVS",         JakJe,    TCis::tb_LVS,        "Kod",   "POPIS",     Hleda},
    {Trida<TBezlesi>,                  "BZL_DRUH_nazev",           "VYUZITI",     Orezany,  TCis::TB_Cis_Bezl,   "Kod",   "POPIS",     Hleda},
    {Trida<TJinyPozemek>,              "JP_DRUH_nazev",            "VYUZITI",     Orezany,  TCis::TB_Cis_Jine,   "Kod",   "POPIS",     Hleda},
    {Trida<TOstatni>,                  "OP_DRUH_nazev",            "VYUZITI",     Orezany,  TCis::TB_Cis_Ost,    "Kod",   "POPIS",     Hleda},
    {Trida<TJinyPozemek>,              "DRUH_POZ_JP_nazev",        "DRUH_POZ",    JakJe,    TCis::tb_Druh_poz,   "Kod",   "POPIS",     Hleda},
    {Trida<TPorost>,                   "DRUH_POZ_nazev",           "DRUH_POZ",    JakJe,    TCis::tb_Druh_poz,   "Kod",   "POPIS",     Hleda},
    {Trida<TPorost>,                   "LES_OBL_nazev",            "LES_OBL",     JakJe,    TCis::tb_LeOb98,     "Kod",   "POPIS",     Hleda},
    {Trida<TPorost>,                   "LES_PODOBL_nazev",         "LES_PODOBL",  JakJe,    TCis::tb_Podob,      "Kod",   "POPIS",     Hleda},
    {Trida<TPorostniSkupina>,          "HOSP_ZP_Nazev",            "HOSP_ZP",     JakJe,    TCis::tb_HZ,         "Kod",   "POPIS",     Hleda},
    {Trida<TPorostniSkupina>,          "TER_TYP_Nazev",            "TER_TYP",     JakJe,    TCis::tb_TeTy1,      "Kod",   "POPIS",     Hleda},
    {Trida<TPorostniSkupina>,          "TypManag_Nazev",           "TypManag",    JakJe,    TCis::tb_TypManag,   "Kod",   "POPIS",     Hleda},
    {Trida<TPorostniSkupina>,          "DAN_Nazev",                "DAN",         Orezany,  TCis::tb_Dan,        "Kod",   "POPIS",     Hleda},
    {Trida<TPorostniSkupina>,          "POT_VLAST_Nazev",          "POT_VLAST",   JakJe,    TCis::tb_Pot_vla,    "Kod",   "POPIS",     Hleda},
    {Trida<TEtaz>,                     "HOSP_TV_nazev",            "HOSP_TV",     Orezany,  TCis::tb_tvar,       "Kod",   "POPIS",     Hleda},
    {Trida<TEtaz>,                     "M_Z_ZASOBY_nazev",         "M_Z_ZASOBY",  JakJe,    TCis::tb_ZJZ,        "Kod",   "POPIS",     Hleda},
    {Trida<TEtaz>,                     "PRO_NAL_nazev",            "PRO_NAL",     Orezany,  TCis::tb_nal,        "Kod",   "POPIS",     Hleda},
    {Trida<TEtaz>,                     "TV_NAL_nazev",             "TV_NAL",      Orezany,  TCis::tb_nal,        "Kod",   "POPIS",     Hleda},
    {Trida<TEtaz>,                     "TVYB_NAL_nazev",           "TVYB_NAL",    Orezany,  TCis::tb_nal,        "Kod",   "POPIS",     Hleda},
    {Trida<TEtaz>,                     "TO_NAL_nazev",             "TO_NAL",      Orezany,  TCis::tb_nal,        "Kod",   "POPIS",     Hleda},
    {Trida<TEtaz>,                     "TO_DUVOD_nazev",           "TO_DUVOD",    Orezany,  TCis::tb_Duv_tezb,   "Kod",   "POPIS",     Hleda},
    {Trida<TEtaz>,                     "TO_ZPUSOB_nazev",          "TO_ZPUSOB",   Orezany,  TCis::TB_Zp_TEZBY,   "Kod",   "POPIS",     Hleda},
    {Trida<TEtaz>,                     "ZAL_DRUH_nazev",           "ZAL_DRUH",    Orezany,  TCis::tb_Druh_Zal,   "Kod",   "POPIS",     Hleda},
    {Trida<TPoskozeni>,                "POSKOZ_D_nazev",           "POSKOZ_D",    JakJe,    TCis::tb_posk,       "Kod",   "POPIS",     Hleda},
};
// clang-format on

QString Nazev(framework::TElement& e, const TClen& clen)
{
    // Every class of the table is a forest element.
    auto* prvek = static_cast<TObecnyLesniPrvek*>(&e);
    QString klic = e.GetPropertyAsString(QString::fromLatin1(clen.KodovaVlastnost));
    // A JakJe key keeps its blanks on the way to the look-up. The trim has to come before the
    // Imise step, which compares the whole text: 0/1 with a trailing blank must still become 01.
    if (clen.Klic != JakJe)
        klic = klic.trimmed();
    if (clen.Klic == Imise && klic == QLatin1String("0/1"))
        klic = QStringLiteral("01");
    // Tested on a trimmed copy, so a JakJe key made of blanks alone also gives an empty name,
    // although the key itself was left untrimmed.
    if (clen.Prazdny == PrazdnyVysledek && klic.trimmed().isEmpty())
        return {};
    return ZCiselnikuNeboPrazdne(*prvek, clen.Tabulka, clen.KlicovySloupec, klic, clen.VyslednySloupec);
}

// The German abbreviation of a species, its German name when that is empty.
QString ZkratkaNeboNazevNemecky(TObecnyLesniPrvek& e, const QString& zkratka)
{
    if (zkratka.trimmed().isEmpty())
        return {};
    // Trimmed so that a KOD_NEM of blanks alone counts as empty and gives way to POP_NEMEC. When
    // KOD_NEM is filled, the second look-up is not made.
    const QString nem = ZCiselnikuNeboPrazdne(e, TCis::tb_DrevCis, "CKOD", zkratka, "KOD_NEM").trimmed();
    return nem.isEmpty() ? ZCiselnikuNeboPrazdne(e, TCis::tb_DrevCis, "CKOD", zkratka, "POP_NEMEC") : nem;
}

// A leading asterisk marks a name that is not in order; SCHU_Nazev below returns a lone one when
// its code list is not available. An empty name passes, as does Abc, while *12 does not.
bool DruhVPoradku(const QString& nazev) { return nazev.isEmpty() || !nazev.startsWith(QLatin1Char('*')); }

// The name of item i of a multi-valued protection code.
QString NazevPolozky(TLesniPlosnyPrvek& e, TNasobny_LongIntMN* seznam, TCis tabulka, const QStringList& args)
{
    // args.value(0) gives an empty text when the caller passed no argument, and that fails the
    // conversion. A missing, non-numeric, negative or too large index thus ends in an empty name;
    // with three items, 0 to 2 are accepted.
    bool ok = false;
    const int i = args.value(0).toInt(&ok);
    if (!ok || i < 0 || i >= seznam->Count())
        return {};
    // An item of another class gives nullptr here and so an empty name, where a static cast would
    // read a wrong object.
    auto* polozka = dynamic_cast<TNasobny_LongInt*>(seznam->Element(i));
    return polozka ? ZCiselnikuNeboPrazdne(e, tabulka, "Kod", QString::number(polozka->CISLO_LongInt), "POPIS")
                   : QString();
}

} // namespace

// Goes straight to the table, past the installed readers, which lets the DR_NAZ reader ask for its
// own name without calling itself. The member name is compared exactly, case included, and the
// element may be of a class derived from the row's class; the first row that fits both is used.
QString NazevZCiselniku(framework::TElement& e, const QString& vlastnost)
{
    for (const TClen& clen : kClenove)
        if (vlastnost == QLatin1String(clen.Vlastnost) && e.InheritsFrom(clen.Trida()))
            return Nazev(e, clen);
    return {};
}

// The table's readers are installed first and the special ones after them. DR_NAZ has both a row
// in kClenove and a reader of its own below, and the latter is the one that must stand, so the
// loop has to stay in front.
void InstallNames()
{
    for (const TClen& clen : kClenove) {
        TPropertyNote& note = detail::NoteToInstall(clen.Trida(), QString::fromLatin1(clen.Vlastnost), false);
        // Points into kClenove, which lives as long as the program, so the stored reader can still
        // use it after this function has returned.
        const TClen* c = &clen;
        // The note belongs to the class from clen.Trida(), so the objects that reach this reader
        // are of that class; the cast to TElement rests on this.
        note.Reader = [c](framework::TPersistent& o) {
            return framework::TPropValue(Nazev(static_cast<framework::TElement&>(o), *c));
        };
    }
    // Without code lists the species name is its abbreviation.
    InstallReader<TDrevina>("DR_NAZ", [](TDrevina& e) {
        // DR_ZKR_nazev reads the same column but has no such fallback, so the two members can
        // differ when there is no code list.
        return CiselnikPrvku(&e) ? NazevZCiselniku(e, QStringLiteral("DR_NAZ")) : e.GetDR_ZKR();
    });
    InstallReader<TDrevina>("Zkratka_nebo_Nazev_nemecky",
                            [](TDrevina& e) { return ZkratkaNeboNazevNemecky(e, e.GetDR_ZKR()); });
    InstallReader<TZalesneni>("ZAL_DR_zkratka_nebo_nazev_nemecky",
                              [](TZalesneni& e) { return ZkratkaNeboNazevNemecky(e, e.GetZAL_DR()); });
    // A marker or a column value that is no number reads 0.
    InstallReader<TDrevina>("Cislo_SLHP", [](TDrevina& e) {
        const QString zkratka = e.GetDR_ZKR();
        return zkratka.trimmed().isEmpty()
                   ? 0
                   : CisloNeboNula(ZCiselnikuNeboPrazdne(e, TCis::tb_DrevCis, "CKOD", zkratka, "Cislo_SLHP"));
    });
    // Leaves out the looked-up name up to its first dash, so 1-Abc becomes Abc. The name comes
    // through the row TO_ZPUSOB_nazev, whose key rule, trimming included, therefore holds here
    // too.
    InstallReader<TEtaz>("TO_ZPUSOB_JenomNazev", [](TEtaz& e) {
        return dialogs::CopyAfterFirst(NazevZCiselniku(e, QStringLiteral("TO_ZPUSOB_nazev")), QLatin1Char('-'));
    });
    InstallReader<TEtaz>("ZAL_DRUH_JenomNazev", [](TEtaz& e) {
        return dialogs::CopyAfterFirst(NazevZCiselniku(e, QStringLiteral("ZAL_DRUH_nazev")), QLatin1Char('-'));
    });
    // This check and the two below share the key VYUZITI and the asterisk test but use different
    // code tables. If a _nazev row were renamed without its check, NazevZCiselniku would return an
    // empty text, DruhVPoradku would accept it, and the check would silently turn true.
    InstallReader<TBezlesi>("BZL_DRUHVPoradku",
                            [](TBezlesi& e) { return DruhVPoradku(NazevZCiselniku(e, QStringLiteral("BZL_DRUH_nazev"))); });
    InstallReader<TJinyPozemek>("JP_DRUHVPoradku", [](TJinyPozemek& e) {
        return DruhVPoradku(NazevZCiselniku(e, QStringLiteral("JP_DRUH_nazev")));
    });
    InstallReader<TOstatni>("OP_DRUHVPoradku",
                            [](TOstatni& e) { return DruhVPoradku(NazevZCiselniku(e, QStringLiteral("OP_DRUH_nazev"))); });
    InstallReader<TLesniPlosnyPrvek>("SCHU_Nazev", [](TLesniPlosnyPrvek& e) -> QString {
        // Answered before a code list is sought, so an element with code 0 gets an empty name and
        // not the asterisk.
        if (e.SCHU_KOD == 0)
            return {};
        TCiselVardo* kontejner = CiselVardoPrvku(&e);
        // Unlike the table members, this name comes from a set of objects in the code-list
        // container. A missing container and a set that NeprazdnaSada does not return end alike in
        // the asterisk.
        TCisSCHUMN* schu = kontejner ? NeprazdnaSada(kontejner->CisSCHUMN()) : nullptr;
        if (!schu)
            return QStringLiteral("*");
        return schu->PropertaPrvkuPodleHodnotyProperty(QStringLiteral("SCHU_KOD"), QString::number(e.SCHU_KOD),
                                                       QStringLiteral("SCHU_NAZEV"));
    });
    // An operation and not a reader, because the caller must pass the item's position, counted
    // from 0. The two below differ in the list and the code table, which have to be changed as a
    // pair: codes of one list read against another's table would give wrong names.
    RegistrujOperaci<TLesniPlosnyPrvek>("NPP_NazevPolozky", [](TLesniPlosnyPrvek& e, const QStringList& args) {
        return NazevPolozky(e, e.GetNPP_KODmn(), TCis::tb_NPP, args);
    });
    RegistrujOperaci<TLesniPlosnyPrvek>("NPR_NazevPolozky", [](TLesniPlosnyPrvek& e, const QStringList& args) {
        return NazevPolozky(e, e.GetNPR_KODmn(), TCis::tb_NPR, args);
    });
    RegistrujOperaci<TLesniPlosnyPrvek>("EVL_NazevPolozky", [](TLesniPlosnyPrvek& e, const QStringList& args) {
        return NazevPolozky(e, e.GetEVL_KODmn(), TCis::tb_EVL, args);
    });
}

} // namespace forest
