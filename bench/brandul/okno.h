#pragma once
// Brandul's main window over the sample unit repeated to a number of
// stands, with the program's directory holding the code lists.
#include "bench/common/velkycelek.h"
#include "programs/brandul/shell/f_vybhkpt.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace benchbrandul {

struct TOkno {
    QTemporaryDir program;
    std::unique_ptr<brandul::TFVybHkPt> okno;
    explicit TOkno(int porostu, benchmark::State& state)
    {
        QFile::link(QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK"), program.filePath(QStringLiteral("ciselnik")));
        okno = std::make_unique<brandul::TFVybHkPt>(program.path());
        QString chyba;
        if (!okno->OtevriData(bench::ZdrojSPorosty(porostu), chyba)) {
            state.SkipWithError(qPrintable(chyba));
            okno.reset();
        }
    }
};

// The unit walking every compartment, nothing drawn or computed: the walk
// of the baselines.
inline long ProjdiOddeleni(TOkno& o)
{
    QStringList zpravy;
    forest::TLesniCelek& celek = *o.okno->Celek();
    long oddeleni = 0;
    for (forest::TOddeleni* odd = celek.ZacniProchazeni(zpravy); odd; odd = celek.NactiDalsiOddeleni(zpravy))
        ++oddeleni;
    return oddeleni;
}

} // namespace benchbrandul
