#pragma once
// Stand designations as the owner and forest-manager forms take them
// ("12Ab": compartment 12, subcompartment A, stand b; "12A1a": stand group
// 1a of subcompartment 12A) and the comma- and blank-separated lists of
// the code-list records.
#include <QString>

namespace forest {

struct TOznaceniPorostu {
    bool MaOddeleni = false; // the designation starts with digits
    qint32 ODD = 0;
    QString DIL;
    QString POR;
    QString PSK;
};

// Read from the left: the leading digits are the compartment, the next
// character the subcompartment; a following non-digit is the stand and the
// rest the stand group text, a following digit starts the stand group text.
TOznaceniPorostu RozlozOznaceniPorostu(const QString& oznaceni);

// Splits and checks the designation: the first failing check gives its
// message (empty when the designation is valid). A stand group is
// normalised part by part (AlignPSK) in `casti`.
QString KontrolaOznaceniPorostu(const QString& oznaceni, TOznaceniPorostu& casti);

// Whether one of the items of the comma-separated list (all blanks removed)
// is the item.
bool JeVSeznamuSCarkami(const QString& seznam, const QString& polozka);

// Whether an item of the old blank-separated list is missing from the new one.
bool ChybiPorostZeSeznamu(const QString& stary, const QString& novy);

} // namespace forest
