/*
 * Keeps the fixed label texts as constants, each in the order Czech, German, English, and turns
 * them into strings ready for drawing. V picks the text of one language and leaves its vertical
 * bars in, as they mark line breaks. PrvniRadek and DruhyRadek then cut that text at the bars, so
 * they belong after V. The number of parts may differ between the languages of one label, so a
 * layout has to look at the chosen text and not at the label.
 */
#include "programs/brandul/book/labels.h"

namespace brandul::book {

// A language without a text yields an empty string; there is no fallback to the Czech one.
QString TTexty3::V(TJazyk jazyk) const
{
    // Czech is the default branch: a language value other than German or English also ends here.
    const char* text = jazyk == TJazyk::Nemecky ? nemecky : jazyk == TJazyk::Anglicky ? anglicky : cesky;
    return QString::fromUtf8(text);
}

// Without a bar the whole text is the first line, so "Porost:" comes back unchanged. Spaces around
// a bar are kept.
QString PrvniRadek(const QString& label) { return label.section(QLatin1Char('|'), 0, 0); }
// Empty when the text has no bar. For "Subcom-|partment" it gives "partment"; the hyphen stays
// with the first line, so joining both parts does not restore the plain word.
QString DruhyRadek(const QString& label) { return label.section(QLatin1Char('|'), 1, 1); }

const TTexty3 kOddeleni{"Oddělení:", "Abteilung:", "Compartment:"};
const TTexty3 kDilec{"Dílec:", "Unterab-|teilung", "Subcom-|partment"};
const TTexty3 kPorost{"Porost:", "Bestand:", "Stand:"};
const TTexty3 kPlocha{"Plocha:", "Fläche:", "area:"};
const TTexty3 kMajitel{"Majitel:", "Inhaber:", "Property No:"};
const TTexty3 kKategorie{"Kategorie/překryv:", "Kategorie|/Überdeckung", "Category"};
const TTexty3 kLesOblast{"LO:", "NWG:", "NFR:"};
const TTexty3 kZvlStatut{"Zvl.St.:", "Besondere|Statut", "Special|status"};
const TTexty3 kLhc{"LHC:", "WWG:", "FMPA:"};
const TTexty3 kPasmo{"Pásmo ohrož:", "Bedrohungs-|gebiet", "Air pollution|damage zone"};
const TTexty3 kPlatnost{"Platnost:", "Gültigkeit:", "Validity:"};
const TTexty3 kLesniSprava{"LS(LZ):", "Forstver-|waltung", "Organiz.|level 1 "};
const TTexty3 kStrana{"Strana:", "Seite:", "Page No:"};
// Shares its German and English texts with kPolesi; only the Czech wording tells the two apart.
const TTexty3 kRevir{"Revír:", "Revier:", "Org.level 2:"};
const TTexty3 kPopisPorostu{"Popis porostu:", "", "Stand description"};
const TTexty3 kDilecPul{"Díl.:", "Unter-|abteil.", "Subcom-|partment"};
const TTexty3 kPorostPul{"Por. :", "Be-|stand", "Stand"};
const TTexty3 kOlh{"OLH:", "Forst-|wirt", "Forest|manager"};
const TTexty3 kPolesi{"Polesí:", "Revier:", "Org.level 2:"};
const TTexty3 kPlochaOddeleni{"Plocha:", "Fläche:", "Area:"};
const TTexty3 kVymeraPorostu{"Výměra|porostu", "fläche|Bestandes-", "stand area|Stand"};
const TTexty3 kVymeraDilce{"Výměra|dílce", "fläche|Unterabt.", "stand area|Subcomp."};
// In German the first line is "Fläche" and the second "Bestandes-", so the order of the parts is
// not the same as in a compound word.
const TTexty3 kPlochaPorostu{"Plocha|porostu", "Fläche|Bestandes-", "area|Stand"};
const TTexty3 kPlochaDilce{"Plocha|dílce", "Fläche|Unterabt.", "area|Subcomp."};
// The words behind whose width the colon of the measure and of the area stands.
const TTexty3 kMiraVymery{"porostu", "Bestandes-", "Cadastral"};
// Equals the second line of kPlochaPorostu in all three languages. Change both together, or the
// colon is placed by the width of another word.
const TTexty3 kMiraPlochy{"porostu", "Bestandes-", "Stand"};
// Only Czech has a text here; V returns an empty string for the other two.
const TTexty3 kUsek{"Úsek:", "", ""};
const TTexty3 kPopisDilce{"Popis dílce:", "", "Subcompartment description"};
// Repeats the Czech text in each language, so unlike kUsek this label never comes out empty.
const TTexty3 kOchranaPrirody{"Ochrana přírody:", "Ochrana přírody:", "Ochrana přírody:"};

const TTexty3 kHlHs{"Hosp.|soubor", "Betriebs-|form", "Manage-|ment set"};
const TTexty3 kHlVek{"Věk", "Alter", "Age"};
const TTexty3 kHlZakm{"Zakmenění", "Bestockung", "Density"};
const TTexty3 kHlDrevina{"Dřevina", "Baumart", "Species"};
const TTexty3 kHlZast{"Zastou-|pení", "Anteil|%", "Composi-|tion in %"};
const TTexty3 kHlTloustka{"Výč.|tloušťka", "Durch-|messer", "Breast h.|diameter"};
const TTexty3 kHlVyska{"Výška", "Baum-|höhe", "Height"};
const TTexty3 kHlBonA{"Bonita|abs.", "Bonität|absolute", "Yield class|absolute"};
// The second line is no translation: Czech names "v.3/2008Sb", German and English name
// "Schwappach".
const TTexty3 kHlBonR{"Bonita.rel.|v.3/2008Sb", "Bonität|Schwappach", "Yield class|Schwappach"};
const TTexty3 kHlFenotyp{"Fenot.|třída", "Genet.|klasifikation", "Genetics"};
// Three parts in each language. PrvniRadek and DruhyRadek reach only the first two, so "ULT" has
// to be taken from the full text.
const TTexty3 kHlHmotnatost{"Obj.stř.|kmene|ULT", "Mittels-|baum-|umfang", "Mean|tree|volume"};

// From here to kSkZalesneni only German texts contain a bar, so a second line never shows up in
// Czech or English.
const TTexty3 kSkPoskozeni{"Poškození", "Beschä-|digung", "Damage"};
const TTexty3 kSkZasoba{"Zásoba v m3 b.k.", "Vorrat in m3 o.R.", "Stock in m3 i.b."};
const TTexty3 kSkTezbaVych{"Těžba výchovná", "Vornutzung", "Thinning"};
const TTexty3 kSkTezbaObn{"Těžba obnovní", "Erneuerungs-|nutzung", "Cutting"};
const TTexty3 kSkProrezavky{"Prořezávky", "Durchrei-|serungen", "Cleaning"};
const TTexty3 kSkZalesneni{"Zalesnění", "Aufforstung", "Reforestation"};

const TTexty3 kPodDruh{"Druh", "Art", "Code"};
const TTexty3 kPodNaHa{"Na 1|ha", "pro 1|Ha", "Per |1Ha"};
const TTexty3 kPodSouse{"Souše", "Dürrholz|pro 1 Ha", "Dead|trees"};
const TTexty3 kPodCelkem{"Celkem", "Ins-|gesamt", "total"};
const TTexty3 kPodNalehavost{"Nalé-|havost", "Dring-|lichk.", "Ur-|gency"};
const TTexty3 kPodPlocha{"Plocha|ha", "Fläche|Ha", "Area |(ha)"};
const TTexty3 kPodObjem{"Objem|m3", "Umfang|m3", "Volume|m3 i.b."};
const TTexty3 kPodDrevina{"Dře-|vina", "Baumart", "Tree |species"};
const TTexty3 kPodZast{"Zast|v %", "Anteil|in %", "Compo-|sition"};

// The English second line is " a stand" with its leading space, which counts when the text is
// measured or centred.
const TTexty3 kPorSkupina{"Por.skupina:", "Bestan-|desgruppe", "Part of| a stand"};
const TTexty3 kPlochaSkupiny{"Plocha por.skup.:", "Bestandes-|gruppefläche", "Part| area"};
const TTexty3 kLesTyp{"Les.typ:", "Standorttyp:", "Forest type:"};
// In English the first line, "Cadastral", is the same as that of kNazevKu; the second line carries
// both the difference and the colon.
const TTexty3 kKodKu{"Kód KÚ:", "KG Code:", "Cadastral|area code:"};
const TTexty3 kNazevKu{"Název KÚ:", "KG Name:", "Cadastral|area name:"};
const TTexty3 kOrp{"  ORP  : ", "Forstamt:", "Competent state|forest authority"};
const TTexty3 kTerTyp{"Ter.typ:", "", "Terrain|type:"};
const TTexty3 kTerSkupina{"Ter.sk.:", "", "Group of|terrain types:"};
const TTexty3 kPopisSkupiny{"Popis por.skup:", "", "Stand part description"};
const TTexty3 kParcPlochaEtaze{"Parc.plocha etáže:", "parzialle Bestandes-|schichtfläche", "partial storey|area:"};
const TTexty3 kSkutPlochaEtaze{"Skut.plocha etáže:", "wirkliche Bestandes-|schichtfläche", "real storey|area:"};
const TTexty3 kKodMajetku{"Kód majetku:", "Eigentumscode:", "Property code:"};
const TTexty3 kObmytiObnDoba{"Obmýtí / Obn.doba:", "", "Rotation/regeneration|period:"};
const TTexty3 kEtaz{"Etáž:", "Bestandesschicht:", "Storey:"};
const TTexty3 kModelTezba{"Model.těž.procento:", "Modellenutzungs%:", "Model cutting %:"};
const TTexty3 kMelDreviny{"Podíl mel. a zpevň. dřevin:", "MFB-Anteil:", "% soil improv.spec.:"};
// Here and in kSkupinaCelkem only the German text breaks into two lines.
const TTexty3 kEtazCelkem{"Etáž celkem:", "Bestandesschicht|insgesamt", "Storey total:"};
const TTexty3 kSkupinaCelkem{"Por.sk.celkem:", "Bestandesgruppe|insgesamt", "Part of a stand total:"};

} // namespace brandul::book
