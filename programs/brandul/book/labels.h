#pragma once
// The labels and headings of the management-book pages in the three
// languages. A "|" splits a two-line label.
#include "programs/brandul/book/columns.h"

#include <QString>

namespace brandul::book {

struct TTexty3 {
    const char* cesky;
    const char* nemecky;
    const char* anglicky;
    QString V(TJazyk jazyk) const;
};

// Stand header.
extern const TTexty3 kOddeleni, kDilec, kPorost, kPlocha, kMajitel, kKategorie, kLesOblast, kZvlStatut, kLhc,
    kPasmo, kPlatnost, kLesniSprava, kStrana, kRevir, kPopisPorostu, kDilecPul, kPorostPul, kOlh, kPolesi;
// The area box: the compartment's area on row 1, and with the measure
// printed the two-word labels of the measure and of the area ("|" between
// the words), the second word of the stand or of the subcompartment.
extern const TTexty3 kPlochaOddeleni, kVymeraPorostu, kVymeraDilce, kPlochaPorostu, kPlochaDilce, kMiraVymery,
    kMiraPlochy;
extern const TTexty3 kUsek, kPopisDilce, kOchranaPrirody;
// Group and storey lines: the office, the terrain fields, the group
// description, the storey areas, the property code, rotation and period.
extern const TTexty3 kOrp, kTerTyp, kTerSkupina, kPopisSkupiny, kParcPlochaEtaze, kSkutPlochaEtaze, kKodMajetku,
    kObmytiObnDoba;
// Table heading: rotated heads and group titles.
extern const TTexty3 kHlHs, kHlVek, kHlZakm, kHlDrevina, kHlZast, kHlTloustka, kHlVyska, kHlBonA, kHlBonR, kHlFenotyp,
    kHlHmotnatost;
extern const TTexty3 kSkPoskozeni, kSkZasoba, kSkTezbaVych, kSkTezbaObn, kSkProrezavky, kSkZalesneni;
extern const TTexty3 kPodDruh, kPodNaHa, kPodSouse, kPodCelkem, kPodNalehavost, kPodPlocha, kPodObjem, kPodDrevina,
    kPodZast;
// Group and storey blocks.
extern const TTexty3 kPorSkupina, kPlochaSkupiny, kLesTyp, kKodKu, kNazevKu, kEtaz, kModelTezba, kMelDreviny,
    kEtazCelkem, kSkupinaCelkem;

// The first and second line of a label ("" when it has one line).
QString PrvniRadek(const QString& label);
QString DruhyRadek(const QString& label);

} // namespace brandul::book
