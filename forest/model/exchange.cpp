// The companions of the national XML exchange format.
#include "forest/model/exchange.h"

#include "dialogs/utils/designations.h"
#include "dialogs/utils/numberhelpers.h"
#include "dialogs/utils/texthelpers.h"
#include "forest/codelists/ciselnik.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/pristup.h"
#include "forest/codelists/tabulka.h"
#include "forest/codelists/zaznamy.h"
#include "forest/model/lookups.h"
#include "forest/model/propertytable.h"
#include "forest/model/sets.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "framework/kernel/strutils.h"
#include "platform/fs/paths.h"
#include "platform/text/numbers.h"
#include "platform/text/rounding.h"
#include "platform/ui/interaction.h"

namespace forest {

// Two decimals after a point; rounding is left to FormatFixed. Fields that need half-even rounding
// use ZaokrouhleneXml instead.
QString CisloXml(double hodnota) { return platform::FormatFixed(hodnota, 2, QLatin1Char('.')); }
// Rounds half to even on whole hundredths before formatting, so FormatFixed has no further digit
// to decide on: 0.125 becomes 12.5, then 12, and is written 0.12, while 0.375 becomes 37.5, then
// 38, and is written 0.38.
QString ZaokrouhleneXml(double hodnota) { return CisloXml(double(platform::RoundHalfEven(hodnota * 100)) / 100); }

namespace {

// In these fields zero stands for "no value", so it is written as an empty text and not as "0".
QString CeleNeboPrazdne(qint32 hodnota) { return hodnota == 0 ? QString() : QString::number(hodnota); }
double DesetinneZTextu(const QString& text) { return framework::StrToFloatDotOrComma(text); }

// A decimal field of a class in both forms: read by `cti`, written by `zapis`.
template <class T>
void Desetinne(const char* jmeno, double T::*pole, QString (*cti)(double), double (*zapis)(const QString&))
{
    // Both lambdas capture by value because they run long after this call has returned; references
    // to the parameters would dangle.
    InstallReader<T>(jmeno, [pole, cti](T& e) { return cti(e.*pole); });
    InstallWriter<T, QString>(jmeno, [pole, zapis](T& e, const QString& text) { e.*pole = zapis(text); });
}

double BezMezer(const QString& text) { return DesetinneZTextu(dialogs::DeleteSpaces(text)); }
double SMezerami(const QString& text) { return dialogs::SpacedTextToFloat(text); }

// --- The unit code of the state forest enterprise -------------------------

const QString kHlaseniLhcGmb = QStringLiteral(
    "V tabulce \"\\ciselnik\\LHC_GMB.DB\" není uveden LHC_KOD A LHC_KOD_GMB exportovaného LHC. V XML bude uveden "
    "LHC_KOD pro státní správu.");

// The mapped code from the table of the program's code-list directory;
// std::nullopt when the table, the row or a whole number is missing.
std::optional<qint32> KodZMapovani(const QString& soubor, const char* klic, qint32 kod, const char* vysledek)
{
    // The directory from the model settings has priority; the platform's program directory serves
    // only when the setting is empty.
    const QString program =
        NastaveniModelu().AdresarProgramu.isEmpty() ? platform::ProgramDir() : NastaveniModelu().AdresarProgramu;
    const QString adresar = platform::ResolveInDir(program, QStringLiteral("ciselnik"));
    if (!platform::ExistsInDir(adresar, soubor))
        return std::nullopt;
    TTabulka tabulka(adresar, soubor);
    // A table that fails to open counts as a missing one, so the caller falls back to the stored
    // code and the exception does not break off the export.
    try {
        tabulka->Open();
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const QString text = tciselnik::HodnotaZCiselniku(&tabulka, QString::fromLatin1(klic), QString::number(kod), false,
                                                      QString::fromLatin1(vysledek));
    // The number is taken only when the whole text converts once its spaces are gone: "12 345"
    // gives 12345, while an empty text or "12a" leaves ok false and yields std::nullopt.
    bool ok = false;
    const qint32 cislo = dialogs::DeleteSpaces(text).toInt(&ok);
    return ok ? std::optional<qint32>(cislo) : std::nullopt;
}

// Picks the table by the direction of the export. For the enterprise, codes above 99999 are
// mapped; otherwise codes below 100000 are. So 100000 is looked up with ExportProGMB set and
// returned as it stands without it, and 99999 the other way round. Nothing is cached: each read of
// a code that needs mapping opens the table again and may repeat the message.
qint32 LhcKodXml(TLHC& lhc)
{
    const qint32 kod = lhc.LHC_KOD;
    std::optional<qint32> mapovany;
    if (lhc.ExportProGMB && kod > 99999)
        mapovany = KodZMapovani(QStringLiteral("LHC_GMB.DB"), "LHC_KOD", kod, "LHC_KOD_GMB");
    else if (!lhc.ExportProGMB && kod < 100000)
        mapovany = KodZMapovani(QStringLiteral("LHC_SSL_GMB.DB"), "LHC_KOD_GMB", kod, "LHC_KOD");
    else
        return kod;
    if (mapovany)
        return *mapovany;
    // A failed mapping does not stop the export: the user is told and the stored code is returned.
    platform::Ui().Inform(kHlaseniLhcGmb);
    return kod;
}

// --- Members offered to the container's sets ------------------------------

// A new member of the set under that key; nullptr when the key was there.
framework::TElement* NovyClen(TLesniMnozina* mnozina, const QString& klic)
{
    if (!mnozina)
        return nullptr;
    // The order matters: AktualniPrvek reports the outcome of the SetNovyPrvek call just made.
    mnozina->SetNovyPrvek(klic);
    return mnozina->AktualniPrvek();
}

// The stand gets the text in any case; the code list is only completed. The single dynamic_cast
// check covers a missing container, a key already listed and a member of another class, so an
// existing entry is never overwritten here. CIS_LIC takes the OLH_LIC the stand has at this
// moment; a later change of it is not carried over by this function.
void ZapisOlh(TPorost& p, const QString& text)
{
    p.OLH_98n = text;
    TCiselVardo* kontejner = CiselVardoPrvku(&p);
    if (auto* olh = dynamic_cast<TOLH*>(NovyClen(kontejner ? kontejner->GetOLHMN() : nullptr, text))) {
        olh->KOD = text;
        olh->CIS_LIC = Text(p, "OLH_LIC");
        // The stand supplies no name here, so the licence text fills that field too.
        olh->JMENO = olh->CIS_LIC;
    }
}

void ZapisKatastr(TLesniPlosnyPrvek& p, const QString& text)
{
    TCiselVardo* kontejner = CiselVardoPrvku(&p);
    if (auto* ku = dynamic_cast<TKodPopis*>(NovyClen(kontejner ? kontejner->katastryMN() : nullptr, text)))
        ku->Kod = text;
    // Set through the property and not through StoredKU_KOD, as the reader also goes through
    // KU_KOD. The list entry keeps the text as received, the element only the number made from its
    // digits.
    p.SetPropertyAsInteger(QStringLiteral("KU_KOD"), dialogs::DigitsToInt(text));
}

} // namespace

void InstallExchange()
{
    // Afforestation rows: the exchange names the species DR_ZAL.
    InstallReader<TZalesneni>("DR_ZAL_XML", [](TZalesneni& z) { return z.GetZAL_DR(); });
    InstallWriter<TZalesneni, QString>("DR_ZAL_XML", [](TZalesneni& z, const QString& kod) { z.SetZAL_DR(kod); });
    // Damage rows.
    InstallReader<TPoskozeni>("POSKOZ_D_xml", [](TPoskozeni& e) { return CeleNeboPrazdne(e.POSKOZ_D); });
    InstallWriter<TPoskozeni, QString>("POSKOZ_D_xml", [](TPoskozeni& e, const QString& text) {
        e.SetPropertyAsInteger(QStringLiteral("POSKOZ_D"), dialogs::DigitsToInt(text));
    });
    InstallReader<TPoskozeni>("POSKOZ_R_xml", [](TPoskozeni& e) -> QString {
        if (e.POSKOZ_R == 0)
            return {};
        // Written in tens, with 1 as the least value so that slight damage does not vanish: 4
        // gives 0.4, rounds to 0 and is written 1; 25 gives 2.5 and, half to even, 2; 35 gives 4.
        return QString::number(std::max<qint64>(1, platform::RoundHalfEven(e.POSKOZ_R / 10.0)));
    });
    InstallWriter<TPoskozeni, QString>("POSKOZ_R_xml", [](TPoskozeni& e, const QString& text) {
        // The inverse in whole tens only: a 25 exported as 2 comes back as 20.
        e.POSKOZ_R = dialogs::DigitsToInt(text) * 10;
    });

    // Stands, groups and areal rows.
    InstallReader<TPorost>("OLH_XML", [](TPorost& p) { return Text(p, "OLH_98"); });
    InstallWriter<TPorost, QString>("OLH_XML", ZapisOlh);
    // Two names for one value, sharing reader and writer so that they cannot drift apart.
    for (const char* jmeno : {"KU_KOD_xml", "KATUZE_KOD"}) {
        InstallReader<TLesniPlosnyPrvek>(jmeno, [](TLesniPlosnyPrvek& p) { return CeleNeboPrazdne(Cislo(p, "KU_KOD")); });
        InstallWriter<TLesniPlosnyPrvek, QString>(jmeno, ZapisKatastr);
    }
    InstallReader<TPorostniSkupina>("PSK_XML", [](TPorostniSkupina& s) { return dialogs::DeleteSpaces(s.PSK); });
    InstallWriter<TPorostniSkupina, QString>("PSK_XML", [](TPorostniSkupina& s, const QString& psk) { s.SetPSK(psk); });

    // Storeys.
    Desetinne<TEtaz>("ETAZ_PP_XML", &TEtaz::ETAZ_PP, CisloXml, BezMezer);
    Desetinne<TEtaz>("ETAZ_PS_XML", &TEtaz::ETAZ_PS, CisloXml, BezMezer);
    Desetinne<TEtaz>("TV_P_XML", &TEtaz::TV_P, ZaokrouhleneXml, DesetinneZTextu);
    Desetinne<TEtaz>("TO_P_XML", &TEtaz::TO_P, ZaokrouhleneXml, DesetinneZTextu);
    Desetinne<TEtaz>("PRO_P_XML", &TEtaz::PRO_P, ZaokrouhleneXml, DesetinneZTextu);
    Desetinne<TEtaz>("TVYB_P_XML", &TEtaz::TVYB_P, CisloXml, SMezerami);
    InstallReader<TEtaz>("ETAZ_XML", [](TEtaz& e) { return dialogs::DeleteSpaces(e.ETAZ); });
    InstallWriter<TEtaz, QString>("ETAZ_XML", [](TEtaz& e, const QString& text) {
        // AlignCodeRight3 changes its argument in place, hence the copy; the reader strips the
        // blanks again.
        QString etaz = text;
        dialogs::AlignCodeRight3(etaz);
        e.SetETAZ(etaz);
    });
    // A storey without species, age and stocking is taken as fully stocked.
    InstallReader<TEtaz>("ZAKM_XML", [](TEtaz& e) {
        // All three must be missing: a storey with ZAKM 0 but VEK 40 is still written as 0. The 10
        // is only returned, not stored in the storey.
        return e.ZAKM == 0 && e.VEK == 0 && e.GetDrevinaMN()->Count() == 0 ? 10 : e.ZAKM;
    });
    InstallFieldWriter<TEtaz>("ZAKM_XML", &TEtaz::ZAKM);

    // Species rows.
    Desetinne<TDrevina>("PLOCHA_DREVINY_XML", &TDrevina::PLOCHA_DREVINY, ZaokrouhleneXml, SMezerami);
    // Has no writer, unlike the other names installed here: the value is exported but not taken
    // back under this name.
    InstallReader<TDrevina>("HMOT_XML", [](TDrevina& d) { return CisloXml(Realne(d, "HMOT")); });
    InstallReader<TDrevina>("BON_A_XML", [](TDrevina& d) { return CeleNeboPrazdne(d.BON_A); });
    InstallWriter<TDrevina, QString>("BON_A_XML", [](TDrevina& d, const QString& text) {
        d.SetPropertyAsInteger(QStringLiteral("BON_A"), dialogs::DigitsToInt(text));
    });
    InstallReader<TDrevina>("BON_R_XML", [](TDrevina& d) {
        const QString bonita = Text(d, "BON_R");
        // The property is read as text, so a missing value has to be recognised as "0" and not as
        // a number.
        return bonita == QLatin1String("0") ? QString() : bonita;
    });
    InstallWriter<TDrevina, QString>("BON_R_XML", [](TDrevina& d, const QString& text) {
        d.StoredBON_R = dialogs::DigitsToInt(text);
    });

    // The unit.
    Desetinne<TLHC>("MVYCH_DO40_XML", &TLHC::MVYCH_DO40, CisloXml, SMezerami);
    Desetinne<TLHC>("VYCH_DO40_XML", &TLHC::VYCH_DO40, CisloXml, SMezerami);
    InstallReader<TLHC>("ETAT_TO_XML", [](TLHC& l) {
        // Together with ETAT_TV_XML this moves LHC_IND_TV from one figure to the other and takes
        // LHC_IND off the total. With ETAT_TO 1000, ETAT_TV 200, LHC_IND_TV 30 and LHC_IND 50 the
        // export gives 980 and 170, a sum of 1150 in place of 1200. The setting is checked at
        // every read.
        return NastaveniModelu().ExportDoXML ? l.ETAT_TO + l.LHC_IND_TV - l.LHC_IND : l.ETAT_TO;
    });
    InstallReader<TLHC>("ETAT_TV_XML", [](TLHC& l) {
        return NastaveniModelu().ExportDoXML ? l.ETAT_TV - l.LHC_IND_TV : l.ETAT_TV;
    });
    InstallReader<TLHC>("LHC_KOD_XML", LhcKodXml);
    // An imported unit keeps the codes as written: the mapping is the export's.
    InstallFieldWriter<TLHC>("ETAT_TO_XML", &TLHC::ETAT_TO);
    // The export's shift is not undone: the 170 of the example above would be stored as 170.
    InstallFieldWriter<TLHC>("ETAT_TV_XML", &TLHC::ETAT_TV);
    InstallFieldWriter<TLHC>("LHC_KOD_XML", &TLHC::LHC_KOD);
    // Passed through as text both ways, with no check that it is a date.
    InstallReader<TLHC>("KU_DATUM", [](TLHC& l) { return l.StoredKU_DATUM; });
    InstallWriter<TLHC, QString>("KU_DATUM", [](TLHC& l, const QString& text) { l.StoredKU_DATUM = text; });
    InstallReader<TLHC>("LHO", [](TLHC& l) { return l.StoredLHO; });
    InstallWriter<TLHC, QString>("LHO", [](TLHC& l, const QString& text) {
        // Only a lone letter A, in either case and with spaces ignored, counts as "A"; everything
        // else, the empty text and "Ano" included, becomes "N", so the field holds one of two
        // values after a write.
        l.StoredLHO = dialogs::DeleteSpaces(text).toUpper() == QLatin1String("A") ? QStringLiteral("A") : QStringLiteral("N");
    });
}

} // namespace forest
