/*
 * Reads print settings from the Hosp_Kniha section of an ini file into a new TObsahPhsIni and
 * describes its members as named properties. A default stands beside each key that is read, yes-no
 * texts go through PriznakZIni, and five keys about page sides are folded into the single number
 * levaPrava.
 */
#include "forest/model/obsahphsini.h"

#include "dialogs/utils/numberhelpers.h"
#include "forest/model/bookvalues.h"
#include "forest/model/propertytable.h"
#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"

namespace forest {

VARDO_DESCRIBE(TObsahPhsIni)
{
    TPropertyTable t(c);
    t.Integer("Strana1", &Self::Strana1);
    t.Integer("Strana_Pozadovana_k_tisku", &Self::Strana_Pozadovana_k_tisku);
    t.Integer("PenWidth3", &Self::PenWidth3);
    t.Boolean("TisknoutMajitele", &Self::TisknoutMajitele);
    t.Boolean("TisknoutNasobnost", &Self::TisknoutNasobnost);
    t.Boolean("mistoDilcePorost", &Self::mistoDilcePorost);
    t.Boolean("dilecIPorost", &Self::dilecIPorost);
    t.Boolean("tiskniEvidenciGMB", &Self::tiskniEvidenciGMB);
    t.Boolean("tiskniEvidenciObce", &Self::tiskniEvidenciObce);
    t.Integer("levaPrava", &Self::levaPrava);
    t.Boolean("tisknoutDruh_maj", &Self::tisknoutDruh_maj);
    t.Boolean("tisknoutOdb_hosp", &Self::tisknoutOdb_hosp);
    t.Boolean("tisknoutPlDrZal", &Self::tisknoutPlDrZal);
    t.Boolean("Zhustene", &Self::Zhustene);
    t.Boolean("mistoRelSchw", &Self::mistoRelSchw);
    t.Boolean("vymeru", &Self::vymeru);
    t.Boolean("nasobneZasahy", &Self::nasobneZasahy);
    t.Boolean("t0vimisich", &Self::t0vimisich);
    t.Boolean("AniDilecAniPorost", &Self::AniDilecAniPorost);
}

// Judges by the first character, upper case required: ANO and TRUE are true, while ano, 1 and an
// empty text are false.
bool PriznakZIni(const QString& text) { return text.startsWith(QLatin1Char('A')) || text.startsWith(QLatin1Char('T')); }

// The object is created with new and returned as a plain pointer; nothing here keeps or frees it.
TObsahPhsIni* NactiObsahPhsIni(const QString& soubor)
{
    const platform::IniFile ini(soubor);
    const QString sekce = QStringLiteral("Hosp_Kniha");
    auto text = [&](const char* klic, const char* vychozi) {
        return ini.ReadString(sekce, QString::fromLatin1(klic), QString::fromLatin1(vychozi));
    };
    auto priznak = [&](const char* klic, const char* vychozi) { return PriznakZIni(text(klic, vychozi)); };

    auto* obsah = new TObsahPhsIni();
    obsah->Strana1 = dialogs::DigitsToInt(text("Cislovat_od_strany", "0"));
    obsah->Strana_Pozadovana_k_tisku = dialogs::DigitsToInt(text("Tisknout_jen_stranu", "0"));
    obsah->PenWidth3 = dialogs::DigitsToInt(text("TloustkaSilneCary", "0"));
    obsah->TisknoutMajitele = priznak("Tisk_Majitele", "ANO");
    obsah->TisknoutNasobnost = priznak("Tisk_Nasobnost", "ANO");
    obsah->mistoDilcePorost = priznak("Misto_Dilce_Porost", "NE");
    obsah->dilecIPorost = priznak("I_Dilec_I_Porost", "ANO");
    // These two are not read from the file and start as false whatever it says.
    obsah->tiskniEvidenciGMB = false;
    obsah->tiskniEvidenciObce = false;

    // Lies outside the values 0 to 4 used below, so it can mark that no side has been chosen yet.
    constexpr qint32 kNevybrano = 99;
    // The default is ANO, so a file that wants another side must say NE here. With this key absent
    // and Oboustranne=ANO, levaPrava is first 0, the message appears, and the value then becomes
    // 3.
    obsah->levaPrava = priznak("Jednostr_jako_leve", "ANO") ? 0 : kNevybrano;
    const std::pair<const char*, qint32> strany[] = {
        {"Jen_leve_stranky", 1}, {"Jen_prave_stranky", 2}, {"Oboustranne", 3}, {"Jednostr_jako_prave", 4}};
    for (const auto& [klic, hodnota] : strany) {
        if (!priznak(klic, "NE"))
            continue;
        // A conflict is reported but does not stop the reading: the later key in strany wins.
        // Three keys at ANO bring the message twice.
        if (obsah->levaPrava != kNevybrano)
            platform::Ui().Inform(QStringLiteral("Z parametrů \"Jednostr_jako_leve\",\"Jen_leve_stranky\","
                                                 "\"Jen_prave_stranky\",\"Oboustranne\",\"Jednostr_jako_prave\"  "
                                                 "může mít ANO jen jeden."));
        obsah->levaPrava = hodnota;
    }
    // Has to follow the loop: a 4 set earlier would look like a choice and raise the message. With
    // all five keys at NE the result equals that of Jednostr_jako_prave.
    if (obsah->levaPrava == kNevybrano)
        obsah->levaPrava = 4;

    obsah->tisknoutDruh_maj = priznak("Tisk_Druh_maj", "ANO");
    obsah->tisknoutOdb_hosp = priznak("Tisk_OLH", "ANO");
    obsah->tisknoutPlDrZal = priznak("Tisk_Plocha_dreviny_k_zalesneni", "ANO");
    obsah->Zhustene = priznak("Zhusteny_Tisk", "ANO");
    obsah->mistoRelSchw = priznak("Rel_Bon_Dle_Schwappacha", "ANO");
    obsah->vymeru = priznak("Tisk_Vymera", "NE");
    obsah->nasobneZasahy = priznak("Tisk_Nasobnost_Zasahu", "ANO");
    // No key of its own: the multiple-intervention key once more.
    obsah->t0vimisich = priznak("Tisk_Nasobnost_Zasahu", "AN0");
    obsah->AniDilecAniPorost = priznak("Tisk_VEvidenciGMB_DilecPorost", "ANO");
    obsah->Jazyk = JazykZNazvu(text("Jazyk", "CESKY"));
    return obsah;
}

} // namespace forest
