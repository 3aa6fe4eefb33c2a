#pragma once
// Query column descriptions: one column of a user-defined query or export
// over the presentation row (which row property, from which object, under
// which condition, exported or not, its type kind and text length), and the
// query definition that holds them. Both are stored in model files.
#include "forest/base/lesnimnozina.h"

namespace forest {

class TKolonkaDotazu : public TObecnyLesniPrvek {
    VARDO_CLASS(TKolonkaDotazu, TObecnyLesniPrvek)
public:
    QString Kolonka;
    QString Objekt;
    QString Podminka;
    QString Exportovat = QStringLiteral("NE");
    qint32 TypeKind = 0; // the type kind number, written as TypeKind_nazev
    qint32 DelkaFtString = 0;

    // "ANO" when the trimmed, upper-cased text starts with "A", else "NE".
    void SetExportovat(const QString& text);
    // The name of the stored kind number (empty outside 0-17); a write
    // stores the number of the exactly matching name, an unknown name
    // changes nothing.
    QString GetTypeKind_nazev() const;
    void SetTypeKind_nazev(const QString& nazev);
};

class TKolonkaDotazuMN : public TLesniMnozina {
    VARDO_CLASS(TKolonkaDotazuMN, TLesniMnozina)
public:
    TKolonkaDotazuMN();
    QString Nazev;
    QString OdkudPochazi;
};

// Registers the two query-column classes and the row's walk as an
// operation by name, and installs the rows on which the management-set
// rules evaluate their conditions (once).
void RegisterForestRowClasses();
// Installs those rows (InstalujTovarnuRadku, tovarnaradku.cpp).
void InstalujTovarnuRadku();

} // namespace forest
