/*
 * Registers text names on the entity classes: writers for their designations, an "Ozn" reader for
 * groups and land rows, and one operation on areal elements. The writers only pass the value to
 * the entity's own setter, which does the storing and renaming.
 */
#include "forest/model/identita.h"

#include "forest/base/vlastnosti.h"
#include "forest/model/cellsets.h"
#include "forest/model/landrows.h"
#include "forest/model/operations.h"
#include "forest/model/propertytable.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/ui/interaction.h"

namespace forest {

void InstallIdentita()
{
    // Each setter stores the value (normalised as its class keeps it) and
    // renames the element after it.
    InstallWriter<TOddeleni, qint32>("ODD", [](TOddeleni& o, qint32 cislo) { o.SetODD(cislo); });
    InstallWriter<TDilec, QString>("DIL", [](TDilec& d, const QString& dil) { d.SetDIL(dil); });
    InstallWriter<TPorost, QString>("POR", [](TPorost& p, const QString& por) { p.SetPOR(por); });
    InstallWriter<TPorostniSkupina, QString>("PSK", [](TPorostniSkupina& s, const QString& psk) { s.SetPSK(psk); });
    InstallWriter<TEtaz, QString>("ETAZ", [](TEtaz& e, const QString& etaz) { e.SetETAZ(etaz); });

    // "Ozn" gives these classes one designation of one type: PSK is text already and goes out as
    // it is, while the numbers are turned into text, so a BZL of 101 reads as "101".
    InstallReader<TPorostniSkupina>("Ozn", [](TPorostniSkupina& s) { return s.PSK; });
    InstallReader<TBezlesi>("Ozn", [](TBezlesi& b) { return QString::number(b.BZL); });
    InstallReader<TJinyPozemek>("Ozn", [](TJinyPozemek& j) { return QString::number(j.JP); });
    InstallReader<TOstatni>("Ozn", [](TOstatni& o) { return QString::number(o.OST); });

    // The nature-protection cells appended to an existing cell set.
    RegistrujOperaci<TLesniPlosnyPrvek>("PridejVlastnostiOchrPrir", [](TLesniPlosnyPrvek& p) {
        TVlastnostiMN* vlastnosti = p.VlastnostiMN();
        // The loop below dereferences the set, so a null one ends the operation here with a
        // warning and nothing added.
        if (!vlastnosti) {
            platform::Ui().Warn(QStringLiteral("Pozor, vlastnosti nejdou doplnit, protože jsou nil"));
            return;
        }
        for (const QString& bunka : BunkyOchranyPrirody())
            vlastnosti->SetNovyPrvek(bunka);
    });
}

} // namespace forest
