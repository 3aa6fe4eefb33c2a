/*
 * Turns CSV rule sources into model files by way of live model objects. After the class
 * registrations a container supplies five sets; each is filled by property name from its CSV file
 * and then saved. Any inconsistency in a source ends the run with a SourceError, and the files
 * saved before it remain.
 */
#include "tools/gensamples/rulesgenerator.h"

#include "tools/gensamples/samplegenerator.h"

#include "forest/base/registrace.h"
#include "forest/base/souboryvrd.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/registrace.h"
#include "framework/kernel/kernel.h"
#include "framework/model/modeltools.h"

#include <QDir>
#include <QFile>

namespace gensamples {
namespace {

// Fills the set from the CSV rows: member i named after its row number.
void NaplnSadu(forest::TLesniMnozina& sada, const QString& csv)
{
    const std::vector<QStringList> radky = ParseCsv(ReadUtf8(csv), csv);
    if (radky.empty())
        throw SourceError(csv + QStringLiteral(": no header row"));
    const QStringList& hlavicka = radky.front();
    for (size_t i = 1; i < radky.size(); ++i) {
        const QStringList& radek = radky[i];
        // The width is checked before any cell is used, since the loop below indexes `radek` by
        // the header's columns. The header counts as row 1, so i = 1 is reported as 2.
        if (radek.size() != hlavicka.size())
            throw SourceError(QStringLiteral("%1:%2: %3 cells, the header has %4")
                                  .arg(csv)
                                  .arg(i + 1)
                                  .arg(radek.size())
                                  .arg(hlavicka.size()));
        // Setting this property is what adds the member, so AktualniPrvek must be asked
        // afterwards.
        sada.SetPropertyAsString(QStringLiteral("NovyPrvekVzdy"), QString::number(i));
        framework::TElement* clen = sada.AktualniPrvek();
        for (qsizetype s = 0; s < hlavicka.size(); ++s) {
            if (!clen->HasProperty(hlavicka[s]))
                throw SourceError(QStringLiteral("%1: no property %2").arg(csv, hlavicka[s]));
            // An empty cell leaves the property as the new member has it. The name check above
            // still runs, so a wrong header name is reported even over an empty cell.
            if (!radek[s].isEmpty())
                clen->SetPropertyAsString(hlavicka[s], radek[s]);
        }
    }
}

} // namespace

int GenerateRules(const QString& rulesDir, const QString& phsDir)
{
    framework::RegisterKernelClasses();
    framework::RegisterModelClasses();
    forest::RegisterForestBaseClasses();
    forest::RegisterForestCodelistClasses();

    framework::TOwned<forest::TCiselVardo> kontejner(new forest::TCiselVardo());
    // Each set: its readable source and the set file the programs read.
    struct TSada {
        // Borrowed from `kontejner`, which must outlive the table.
        forest::TLesniMnozina* sada;
        const char* zdroj;
        const char* jmeno;
    };
    const TSada sady[] = {
        {kontejner->HospSoubPhs(), "HsPhs", "HsPhs"},
        {kontejner->LesTypPhs(), "LTPhs", "LTPhs"},
        {kontejner->DrKtgPhs(), "DrKtgPhs", "DrKtgPhs"},
        {kontejner->SpecPodHSPhs(), "PodminkyHS", "SpecPPhs"}, // the conditional rows
        {kontejner->CisHs(), "CisHsPhs", "CisHsPhs"},
    };
    QDir().mkpath(phsDir);
    int zapsano = 0;
    for (const auto& [sada, zdroj, jmeno] : sady) {
        const QString csv = QDir(rulesDir).filePath(QString::fromLatin1(zdroj) + QStringLiteral(".csv"));
        // The set is saved even without a source, so a run that succeeds answers 5.
        if (QFile::exists(csv))
            NaplnSadu(*sada, csv);
        const QString soubor = QDir(phsDir).filePath(QString::fromLatin1(jmeno) + QStringLiteral(".Vrd"));
        QFile::remove(soubor);
        if (!forest::UlozSouborVrd(sada, soubor, 0))
            throw SourceError(soubor + QStringLiteral(": not written"));
        ++zapsano;
    }
    return zapsano;
}

} // namespace gensamples
