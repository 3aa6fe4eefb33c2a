/*
 * Publishes the fields of a query column and of the query that holds them, and registers both
 * classes together with the row's services. The kind number is published only through its name, so
 * the name table decides what a written name turns into.
 */
#include "forest/row/kolonkadotazu.h"

#include "forest/base/registrace.h"
#include "forest/model/operations.h"
#include "forest/row/evidencejednotky.h"
#include "forest/row/lhcprezcele.h"
#include "framework/kernel/classbuilder.h"
#include "framework/kernel/classes.h"

#include <array>

namespace forest {

namespace {
// The type kinds of the run-time type information, by number.
const std::array<const char*, 18> kNazvyDruhu = {"Unknown", "Integer", "Char",    "Enumeration", "Float",  "String",
                                                 "Set",     "Class",   "Method",  "WChar",       "LString", "WString",
                                                 "Variant", "Array",   "Record",  "Interface",   "Int64",  "DynArray"};
} // namespace

VARDO_DESCRIBE(TKolonkaDotazu)
{
    c.String("Kolonka", &Self::Kolonka);
    c.String("Objekt", &Self::Objekt);
    c.String("Podminka", &Self::Podminka);
    // Read straight from the field but written through the setter, so a write through this
    // property ends as "ANO" or "NE".
    c.String("Exportovat", &Self::Exportovat, &Self::SetExportovat);
    c.String("TypeKind_nazev", &Self::GetTypeKind_nazev, &Self::SetTypeKind_nazev);
    c.Integer("DelkaFtString", &Self::DelkaFtString);
}

void TKolonkaDotazu::SetExportovat(const QString& text)
{
    // For example " ano" gives "ANO", while "yes" and an empty text give "NE".
    Exportovat = text.trimmed().toUpper().startsWith(QLatin1Char('A')) ? QStringLiteral("ANO") : QStringLiteral("NE");
}

QString TKolonkaDotazu::GetTypeKind_nazev() const
{
    // TypeKind is a public signed field, so both bounds are tested before the cast to size_t; -1
    // or 18 gives an empty text.
    return TypeKind >= 0 && TypeKind < qint32(kNazvyDruhu.size()) ? QString::fromLatin1(kNazvyDruhu[size_t(TypeKind)])
                                                                   : QString();
}

void TKolonkaDotazu::SetTypeKind_nazev(const QString& nazev)
{
    // The position in the table is the number: "Integer" stores 1, while "integer" matches nothing
    // and keeps the old number. Reordering the table would change what the names mean.
    for (size_t i = 0; i < kNazvyDruhu.size(); ++i)
        if (nazev == QLatin1String(kNazvyDruhu[i])) { // compared exactly
            TypeKind = qint32(i);
            return;
        }
}

VARDO_DESCRIBE(TKolonkaDotazuMN)
{
    c.String("Nazev", &Self::Nazev).NotStored();
    c.String("OdkudPochazi", &Self::OdkudPochazi).NotStored();
}

TKolonkaDotazuMN::TKolonkaDotazuMN()
{
    SetTridaPrvku(&TKolonkaDotazu::StaticClass());
    SetPredponaName(QStringLiteral("KOL_DOT"));
}

void RegisterForestRowClasses()
{
    // The initializer of a local static runs on the first call only, so repeated calls register
    // nothing twice.
    static const bool registered = [] {
        RegisterForestBaseClasses();
        framework::RegisterElementClass(TKolonkaDotazu::StaticClass());
        framework::RegisterElementClass(TKolonkaDotazuMN::StaticClass());
        // The bulk assignment walk, for tools and scripts.
        RegistrujOperaci<TLHCPrezCele>(QStringLiteral("NastavVlastnostDlePodminky"),
                                       [](TLHCPrezCele& radek, const QStringList& argumenty) {
                                           // The arguments are condition, property and value, in
                                           // that order; with another count the operation does
                                           // nothing.
                                           if (argumenty.size() == 3)
                                               radek.NastavVlastnostDlePodminky(argumenty[0], argumenty[1],
                                                                                argumenty[2]);
                                       });
        InstalujTovarnuRadku();
        InstalujRadkyEvidenceEtazi();
        return true;
    }();
    (void)registered;
}

} // namespace forest
