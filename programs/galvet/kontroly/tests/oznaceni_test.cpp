// The designation, structure and text checks through the walk.
#include "programs/galvet/kontroly/tests/pruchodtest.h"

namespace galvet {
namespace {

using namespace forest;

// A row with its fields separated by "|".
class Oznaceni : public PruchodTest {
protected:
    // A storey whose designation is stored as given (not aligned), keyed by it.
    static TEtaz* HolaEtaz(TPorostniSkupina* s, const QString& etaz, int vek = 0)
    {
        // Goes round Storey, which aligns the designation, because short or misplaced designations
        // such as " 3" and "1a " would otherwise not reach the checks.
        auto* e = New<TEtaz>(s->GetEtazMN(), etaz);
        e->ETAZ = etaz;
        e->VEK = vek;
        return e;
    }
    // The usual way to add a storey: the designation is aligned by Storey, so " 5" ends up as " 5
    // ".
    static TEtaz* Etaz(TPorostniSkupina* s, const QString& etaz, int vek)
    {
        TEtaz* e = Storey(s, etaz);
        e->VEK = vek;
        return e;
    }
    static TPorostniSkupina* Skup(TLHC& lhc, const char* psk = "1") { return Group(Stand(&lhc), psk, 1.0); }
    // Needs a current compartment, since its result is used without a test for null; Unit provides
    // one.
    static TDilec* DalsiDilec(TLHC& lhc, const char* dil)
    {
        auto* d = New<TDilec>(lhc.AktualniOddeleniKdyzJe()->DilecMN(), dil);
        d->DIL = dil;
        return d;
    }
};

// Runs one small unit per case with just the listed codes on. The last list of a case, where there
// is one, holds the messages shown to the user during the walk.
TEST_F(Oznaceni, Cases)
{
    // The missing predecessor is named by the character one code lower: "B" for "C", but "`" for
    // "a" and "@" for "A". The unit's own subcompartment is the lower-case "a", so it gives rows
    // wherever checks 1 or 2 are on.
    const TPripad pripady[] = {
        {"series of subcompartments", {2}, [](TLHC& l) { DalsiDilec(l, "C"); },
         {R("12|a||||2|Chybí předcházející dílec \"`\""), R("12|C||||2|Chybí předcházející dílec \"B\"")}},
        // (the table keeps one character of a subcompartment)
        {"two letters", {1, 2}, [](TLHC& l) { DalsiDilec(l, "AB"); },
         {R("12|a||||1|Chybné označení dílce - Dílec musí být označen velkým písmenem."),
          R("12|a||||2|Chybí předcházející dílec \"`\""),
          R("12|A||||1|Chybné označení dílce - počet znaků různý od jedné"),
          R("12|A||||2|Chybí předcházející dílec \"@\"")}},
        {"stand with a category row only", {130},
         [](TLHC& l) { New<TKategorie1>(Stand(&l)->GetKategorie1MN(), "10")->KATEGORIE = "10"; },
         {R("12|a|1|||130| Porost nemá žádný prvek, tj. ani skupinu, ani bezlesí, ani jiný, ani ostatní.")}},
        {"stand with a group", {130}, [](TLHC& l) { Skup(l); }, {}},
        {"index series broken", {131},
         [](TLHC& l) {
             // 3a is a lone index. 4a is reported too, although 4b stands in the next group, while
             // 4b gives no row of its own.
             TPorostniSkupina* s = Skup(l);
             Etaz(s, " 3a", 30);
             Etaz(Skup(l, "2"), " 4a", 40);
             Etaz(Skup(l, "3"), " 4b", 40);
         },
         {R("12|a|1|||131|\"Porost: ODD 12a1 Skup:  1  Etáž:  3a\" Porušená řada indexů v etážích"),
          R("12|a|1|||131|\"Porost: ODD 12a1 Skup:  2  Etáž:  4a\" Porušená řada indexů v etážích")}},
        {"two-character storey", {131, 122}, [](TLHC& l) { HolaEtaz(Skup(l), " 3", 30); },
         {R("12|a|1|||131| Chybné označení etáže Porost: ODD 12a1 Skup:  1  Etáž:  3")},
         {"V etáži Porost: ODD 12a1 Skup:  1  Etáž:  3 krátké označení etáže.* 3*"}},
        {"indexed storey alone in its number", {122}, [](TLHC& l) { Etaz(Skup(l), " 5a", 50); },
         {R("12|a|1| 1| 5a|122|Pokud je etáž  5a v porostu a věkovém stupni sama, nemá obsahovat index.")}},
        {"indexed beside plain", {122},
         [](TLHC& l) {
             // The plain and the indexed storey are each reported for the other. 5a gets a second
             // row because the plain 5 does not count as company for it among the indexed ones.
             TPorostniSkupina* s = Skup(l);
             Etaz(s, " 5", 50);
             Etaz(s, " 5a", 50);
         },
         {R("12|a|1| 1| 5|122|Etáž  5  je bez indexu ,ale porost obsahuje i etáž s indexem."),
          R("12|a|1| 1| 5a|122|Etáž  5a je s indexem ,ale porost obsahuje i etáž bez indexu"),
          R("12|a|1| 1| 5a|122|Pokud je etáž  5a v porostu a věkovém stupni sama, nemá obsahovat index.")}},
        {"further forest types", {135},
         [](TLHC& l) {
             // The list after "Další LT:" must end with a full stop, so "3K1" is reported and
             // "3K1." is not. A note with nothing after the colon gives no row either.
             Skup(l, "1")->PSK_TEXT = QString::fromUtf8("x Další LT: 3K1");
             Skup(l, "2")->PSK_TEXT = QString::fromUtf8("x Další LT: 3K1.");
             Skup(l, "3")->PSK_TEXT = QString::fromUtf8("x Další LT:");
         },
         {R("12|a|1| 1||135| Další lesní typy nejsou v poznámce PSK_TEXT úplné.")}},
        {"group designation from storeys", {83},
         [](TLHC& l) {
             // Group 1 holds storey 2 and is reported; group 3 holds storey 3 and agrees.
             Etaz(Skup(l, "1"), " 2", 20);
             Etaz(Skup(l, "3"), " 3", 30);
         },
         {R("12|a|1| 1||83| Označení PSK \" 1 \" neodpovídá označení etáží \" 2\".")}},
        {"age class", {56},
         [](TLHC& l) {
             // Age 30 fits storey 3 and age 0 fits storey 0, but 25 is too old for storey 2.
             TPorostniSkupina* s = Skup(l);
             Etaz(s, " 2", 25);
             Etaz(s, " 3", 30);
             Etaz(s, " 0", 0);
         },
         {R("12|a|1| 1| 2|56|Věk etáže 25 neodpovídá označení skupiny.")}},
        {"designation not aligned", {82}, [](TLHC& l) { HolaEtaz(Skup(l), "1a ", 10); },
         {R("12|a|1| 1||82| Označení etáže \"1a \" není správné.")}},
        {"index without plain storey", {85},
         [](TLHC& l) {
             // 1a has no plain storey 1 in its group and is reported; 2a has its plain 2. Index p
             // is accepted without a plain storey 3.
             Etaz(Skup(l, "1"), " 1a", 10);
             TPorostniSkupina* s = Skup(l, "2");
             Etaz(s, " 2", 20);
             Etaz(s, " 2a", 20);
             Etaz(s, " 3p", 30);
         },
         {R("12|a|1| 1| 1a|85|Etáž  1a: Problém s indexem.")}},
        {"same storey twice", {86},
         [](TLHC& l) {
             // Storeys are compared across the groups of a stand, so both groups with 1a get a
             // row; 1b is another designation.
             Etaz(Skup(l, "1"), " 1a", 10);
             Etaz(Skup(l, "2"), " 1a", 10);
             Etaz(Skup(l, "3"), " 1b", 10);
         },
         {R("12|a|1| 1| 1a|86|V porostu se vyskytují dvě etáže stejného názvu."),
          R("12|a|1| 2| 1a|86|V porostu se vyskytují dvě etáže stejného názvu.")}},
        {"number over 17", {87},
         [](TLHC& l) {
             // 17 is the highest number accepted, 18 the first reported.
             TPorostniSkupina* s = Skup(l);
             Etaz(s, "17", 170);
             Etaz(s, "18", 180);
         },
         {R("12|a|1| 1|18|87|Označení etáže je větší než 17.")}},
        {"younger storey of a later index", {137},
         [](TLHC& l) {
             // 1b is 20 years old and 1a is 40, so the later index belongs to the younger storey.
             // The row goes to 1a, the older one.
             TPorostniSkupina* s = Skup(l);
             Etaz(s, " 1a", 40);
             Etaz(s, " 1b", 20);
         },
         {R("12|a|1| 1| 1a|137|Etáž  1a má index, ale porost obsahuje i mladší etáž s vyšším indexem.")}},
    };
    OverPripady(pripady, [this] { return Unit(); });
}

// Rows with code 999 do not depend on the enabled checks: the set is empty here and both
// inconsistencies are still reported.
TEST_F(Oznaceni, MissingMembersGiveRowsWithEveryCheckOff)
{
    auto lhc = Unit();
    TEtaz* e = Etaz(Skup(*lhc), " 1", 10);
    TDrevina* d = Species(e, "SM", 100);
    // The species was built as SM and only its stored code changes, so the two no longer agree;
    // the message shows both.
    d->StoredDR_ZKR = "BK";
    // The row is filed under key 7 but bears number 8, which brings the message that the
    // remaining-land row is nil.
    New<TOstatni>(Stand(lhc.get())->GetOstatniMN(), "7")->OST = 8;
    EXPECT_EQ(Text(Zkontroluj(*lhc, {})), Text({R("12|a|1|||999| Ostatni pozemek=nil."),
                                               R("12|a|1| 1| 1|999| Dřevina=nil.\"BK\"DREV SM \"")}));
}

// Sets most texts one character over their limit, and two that must pass: a PSK_TEXT of 255
// characters and a JP_VYUZ of 30.
TEST_F(Oznaceni, TextLengths)
{
    auto lhc = Unit();
    TPorost* por = Stand(lhc.get());
    por->StoredOLH_LIC = QString(31, 'l');
    // Too long by itself to be quoted whole, so it also tests how a long message is cut.
    por->PorText()->Lines << QString(256, 't');
    TPorostniSkupina* s = Skup(*lhc);
    s->LT = "1234";
    s->PSK_TEXT = QString(255, 'p');
    auto* ost = New<TOstatni>(por->GetOstatniMN(), "7");
    // The number repeats the key, here and in the two rows below; a mismatch would add rows with
    // code 999.
    ost->OST = 7;
    ost->OST_VYUZ = QString(31, 'o');
    auto* jp = New<TJinyPozemek>(por->GetJinyPozemekMN(), "2");
    jp->JP = 2;
    jp->JP_VYUZ = QString(30, 'j');
    Set(jp, "JP_DRUH", "abc");
    auto* bzl = New<TBezlesi>(por->GetBezlesiMN(), "5");
    bzl->BZL = 5;
    bzl->BZL_VYUZ = QString(31, 'b');
    // The cut to 250 characters applies to the message alone, not to the fields before it, and
    // removes the end of the sentence. The group's row comes after those of the stand.
    EXPECT_EQ(Text(Zkontroluj(*lhc, {117})),
              Text(QStringList({R("12|a|1|||117|OLH_LIC \"") + QString(31, 'l') + R("\" je delší než 30 znaku."),
                           R("12|a|1|||117|") + (QStringLiteral("POR_TEXT \"") + QString(256, 't')).left(250),
                           R("12|a|1|||117|V ostatním pozemku 7 je OP_VYUZ \"") + QString(31, 'o') +
                               R("\" delší než 30 znaků."),
                           R("12|a|1|||117|V jiném pozemku 2 je JP_DRUH \"abc\" delší než 2 znaky."),
                           R("12|a|1|||117|V bezlesí 5 je BZL_VYUZ \"") + QString(31, 'b') + R("\" delší než 30 znaků."),
                           R("12|a|1| 1||117|LT \"1234\" je delší než 3 znaky.")})));
}

} // namespace
} // namespace galvet
