// Compartment corrections of the tree, the current elements, the
// designations and the texts, and the walk the corrections share.
#include "dialogs/utils/designations.h"
#include "dialogs/utils/numberhelpers.h"
#include "dialogs/utils/transferhelpers.h"
#include "forest/model/derived.h"
#include "forest/model/designations.h"
#include "forest/model/korekce.h"
#include "forest/model/korekcepruchod.h"
#include "forest/model/lookups.h"
#include "forest/codelists/tabulka.h"
#include "platform/db/table.h"
#include "platform/ui/interaction.h"

namespace forest {

namespace korekce {

// Collects the members of a compartment level by level and uses these lists to repair its tree,
// designations and texts. The walk functions build on one another, from subcompartments through
// stands and groups to storeys, and return vectors of borrowed pointers while the sets keep
// ownership. Since a vector is a snapshot, a correction can add, move or free members during its
// loop. After freeing, the old vector still holds the dead pointers, so the level has to be
// collected again before it is walked once more.
std::vector<TDilec*> Dilce(TOddeleni& odd) { return Cleny<TDilec>(odd.DilecMN()); }

std::vector<TPorost*> Porosty(TOddeleni& odd)
{
    std::vector<TPorost*> porosty;
    // Stands are listed subcompartment by subcompartment, so the longer walks built on this one
    // keep the same tree order.
    for (TDilec* dil : Dilce(odd))
        for (TPorost* por : Cleny<TPorost>(dil->GetPorostMN()))
            porosty.push_back(por);
    return porosty;
}

std::vector<TPorostniSkupina*> Skupiny(TPorost& por) { return Cleny<TPorostniSkupina>(por.GetPorostniSkupinaMN()); }

std::vector<TPorostniSkupina*> Skupiny(TOddeleni& odd)
{
    std::vector<TPorostniSkupina*> skupiny;
    for (TPorost* por : Porosty(odd))
        for (TPorostniSkupina* psk : Skupiny(*por))
            skupiny.push_back(psk);
    return skupiny;
}

std::vector<TEtaz*> Etaze(TPorostniSkupina& psk) { return Cleny<TEtaz>(psk.GetEtazMN()); }

std::vector<TEtaz*> Etaze(TOddeleni& odd)
{
    std::vector<TEtaz*> etaze;
    for (TPorostniSkupina* psk : Skupiny(odd))
        for (TEtaz* etaz : Etaze(*psk))
            etaze.push_back(etaz);
    return etaze;
}

std::vector<TDrevina*> Dreviny(TEtaz& etaz) { return Cleny<TDrevina>(etaz.GetDrevinaMN()); }
std::vector<TZalesneni*> Zalesneni(TEtaz& etaz) { return Cleny<TZalesneni>(etaz.GetZalesneniMN()); }

std::vector<TLesniPlosnyNeporostniPrvek*> BezlesiAJine(TPorost& por)
{
    // Non-forest rows come first and other-land rows after them, whatever their order in the
    // stand. The common base type lets callers treat both alike.
    std::vector<TLesniPlosnyNeporostniPrvek*> radky;
    for (TBezlesi* b : Cleny<TBezlesi>(por.GetBezlesiMN()))
        radky.push_back(b);
    for (TJinyPozemek* j : Cleny<TJinyPozemek>(por.GetJinyPozemekMN()))
        radky.push_back(j);
    return radky;
}

std::vector<TLesniPlosnyPrvek*> SkupinyBezlesiAJine(TPorost& por)
{
    std::vector<TLesniPlosnyPrvek*> radky;
    for (TPorostniSkupina* psk : Skupiny(por))
        radky.push_back(psk);
    for (TLesniPlosnyNeporostniPrvek* r : BezlesiAJine(por))
        radky.push_back(r);
    return radky;
}

std::vector<TLesniPlosnyPrvek*> PlosneRadky(TPorost& por)
{
    // Extends the shorter list, so the other-area rows always stand at the end.
    std::vector<TLesniPlosnyPrvek*> radky = SkupinyBezlesiAJine(por);
    for (TOstatni* o : Cleny<TOstatni>(por.GetOstatniMN()))
        radky.push_back(o);
    return radky;
}

void Hlaseni(const QString& text) { platform::Ui().Inform(text); }

QString CeleOznaceni(framework::TElement& prvek) { return Text(prvek, "CeleOznaceni"); }

bool Modra(TObecnyLesniPrvek& prvek, const char* vlastnost)
{
    // The test for cell properties comes first, so the colour is not asked for on an element that
    // has none.
    return prvek.VlastnostiMN() && JeModra(BarvaVlastnosti(&prvek, QString::fromLatin1(vlastnost)));
}

void Obarvi(TObecnyLesniPrvek& prvek, std::initializer_list<const char*> vlastnosti, TBarva barva)
{
    if (!prvek.VlastnostiMN())
        return;
    for (const char* v : vlastnosti)
        NastavBarvuVlastnosti(&prvek, QString::fromLatin1(v), barva);
}

} // namespace korekce

using namespace korekce;

namespace {

// A new member of the set by its key (also when another member has it), made current.
template <class T>
T* NovyClen(TLesniMnozina* mnozina, const QString& klic)
{
    mnozina->SetNovyPrvekVzdy(mnozina->JmenoClena(klic));
    // The new member is found again as the current one of the set. The cast gives nullptr when it
    // is of another type, so callers test the result before use.
    return dynamic_cast<T*>(mnozina->AktualniPrvek());
}

void NovyPorostMinus(TDilec& dil)
{
    // The key serves to name the member; the designation is written separately, so both are set to
    // "-".
    if (auto* por = NovyClen<TPorost>(dil.GetPorostMN(), QStringLiteral("-")))
        por->SetPOR(QStringLiteral("-"));
}

QString BezMezer(QString text) { return text.remove(QLatin1Char(' ')); }

QString TextPorostu(TPorost& por) { return Text(por, "POR_TEXT_Vse"); }
void NastavTextPorostu(TPorost& por, const QString& text)
{
    // Goes through the property by name, the same one TextPorostu reads, so a text that is read,
    // changed and written back ends up where it came from.
    por.SetPropertyAsString(QStringLiteral("POR_TEXT_Vse"), text);
}

} // namespace

// Guarantees a subcompartment, and a stand in each subcompartment, and leaves the first ones
// current. A compartment with no subcompartment ends up with "-" holding one stand "-". Groups are
// not created, only selected where they exist.
void ZajistiDilecAPorost(TOddeleni& odd)
{
    TDilecMN* dilce = odd.DilecMN();
    if (!dilce)
        return;
    const std::vector<TDilec*> vsechny = Dilce(odd);
    if (vsechny.empty()) {
        if (auto* dil = NovyClen<TDilec>(dilce, QStringLiteral("-"))) {
            dil->SetDIL(QStringLiteral("-"));
            NovyPorostMinus(*dil);
        }
        return;
    }
    // The current element is set explicitly to the first in list order, so the result does not
    // depend on what was selected before.
    dilce->SetAktualniPrvek(vsechny.front());
    for (TDilec* dil : vsechny) {
        const std::vector<TPorost*> porosty = Cleny<TPorost>(dil->GetPorostMN());
        if (porosty.empty()) {
            // NovyClen already makes the added stand current, so nothing else needs selecting
            // here.
            NovyPorostMinus(*dil);
            continue;
        }
        dil->GetPorostMN()->SetAktualniPrvek(porosty.front());
        // The first group is made current in every stand, not just the current one. Stands without
        // groups are passed over.
        for (TPorost* por : porosty)
            if (const std::vector<TPorostniSkupina*> skupiny = Skupiny(*por); !skupiny.empty())
                por->GetPorostniSkupinaMN()->SetAktualniPrvek(skupiny.front());
    }
}

// Splits the first subcompartment by its stands: with stands "a" and "b" it is replaced by
// subcompartments "A" and "B" holding one stand each. Other subcompartments are not touched.
void DilceDlePorostu(TOddeleni& odd)
{
    const std::vector<TDilec*> dilce = Dilce(odd);
    if (dilce.empty())
        return;
    TDilec* prvni = dilce.front();
    // The stands are collected beforehand, because moving one below changes the set being walked.
    for (TPorost* por : Cleny<TPorost>(prvni->GetPorostMN())) {
        const QString dil = por->POR.toUpper();
        // A new subcompartment is made for each stand even if one of that name exists, so two
        // stands with the same letter do not end up together.
        if (auto* novy = NovyClen<TDilec>(odd.DilecMN(), dil)) {
            novy->SetDIL(dil);
            novy->GetPorostMN()->SetNextElement(por);
        }
    }
    // The stands have their new subcompartments as owners, so they stay.
    odd.DilecMN()->FreeElement(prvni);
}

// Works in the opposite direction to DilceDlePorostu: stands of "A" become "a". Several stands in
// one subcompartment all get the same designation.
void PorostyDleDilcu(TOddeleni& odd)
{
    for (TDilec* dil : Dilce(odd))
        for (TPorost* por : Cleny<TPorost>(dil->GetPorostMN()))
            por->SetPOR(dil->DIL.toLower());
}

void SrovnejDreviny(TOddeleni& odd)
{
    for (TEtaz* etaz : Etaze(odd)) {
        // Read before sorting, because the sort may change the value. The user is told of each
        // storey where the two readings differ at two decimals.
        const double predtim = Realne(*etaz, "TO_P");
        SetridDreviny(*etaz);
        if (!dialogs::EqualToDecimals(2, predtim, Realne(*etaz, "TO_P")))
            Hlaseni(CeleOznaceni(*etaz) + QStringLiteral(" fakt se to mění"));
    }
}

void SetridZalesneniDleProcenta(TOddeleni& odd)
{
    for (TEtaz* etaz : Etaze(odd))
        SetridZalesneni(*etaz);
}

void ZajistiCastiParcel(TOddeleni& odd)
{
    for (TPorost* por : Porosty(odd)) {
        // The calls are made for their effect on the row and the returned part is not used.
        // Other-area rows are left out, as BezlesiAJine does not list them.
        for (TPorostniSkupina* psk : Skupiny(*por))
            psk->AktualniCastParcelyVzdyN();
        for (TLesniPlosnyNeporostniPrvek* radek : BezlesiAJine(*por))
            radek->AktualniCastParcelyVzdyN();
    }
}

void SmazSkupinyAEtazeXXX(TOddeleni& odd)
{
    for (TPorost* por : Porosty(odd)) {
        for (TPorostniSkupina* psk : Skupiny(*por)) {
            // Trimming and upper case make " xxx" match as well. Inner blanks are ignored only for
            // "VV", so "V V" is removed but "X X X" stays.
            const QString psk3 = psk->PSK.trimmed().toUpper();
            if (psk3 == QLatin1String("XXX") || BezMezer(psk3) == QLatin1String("VV"))
                por->GetPorostniSkupinaMN()->FreeElement(psk);
        }
        // The groups are collected anew because the previous list may point to groups just freed.
        for (TPorostniSkupina* psk : Skupiny(*por))
            for (TEtaz* etaz : Etaze(*psk)) {
                const QString etaz3 = etaz->ETAZ.trimmed().toUpper();
                // Storeys go by other codes than groups: "XX" is enough here, while "VV" has no
                // meaning.
                if (etaz3 == QLatin1String("XXX") || etaz3 == QLatin1String("XX"))
                    psk->GetEtazMN()->FreeElement(etaz);
            }
    }
}

void UberNulyVOznaceni(TOddeleni& odd)
{
    for (TPorostniSkupina* psk : Skupiny(odd)) {
        QString oznaceni = psk->PSK;
        // The zero gives way to a blank, so the remaining characters keep their positions until
        // AlignPSK: "01a" becomes " 1a". Only the first character is changed, and the test also
        // keeps an empty designation from being indexed.
        if (oznaceni.startsWith(QLatin1Char('0')))
            oznaceni[0] = QLatin1Char(' ');
        psk->SetPSK(dialogs::AlignPSK(oznaceni));
        for (TEtaz* etaz : Etaze(*psk))
            etaz->SetETAZ(dialogs::AlignCode3NoZero(etaz->ETAZ));
    }
}

void OznaceniSkupinZEtazi(TOddeleni& odd)
{
    for (TPorostniSkupina* psk : Skupiny(odd)) {
        // Storeys are aligned first, since the group's designation is then derived from the group
        // through PSKzEtazi3 and should rest on the corrected codes.
        for (TEtaz* etaz : Etaze(*psk))
            etaz->SetETAZ(dialogs::AlignCode3NoZero(etaz->ETAZ));
        psk->SetPSK(PSKzEtazi3(*psk));
    }
}

void SmazZnakRovnaSe(TOddeleni& odd)
{
    const QChar rovna = QLatin1Char('=');
    for (TPorost* por : Porosty(odd)) {
        // The stand's designation is only put in lower case; the equals sign is removed from its
        // text and from the designations and text below it.
        por->SetPOR(por->POR.toLower());
        NastavTextPorostu(*por, dialogs::SmazZnak(TextPorostu(*por), rovna));
        for (TPorostniSkupina* psk : Skupiny(*por)) {
            psk->SetPSK(dialogs::SmazZnak(psk->PSK, rovna));
            psk->PSK_TEXT = dialogs::SmazZnak(psk->PSK_TEXT, rovna);
            for (TEtaz* etaz : Etaze(*psk))
                etaz->SetETAZ(dialogs::SmazZnak(etaz->ETAZ, rovna));
        }
    }
}

void UpravPrevzataData(TOddeleni& odd)
{
    const QString bor = QStringLiteral("BOR");
    for (TDilec* dil : Dilce(odd)) {
        // Every subcompartment gets the same designation, whatever it had before and however many
        // there are.
        dil->SetDIL(QStringLiteral("A"));
        for (TPorost* por : Cleny<TPorost>(dil->GetPorostMN()))
            por->SetPOR(por->POR.toLower());
    }
    for (TEtaz* etaz : Etaze(odd)) {
        for (TDrevina* dr : Dreviny(*etaz)) {
            if (dr->StoredDR_ZKR == bor)
                dr->SetDR_ZKR(QStringLiteral("BO "));
            else if (dr->StoredDR_ZKR == QLatin1String("000") || dr->StoredDR_ZKR == QLatin1String("???"))
                etaz->GetDrevinaMN()->FreeElement(dr);
        }
        for (TZalesneni* zal : Zalesneni(*etaz)) {
            if (zal->StoredZAL_DR == bor)
                zal->SetZAL_DR(QStringLiteral("BO "));
            // Zero and negative values fall under the limit as well, so such rows are removed even
            // if their code was just corrected.
            if (zal->ZAL_P < 0.001)
                etaz->GetZalesneniMN()->FreeElement(zal);
        }
    }
}

// Only the texts of stands and groups are searched; designations and storeys stay as they are.
void NahradVTextech(TOddeleni& odd, const QString& hledany, const QString& nahrada)
{
    for (TPorost* por : Porosty(odd)) {
        NastavTextPorostu(*por, dialogs::ZamenText(TextPorostu(*por), hledany, nahrada));
        for (TPorostniSkupina* psk : Skupiny(*por))
            psk->PSK_TEXT = dialogs::ZamenText(psk->PSK_TEXT, hledany, nahrada);
    }
}

void NactiTextyPorostu(TOddeleni& odd, TTabulka& tabulka)
{
    const QString q = QStringLiteral("\"");
    platform::db::TTable& texty = tabulka.Table();
    // The operation hands over a table that is already open, but other callers may pass a closed
    // one.
    if (!texty.Active())
        texty.Open();
    for (TDilec* dil : Dilce(odd))
        for (TPorost* por : Cleny<TPorost>(dil->GetPorostMN())) {
            // The search takes compartment, subcompartment and stand in that order, so the table
            // must be ordered by them. It stops at the nearest row, which need not be the wanted
            // one, hence the comparison below.
            texty.FindNearest({odd.ODD, dil->DIL, por->POR});
            // These stay empty past the end of the table, and the message then shows empty quotes
            // instead of a row.
            QString radekOdd, radekDil, radekPor;
            if (!texty.Eof()) {
                radekOdd = texty.FieldByName(QStringLiteral("ODD")).AsString();
                radekDil = texty.FieldByName(QStringLiteral("DIL")).AsString();
                radekPor = texty.FieldByName(QStringLiteral("POR")).AsString();
            }
            // The compartment number is compared as text, 12 as "12", and the subcompartment
            // exactly. Blanks are ignored in the stand alone, so "a 1" matches "a1".
            if (!texty.Eof() && radekOdd == QString::number(odd.ODD) && radekDil == dil->DIL
                && BezMezer(radekPor) == BezMezer(por->POR)) {
                NastavTextPorostu(*por, texty.FieldByName(QStringLiteral("POR_TEXT_string")).AsString());
            } else {
                // The stand keeps its old text, and the message shows the nearest row so that the
                // user can see how the keys differ.
                Hlaseni(QStringLiteral("nenašel jsem skupinu ") + CeleOznaceni(*por) + q + radekOdd + q + radekDil + q
                        + radekPor + q);
            }
        }
}

} // namespace forest
