/*
 * Runs one drawing function as a print job on a target, which is either the process's printer or a
 * collecting PDF. TiskovaUloha drives the target in a fixed order: busy check, notice,
 * orientation, document, drawing, end, and then the clean-up. TSberPdf fits this order by treating
 * each document as more pages of one open PDF, until Dokonci ends it or Zahod drops it.
 */
#include "programs/sorvek/printouts/printjob.h"

#include "programs/sorvek/printouts/context.h"

namespace sorvek {

using platform::print::TPrinterOrientation;

namespace {

class TTiskarna final : public TCilTisku {
public:
    bool Tiskne() const override { return platform::print::Printer().Printing(); }
    TPrinterOrientation Orientace() const override { return platform::print::Printer().Orientation(); }
    void NastavOrientaci(TPrinterOrientation o) override { platform::print::Printer().SetOrientation(o); }
    void ZacniDokument() override { platform::print::Printer().BeginDoc(); }
    void NovaStranka() override { platform::print::Printer().NewPage(); }
    platform::print::TCanvas& Platno() override { return platform::print::Printer().Canvas(); }
    void UkonciDokument() override { platform::print::Printer().EndDoc(); }
    void ZrusDokument() override { platform::print::Printer().Abort(); }
};

} // namespace

std::unique_ptr<TCilTisku> CilTiskarna() { return std::make_unique<TTiskarna>(); }

TSberPdf::TSberPdf(const QString& soubor) : pdf_(soubor, 600) {}

void TSberPdf::NastavOrientaci(TPrinterOrientation o)
{
    orientace_ = o;
    pdf_.SetOrientation(o == TPrinterOrientation::poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void TSberPdf::ZacniDokument()
{
    // The first job opens the PDF and a later one only adds a page, since UkonciDokument leaves
    // the PDF itself open.
    if (pdf_.Printing())
        pdf_.NewPage();
    else
        pdf_.BeginDoc();
    otevreny_ = true;
}

void TSberPdf::NovaStranka() { pdf_.NewPage(); }

bool TSberPdf::Dokonci()
{
    if (!pdf_.Printing())
        return false;
    pdf_.EndDoc();
    return true;
}

void TSberPdf::Zahod() { pdf_.Abort(); }

bool TiskarnaZaneprazdnena(TSestavy& s)
{
    if (!s.Cil().Tiskne())
        return false;
    s.Hlas(QStringLiteral("Tiskárna je zaneprázdněna !"));
    return true;
}

bool TiskovaUloha(TSestavy& s, TPrinterOrientation orientace, const std::function<void(platform::print::TCanvas&)>& kresli,
                  bool bezKontroly)
{
    if (!bezKontroly && TiskarnaZaneprazdnena(s))
        return false;
    TCilTisku& cil = s.Cil();
    if (s.Oznameni)
        s.Oznameni(true);
    const TPrinterOrientation predtim = cil.Orientace();
    // Shared by the success and the failure path. Both call it after the document is ended or
    // aborted, so the old orientation comes back only once the job is over.
    const auto uklid = [&] {
        if (s.Oznameni)
            s.Oznameni(false);
        cil.NastavOrientaci(predtim);
    };
    try {
        cil.NastavOrientaci(orientace);
        cil.ZacniDokument();
        platform::print::TCanvas& platno = cil.Platno();
        platno.Font().SetName(QStringLiteral("Courier New"));
        platno.Font().SetSize(10);
        platno.Font().SetCharset(platform::print::EASTEUROPE_CHARSET);
        kresli(platno);
        cil.UkonciDokument();
    } catch (...) {
        // An error from before the document began, such as one in NastavOrientaci, leaves nothing
        // to abort.
        if (cil.Tiskne())
            cil.ZrusDokument();
        uklid();
        throw;
    }
    uklid();
    return true;
}

} // namespace sorvek
