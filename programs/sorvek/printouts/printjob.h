#pragma once
// The print job of the canvas printouts: the busy check, the notice, the
// orientation for the job and restored after it, the document begun, the
// table drawn and the document ended. The job goes to a target: the
// process's printer, or one PDF that collects every page of every
// document of a headless print.
#include "platform/print/printer.h"
#include "platform/print/surfaces.h"

#include <functional>
#include <memory>

namespace sorvek {

class TSestavy;

class TCilTisku {
public:
    virtual ~TCilTisku() = default;
    virtual bool Tiskne() const = 0;
    virtual platform::print::TPrinterOrientation Orientace() const = 0;
    virtual void NastavOrientaci(platform::print::TPrinterOrientation o) = 0;
    virtual void ZacniDokument() = 0;
    virtual void NovaStranka() = 0;
    virtual platform::print::TCanvas& Platno() = 0;
    virtual void UkonciDokument() = 0;
    virtual void ZrusDokument() = 0;
};

// Printer() of the process.
std::unique_ptr<TCilTisku> CilTiskarna();

// Every document into one PDF at 600 dpi, each document's pages after the
// last; the file is written by Dokonci.
class TSberPdf final : public TCilTisku {
public:
    explicit TSberPdf(const QString& soubor);
    bool Tiskne() const override { return otevreny_; }
    platform::print::TPrinterOrientation Orientace() const override { return orientace_; }
    void NastavOrientaci(platform::print::TPrinterOrientation o) override;
    void ZacniDokument() override;
    void NovaStranka() override;
    platform::print::TCanvas& Platno() override { return pdf_.Canvas(); }
    void UkonciDokument() override { otevreny_ = false; }
    void ZrusDokument() override { otevreny_ = false; }
    // Pages so far.
    int Stranek() const { return pdf_.Printing() ? pdf_.PageNumber() : 0; }
    // Writes the file; false when nothing was printed.
    bool Dokonci();
    void Zahod();

private:
    platform::print::TPdfDocument pdf_;
    platform::print::TPrinterOrientation orientace_ = platform::print::TPrinterOrientation::poPortrait;
    bool otevreny_ = false;
};

// One print job: `kresli` draws on the target's canvas (and may break
// pages). Without `bezKontroly` a busy printer answers "Tiskárna je
// zaneprázdněna !" and nothing is printed. A drawing that throws aborts
// the document, closes the notice and restores the orientation before the
// error goes on. False when nothing was printed.
bool TiskovaUloha(TSestavy& s, platform::print::TPrinterOrientation orientace,
                  const std::function<void(platform::print::TCanvas&)>& kresli, bool bezKontroly = false);
// The busy check alone: true (and the message) when busy.
bool TiskarnaZaneprazdnena(TSestavy& s);

} // namespace sorvek
