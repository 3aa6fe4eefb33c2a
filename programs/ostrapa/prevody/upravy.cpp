/*
 * Runs a fixed table of corrections over one compartment at a time, each row pairing a switch name
 * with a function of a common signature. The switches are kept in a program-wide set, except one
 * that belongs to the storage layer; Zapni and JeZapnuta hide that difference. TBehUprav::Proved
 * walks the table in order, tests the switches and calls the functions with itself and the
 * compartment. Corrections that need a code list ask the run object for it, which opens the table
 * at the first request and keeps it, so one TBehUprav should serve a whole unit.
 */
#include "programs/ostrapa/prevody/upravy.h"

#include "programs/ostrapa/prevody/probirky.h"
#include "forest/codelists/tabulka.h"
#include "forest/model/korekce.h"
#include "forest/model/korekcepruchod.h"
#include "forest/model/operations.h"
#include "forest/model/unittree.h"
#include "forest/row/lhcprezcele.h"
#include "framework/kernel/propaccess.h"
#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "storage/paradox98/podkurou.h"

#include <QDir>
#include <algorithm>
#include <map>
#include <QFileInfo>

namespace ostrapa {

namespace {

using forest::TOddeleni;
using U = TBehUprav;

// Every storey of the compartment made the current position of a
// presentation row and its management set computed by the rules.
void HSDleJastrelu(U&, TOddeleni& odd)
{
    forest::TLHCPrezCele radek;
    radek.LHC = odd.OwnerLHC();
    for (forest::TDilec* dil : forest::korekce::Dilce(odd))
        for (forest::TPorost* por : forest::Cleny<forest::TPorost>(dil->GetPorostMN()))
            for (forest::TPorostniSkupina* psk : forest::korekce::Skupiny(*por))
                for (forest::TEtaz* etaz : forest::korekce::Etaze(*psk)) {
                    // The row was given just the LHC, so the storey reaches it through the current
                    // positions. All four levels have to be set before the property is written,
                    // because that write starts the computation.
                    odd.DilecMN()->SetAktualniPrvek(dil);
                    dil->GetPorostMN()->SetAktualniPrvek(por);
                    por->GetPorostniSkupinaMN()->SetAktualniPrvek(psk);
                    psk->GetEtazMN()->SetAktualniPrvek(etaz);
                    framework::SetPropText(&radek, QStringLiteral("VypoctiHospSoub"), QStringLiteral("1"));
                }
}

void ProbirkyVsude(U&, TOddeleni& odd)
{
    // The same filling of volumes is also the correction Ch_KubikyDoTV, later in the table; with
    // both switched on it runs twice on the compartment.
    DoplnKubikyProbirek(odd);
    forest::NavrhniProbirky(odd);
}

void Katastry2001(U& b, TOddeleni& odd)
{
    if (forest::TTabulka* t = b.Tabulka(QStringLiteral("2001ku3q852.DB")))
        forest::PrevedKatastryDle2001(odd, *t);
}

void JenORP(U& b, TOddeleni& odd)
{
    // Both tables are requested before either is tested, so when both are absent the run reports
    // both.
    forest::TTabulka* ku = b.Tabulka(QStringLiteral("KU.db"));
    forest::TTabulka* obce = b.Tabulka(QStringLiteral("OBCE.db"));
    if (ku && obce)
        forest::DoplnORPzKatastru6(odd, *ku, *obce);
}

void Katastry6AORP(U& b, TOddeleni& odd)
{
    forest::TTabulka* prevod = b.Tabulka(QStringLiteral("9_6_WIN.db"));
    // OBCE.db is optional here, unlike in JenORP: the conversion is called even with nullptr for
    // it. When 9_6_WIN.db is missing, && stops early and OBCE.db is not requested at all.
    if (prevod && !forest::PrevedKatastry9Na6(odd, *prevod, b.Tabulka(QStringLiteral("OBCE.db"))))
        b.Zpravy << QStringLiteral("V oddělení %1 nebyly prevedneny všechny katastry.").arg(odd.ODD);
}

void TerenniSkupiny(U&, TOddeleni& odd)
{
    forest::DoplnTerenniSkupiny(odd, odd.OwnerLHC() && odd.OwnerLHC()->VerzeProVelbor);
}

// A correction of the model without arguments, resp. with its switch of
// the rows typed in by hand.
template <void (*F)(TOddeleni&)>
void Model(U&, TOddeleni& odd)
{
    // F is a template argument and not a captured value, so each instance is a plain function
    // whose address fits TUprava::Proved.
    F(odd);
}
// B is fixed in the table row: DoplnLVS, for example, is entered with true for Ch_LVSsModr and
// with false for Ch_LVSBezModr.
template <void (*F)(TOddeleni&, bool), bool B>
void ModelS(U&, TOddeleni& odd)
{
    F(odd, B);
}

} // namespace

const std::vector<TUprava>& Upravy()
{
    using namespace forest;
    // Row order is behaviour: a later correction works on what the earlier ones left in the
    // compartment. Variants do not exclude each other, so Ch_LTsModr and Ch_LTBezModr both run, in
    // this order, when both are on. Jmeno is the key of the switches, and Proved singles out some
    // rows by the same literal, among them Ch_DopMZD1 and Ch_DanDleKat; renaming such a row means
    // changing it there too.
    static const std::vector<TUprava> k{
        {"Ch_SpravOdkor", "Sprav odkorněná data", "Upravuji odkornenna data , oddělení ", Model<SpravOdkornenaData>},
        {"CH_UprPocObn", "Uprav poč.obnovy na 1", "Upravuji POC_OBNOVY na 1 , oddělení ", Model<UpravPocatekObnovy>},
        {"Ch_SrDrDleZast", "Srovnej drev. dle zast.", "Srovnávám dřevin oddělení ", Model<SrovnejDreviny>},
        {"Ch_SrDrZalDleZast", "Srovnej drev.zal. dle zast.", "Srovnávám zalesneni oddělení ", Model<SetridZalesneniDleProcenta>},
        {"Ch_DoplnKateg", "Doplň kategorie", "Doplňuju kateg oddělení ", Model<DoplnKategoriePorostu>},
        {"Ch_DoplnOchrPrir", "Doplň ochranu přírody", "Doplňuju OchrPrir oddělení ", Model<DoplnOchranuPrirody>},
        {"Ch_DoplnPoznDleKtgPor", "Doplň poznamku z kategPor", "Doplňuju PoznamkuDleKategPor oddělení ",
         Model<DoplnPoznamkyDleKategPor>},
        {"Ch_OchrProDor", "Doplň NP a zóny pro Dorlanyu", "Doplňuju ochProDor oddělení ", Model<DoplnNPAZonyDleZvlSt>},
        {"Ch_DoplnZvlST", "Doplň zvláštní st.", "Doplňuju zvlSt oddělení ", Model<DoplnZvlSt>},
        {"Ch_ZvlStBezModr", "Doplň zvl. st., nemaž ručně zadané", "Doplňuju zvlSt bez modr oddělení ", Model<DoplnZvlStBezModrych>},
        {"Ch_DuvTez4a6", "Důvod těžby 0 pod 80 let na 4 a 6", "OpravDuvodTez0Ml80LetNa4a6 , oddělení ", Model<OpravDuvodTezby>},
        {"Ch_ZvlSTBezVsech", "Doplň zvl. st., ponech všechny", "DoplnZvlSTBezSmazaniVsech  oddělení ", Model<PridejZvlSt>},
        {"Ch_barDleMZjZas", "Doplň barvy dle M_Z_Zasob", "Doplňuju barDleMZjZas oddělení ", Model<PrevedZpZadZasEtaziNaDreviny>},
        {"Ch_ImisMirtal2", "Doplň imise pro mirtal 2", "Doplňuju ImisMirtal2 oddělení ", Model<DoplnImiseDlePasma>},
        {"Ch_ImisMirtal3", "Doplň imise pro mirtal 3", "Doplňuju ImisMirtal3 oddělení ", Model<DoplnImiseDlePasma3>},
        {"CH_DopORPzKU", "Doplň obec s roz. půs. z KÚ ", "Doplňuju ORPzKU oddělení ", Model<DoplnORPzKatastru>},
        {"Ch_SmazKubProbNad40", "Smaž kubíky v probírkách nad 40 let.", "Mažu kubíky probirky nad 40. oddělení ",
         Model<SmazProbirkyNad40>},
        {"Ch_SmazKubProbMimPtObl", "Smaž kubíky v probírkách. V ptačích  obl. 55,56 ponechat", "Mažu kubíky probirky. oddělení ",
         Model<SmazProbirkyMimoPtaciOblasti>},
        {"Ch_SmazKubProbMim7_56", "Smaž kubíky v probírkách. Zvl.st 7 současně s 56 ponechat", "Mažu kubíky probirky. oddělení ",
         Model<SmazProbirkyMimo7a56>},
        {"Ch_SmazKubProbVcPtObl", "Smaž kubíky v probírkách.", "Mažu kubíky probirky. oddělení ", Model<SmazProbirkyDeduktivni>},
        {"Ch_SmazXXXvv", "Smaz skupiny XXX vv.", "Mažu XXXvv oddělení ", Model<SmazSkupinyAEtazeXXX>},
        {"Ch_smazRovnaSe", "Smaz znak \"=\"", "Mažu \"=\" v oddělení ", Model<SmazZnakRovnaSe>},
        {"Ch_HSdleJastrel", "Doplň HS dle PHS", "UpravHSdlePHS a podmínek ", HSDleJastrelu},
        {"Ch_PocObnObmytObn", "Obn.d.,obmytí,poč.obn", "UpravPocObnObmytObnDdleJastrel ", Model<DoplnObmytiAObnovuDleHS>},
        {"Ch_HospZpDleHS", "Hosp.způsob dle HS", "UpravHosp_zp_dleHSJastrel ", Model<DoplnHospZpusobDleHS>},
        {"Ch_Lumora", "Uprav LHC Hořná", "Upravuji Lumoru ", Model<UpravPrevzataData>},
        {"Ch_SmazMZD", "Smaž MZD kde nemá být", "Mažu MZD ", Model<SmazNadbytecneMZD>},
        {"Ch_plHolDoZal", "Doplň pl.hol. do zalesnění", "Doplňuju hol. do zal. ", Model<DoplnPlochuHolinDoZalesneni>},
        {"Ch_plTODoZal", "Doplň pl.těžby do zal.", "Doplňuju TO do zal. ", Model<DoplnPlochuTezbyDoZalesneni>},
        {"Ch_PlProbir", "Doplň pl. probírek.", "Doplňuju plochy probirek. ", Model<DoplnPlochyProbirek>},
        {"Ch_DopMZD1", "Doplň MZD", "Doplňuju MZD ", Model<DoplnMZDDleHS>},
        {"Ch_DOPMzdModr", "Doplň MZD, nech modré", "Doplňuju MZDmodr ", Model<DoplnMZDDleHSBezModrych>},
        {"Ch_Zona2AB", "Snížení zásob ve II.AB(pro NP Dorlanya)", nullptr, Model<SnizZasobyZonaAB>},
        {"Ch_Zona2C", "Snížení zásob ve II.C (pro NP Dorlanya)", nullptr, Model<SnizZasobyZonaC>},
        {"Ch_DopProb", "Navrhni probírky všude", nullptr, ProbirkyVsude},
        {"Ch_TVkromeInduktivnichATezeb", "Navrhni probírky v induktivních a bez pl. mýtních ", nullptr,
         Model<NavrhniProbirkyBezTezeb>},
        {"Ch_KubikyDoTV", "Doplň kubíky do probírek (i v modrých)", nullptr, Model<DoplnKubikyProbirek>},
        {"Ch_KubikyDoTVBezModrych", "Doplň kubíky do probírek.  Modré nechat. ", nullptr, Model<DoplnKubikyProbirekBezModrych>},
        {"Ch_KubTVvDeduk", "Přepočti kubíky v probírkách v deduktivních", nullptr, Model<PrepoctiKubikyProbirekVDeduktivnich>},
        {"Ch_KubTVvDedukmPP", "Přepočti kubíky v probírkách v deduktivních. Vynech PP", nullptr,
         Model<PrepoctiKubikyProbirekVDeduktivnichBezPP>},
        {"Ch_OznPSKzEt", "Označení PSK z etáží", nullptr, Model<OznaceniSkupinZEtazi>},
        {"Ch_tezbyCele", "Uprav těžby celých skupin", nullptr, Model<UpravTezbyCelychSkupin>},
        {"Ch_tezbyDrBile", "Oprav bílé kubíky těžeb", nullptr, Model<OpravBileKubikyTezeb>},
        {"Ch_Probir100", "U prob 100% dej probír = zásoba drev ", nullptr, Model<PrepoctiProbirkyZProcenta>},
        {"Ch_UbNulyvPsk", "Uber nuly v označení PSK", nullptr, Model<UberNulyVOznaceni>},
        {"Ch_VypZasob", "Vypočti znovu zásoby", nullptr, Model<PrepoctiZasobyDleTabulek>},
        {"Ch_zm9KUdle3q2002", "Změň 9 míst KU dle 2001 KU3q ", nullptr, Katastry2001},
        {"Ch_TskZTerTyp", "Doplň ter. skupinu.", nullptr, TerenniSkupiny},
        {"Ch_ORP", "Doplň pouze ORP", nullptr, JenORP},
        {"Ch_KUaORP", "Doplň 6-ti míst. KÚ a ORP", nullptr, Katastry6AORP},
        {"Ch_LTsModr", "Doplň LT včetně modrých  do BZL,JP", nullptr, ModelS<DoplnLTBezlesiAJine, true>},
        {"Ch_LTBezModr", "Doplň LT modré ponechat  do BZL,JP", nullptr, ModelS<DoplnLTBezlesiAJine, false>},
        {"Ch_LVSsModr", "Doplň LVS včetně modrých", nullptr, ModelS<DoplnLVS, true>},
        {"Ch_LVSBezModr", "Doplň LVS  modré ponechat", nullptr, ModelS<DoplnLVS, false>},
        {"Ch_SLTsModr", "Doplň SLT včetně modrých   do BZL,JP", nullptr, ModelS<DoplnSLTBezlesiAJine, true>},
        {"Ch_SLTBezModr", "Doplň SLT  modré ponechat  do BZL,JP", nullptr, ModelS<DoplnSLTBezlesiAJine, false>},
        {"Ch_DoplnPLTzLT", "Doplň PLT z LT", "Doplňuju DoplnPLTzLT oddělení ", Model<DoplnPLTzLT>},
        {"Ch_DanDleKat", "Daň do lesů ochran. a zvl. určení.", nullptr, Model<DoplnDANDleKategorie>},
        {"Ch_Vymldub", "Uprav zásoby výmladkového dubu.", "Doplňuju VymlDub  oddělení ", Model<UpravZasobyVymladkovehoDubu>},
        {"Ch_PorDleDilce", "Přejmenuj porosty dle dílců", "Doplňuju PorostyDleDilcu  oddělení ", Model<PorostyDleDilcu>},
        {"Ch_DilceKPor", "Přejmenuj dílce dle porostů", "Doplňuju PorostyDleDilcu  oddělení ", Model<DilceDlePorostu>},
    };
    return k;
}

std::set<QString>& ZapnuteUpravy()
{
    // Callers get the set itself and can change it directly. Ch_UlOdkor put in that way has no
    // effect, since JeZapnuta asks the storage layer for that name.
    static std::set<QString> zapnute;
    return zapnute;
}

bool JeZapnuta(const QString& jmeno)
{
    if (jmeno == QLatin1String(kUkladatOdkornena))
        return storage::UkladatBezKury();
    return ZapnuteUpravy().count(jmeno) > 0;
}

void Zapni(const QString& jmeno, bool zapnuta)
{
    // Returns before the set is touched, so the storage layer stays the one place holding this
    // switch. A name outside the table is stored below without complaint; Nezname is the check for
    // those.
    if (jmeno == QLatin1String(kUkladatOdkornena)) {
        storage::UkladatBezKury() = zapnuta;
        return;
    }
    if (zapnuta)
        ZapnuteUpravy().insert(jmeno);
    else
        ZapnuteUpravy().erase(jmeno);
}

QStringList Nezname(const QStringList& jmena)
{
    QStringList nezname;
    for (const QString& j : jmena) {
        // The comparison is exact, including case: CH_UprPocObn is known, Ch_UprPocObn is not.
        // Unknown names keep their input order, and one given twice is listed twice.
        const bool zname = j == QLatin1String(kUkladatOdkornena) ||
                           std::any_of(Upravy().begin(), Upravy().end(), [&](const TUprava& u) { return j == QLatin1String(u.Jmeno); });
        if (!zname)
            nezname << j;
    }
    return nezname;
}

// Defined here because the header only forward-declares TTabulka, and the unique_ptr elements need
// the complete type to delete it.
TBehUprav::TBehUprav(const QString& adresarCiselniku) : adresarCiselniku_(adresarCiselniku) {}
TBehUprav::~TBehUprav() = default;

forest::TTabulka* TBehUprav::Tabulka(const QString& jmeno)
{
    // A name found here may carry a null table from an earlier failed attempt; returning it avoids
    // another attempt and another message for each further compartment.
    for (auto& [j, t] : tabulky_)
        if (j == jmeno)
            return t.get();
    std::unique_ptr<forest::TTabulka> t;
    const QString soubor = platform::ResolveInDir(adresarCiselniku_, jmeno);
    if (QFileInfo::exists(soubor)) {
        try {
            t = std::make_unique<forest::TTabulka>(QFileInfo(soubor).absolutePath(), QFileInfo(soubor).fileName());
            t->Table().SetReadOnly(true);
            t->Table().Open();
        } catch (const std::exception&) {
            // Open may throw after the object exists; dropping it makes this case end like a
            // missing file, with the message below and nullptr.
            t.reset();
        }
    }
    if (!t) {
        if (jmeno == QLatin1String("2001ku3q852.DB"))
            Zpravy << QStringLiteral("Nelze otevřít tabulku 2001ku3q852.DB. Nebude změněno 9 míst KU dle 2001 KU3q.");
        else
            Zpravy << QStringLiteral("Nelze otevřít tabulku %1 v adresáři %2.").arg(jmeno, adresarCiselniku_);
    }
    // Failures are stored too, which limits the message to one per name and run. The returned
    // pointer survives growth of the vector, since the unique_ptr keeps the table at its own
    // address, and stays valid until the TBehUprav is destroyed.
    tabulky_.emplace_back(jmeno, std::move(t));
    return tabulky_.back().second.get();
}

void TBehUprav::Proved(TOddeleni& odd, const std::function<void(const QString&)>& prubeh,
                       const std::function<void(TOddeleni&)>& souhrn, bool poPlochach)
{
    const QString cislo = QString::number(odd.ODD);
    // After the GIS areas some corrections show other progress texts.
    static const std::map<QString, const char*> kTextyPoPlochach{
        {QStringLiteral("Ch_SmazKubProbNad40"), "Mažu kubíky probirky nad 40 let. Oddělení "},
        {QStringLiteral("Ch_DOPMzdModr"), "Doplňuju MZD "},
        {QStringLiteral("Ch_Vymldub"), nullptr}};
    // Expects a name that is in Upravy(), as the iterator is dereferenced directly; the callers
    // below pass literals from the table.
    const auto najdi = [](const char* jmeno) {
        return *std::find_if(Upravy().begin(), Upravy().end(),
                             [jmeno](const TUprava& b) { return QLatin1String(b.Jmeno) == QLatin1String(jmeno); });
    };
    const auto proved = [&](const TUprava& u) {
        const QString jmeno = QLatin1String(u.Jmeno);
        // The test sits inside the lambda, so the out-of-order calls below obey the switches as
        // well.
        if (!JeZapnuta(jmeno))
            return;
        const char* text = u.Prubeh;
        // A replacement of nullptr silences the progress while the correction still runs, as for
        // Ch_Vymldub. For compartment 7, Ch_SmazKubProbNad40 then reports "Mažu kubíky probirky
        // nad 40 let. Oddělení 7".
        if (const auto t = kTextyPoPlochach.find(jmeno); poPlochach && t != kTextyPoPlochach.end())
            text = t->second;
        if (text && prubeh)
            prubeh(QString::fromUtf8(text) + cislo);
        u.Proved(*this, odd);
    };
    for (const TUprava& u : Upravy()) {
        const QLatin1String jmeno(u.Jmeno);
        const bool mzd = jmeno == QLatin1String("Ch_DopMZD1");
        // In the table this row directly follows Ch_DopProb, so skipping it here and running it
        // from the Ch_DopProb row swaps the two. It gets its turn even with Ch_DopProb off, as
        // that row is visited either way.
        if (poPlochach && jmeno == QLatin1String("Ch_TVkromeInduktivnichATezeb"))
            continue; // runs before "Navrhni probírky všude"
        if (poPlochach && jmeno == QLatin1String("Ch_DopProb"))
            proved(najdi("Ch_TVkromeInduktivnichATezeb"));
        // The summary hangs on reaching this row, not on its switch; the opposite tests of
        // poPlochach here and below make it one call per compartment.
        if (mzd && poPlochach && souhrn)
            souhrn(odd);
        proved(u);
        if (mzd && !poPlochach && souhrn)
            souhrn(odd);
        // Depends on the switch of Ch_barDleMZjZas alone, whether or not Ch_DanDleKat is on. The
        // rows after this one, from Ch_Vymldub on, run after the repeat.
        if (jmeno == QLatin1String("Ch_DanDleKat") && !poPlochach)
            proved(najdi("Ch_barDleMZjZas")); // the colours by the stock entry mode once more
    }
}

QString SouhrnZasobOddeleni(TOddeleni& odd)
{
    static const char* const kNazvy[] = {"nahoHa", "doluHa", "odkoHa", "prikHa", "sprHa",
                                         "nahoCEL", "doluCEL", "odkoCEL", "prikCEL", "sprCEL"};
    const forest::TStatistikaZasob s = forest::StatistikaKorovychZasob(odd);
    QString radek = QString::number(odd.ODD);
    // kNazvy[i] labels s[i], so TStatistikaZasob must keep the order of the names and have no more
    // than ten values. For compartment 7 and a first value of 12 the line starts "7  nahoHa=12".
    for (size_t i = 0; i < s.size(); ++i)
        radek += QStringLiteral("  %1=%2").arg(QLatin1String(kNazvy[i])).arg(s[i]);
    return radek;
}

} // namespace ostrapa
