/*
 * Supplies what the report commands have in common: paths under the unit's data and the
 * installation, heading texts, the open unit, and a progress line tied to a scope. TPrubehVOkne
 * hands the unit a function that writes into the window's edit line and takes it back in its
 * destructor, so it must live as long as the computation.
 */
#include "programs/brandul/reports/okno.h"

#include "forest/model/unittree.h"
#include "forest/reports/registrace.h"
#include "platform/fs/paths.h"
#include "programs/brandul/shell/f_vybhkpt.h"
#include "unit/core/lesnicelek.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>

#include <exception>
#include <memory>
#include <stdexcept>

namespace brandul::reports {

namespace {

// How often the progress line repaints during a computation.
constexpr qint64 kPrekresleniMs = 40;

QString& Instalace()
{
    static QString adresar;
    return adresar;
}

} // namespace

QString AdresarVypoctu(const forest::TLesniCelek& celek) { return QDir(celek.ZdrojNazev()).filePath(QStringLiteral("vypocty")); }

QString CestaVypoctu(const forest::TLesniCelek& celek, const QString& soubor)
{
    return QDir(AdresarVypoctu(celek)).filePath(soubor);
}

// Decided at every call, so a new directory takes effect at once and an empty one brings the
// program's directory back.
QString AdresarInstalace() { return Instalace().isEmpty() ? platform::ProgramDir() : Instalace(); }
void NastavAdresarInstalace(const QString& adresar) { Instalace() = adresar; }
QString AdresarSablon() { return QDir(AdresarInstalace()).filePath(QStringLiteral("sablony")); }
QString AdresarSablonKnih() { return QDir(AdresarInstalace()).filePath(QStringLiteral("sablonyKnih")); }

QString TextLHC(const forest::TLHC* lhc)
{
    return lhc ? QStringLiteral("LHC %1 %2").arg(lhc->LHC_KOD).arg(lhc->LHC_NAZ) : QStringLiteral("LHC");
}

QString TextPlatnosti(const forest::TLHC* lhc)
{
    return lhc ? QStringLiteral("Platnost: %1 - %2").arg(lhc->LHP_OD, lhc->LHP_DO) : QStringLiteral("Platnost:");
}

forest::TLesniCelek& CelekOkna(TFVybHkPt& okno)
{
    forest::TLesniCelek* celek = okno.Celek();
    if (!celek)
        throw std::runtime_error("Lesní celek není otevřen.");
    forest::RegisterForestReportClasses();
    return *celek;
}

TPrubehVOkne::TPrubehVOkne(TFVybHkPt& okno)
    : okno_(okno), edit_(okno.Edit1()), vyjimky_(std::uncaught_exceptions())
{
    edit_->show();
    if (forest::TLesniCelek* celek = okno_.Celek())
        celek->RadkaPrubehu = Radka();
}

TPrubehVOkne::~TPrubehVOkne()
{
    // Done before the early return below, so that the unit is not left with a function writing to
    // this line after a failure either.
    if (forest::TLesniCelek* celek = okno_.Celek())
        celek->RadkaPrubehu = nullptr;
    // A computation that raised leaves the line showing its last text.
    if (std::uncaught_exceptions() > vyjimky_)
        return;
    edit_->setText(zaver_);
    edit_->setVisible(!zaver_.isEmpty());
}

std::function<void(const QString&)> TPrubehVOkne::Radka() const
{
    QLineEdit* edit = edit_;
    // Shared, so that copies of the returned function keep one clock between them.
    auto hodiny = std::make_shared<QElapsedTimer>();
    // Runs from here, so a text in the first 40 ms is dropped. With texts at 10, 50 and 70 ms the
    // second alone is shown.
    hodiny->start();
    return [edit, hodiny](const QString& text) {
        // The line takes a text and the window repaints a few times a
        // second, not at every row; the commands stay blocked meanwhile.
        if (hodiny->elapsed() < kPrekresleniMs)
            return;
        edit->setText(text);
        QCoreApplication::processEvents();
        // Restarted after the repaint, so its duration does not count towards the next interval.
        hodiny->restart();
    };
}

} // namespace brandul::reports
