#include "programs/pastov/okna/vystupy.h"

#include "programs/pastov/core/stopa.h"
#include "programs/pastov/okna/program.h"
#include "programs/pastov/vystupy/sesit.h"
#include "programs/pastov/vystupy/sestava.h"

#include "platform/print/report/reportpreview.h"
#include "platform/ui/interaction.h"

#include <QFileInfo>

namespace pastov {

TFPastovSest::TFPastovSest(TProgram& program, QWidget* parent) : QWidget(parent), program_(program)
{
    Stopa(QStringLiteral("TFPastovSest.FormCreate"));
    setObjectName(QStringLiteral("FPastovSest"));
    hide();
}

void TFPastovSest::TiskPorostu(int klic)
{
    Tiskni(klic, klic);
}

void TFPastovSest::TiskDatabaze()
{
    Tiskni(kPrvniKlic, kPosledniKlic);
}

void TFPastovSest::Tiskni(int od, int do_)
{
    try {
        PripravSestavu(program_.Db, program_.Adresar, program_.Zapisnik.TiskSKomentarem, od, do_, program_.Rozvrh,
                       [this](platform::print::TReport& r) { platform::print::ShowReportPreview(r, parentWidget()); });
    } catch (const std::exception& e) {
        platform::Ui().Error(QString::fromUtf8(e.what()));
    }
}

TFFormOne::TFFormOne(TProgram& program, QWidget* parent) : QWidget(parent), program_(program)
{
    Stopa(QStringLiteral("TFFormOne.FormCreate"));
    setObjectName(QStringLiteral("FFormOne"));
    setWindowTitle(QStringLiteral("Tabulka výsledků"));
    hide();
}

void TFFormOne::VyplnSesit(const QString& plocha, const QString& zakmeneni, const std::vector<QStringList>& mrizka)
{
    const TStavZapisniku& z = program_.Zapisnik;
    TObsahSesitu obsah;
    obsah.Porost = &z.Porost;
    obsah.SirkaTlSt = z.SirkaTlSt();
    obsah.PrvniTlSt = z.PrvniTlSt();
    obsah.PocTlStForm = z.PocTlStForm();
    obsah.Plocha = plocha;
    obsah.Zakmeneni = zakmeneni;
    obsah.Mrizka = mrizka;
    const QString soubor = platform::Ui().ChooseFile(
        QStringLiteral("Uložení zápisníku a souhrnu do excelu"),
        NavrhSesitu(program_.AdresarSesitu, program_.Adresar, z.Porost.KodPorostu.isEmpty() ? z.Porost.Klic() : z.Porost.KodPorostu),
        QStringLiteral("Sešit Excelu (*.xlsx)"), true);
    if (soubor.isEmpty()) {
        platform::Ui().Inform(QStringLiteral(" Uložení do excelu NEPROBĚHLO !!!"));
        return;
    }
    program_.AdresarSesitu = QFileInfo(soubor).absolutePath();
    pastov::VyplnSesit(obsah).Save(soubor);
}

} // namespace pastov
