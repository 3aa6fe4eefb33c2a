/*
 * Keeps the loaded report templates for the run and sends a filled one to the preview or to a
 * print job. A template is read twice: once by the report loader for its layout and once here for
 * the comment lines that name labels and duplex printing. Since a form outlives the command that
 * used it, label texts and shifts carry over to the next use, and commands must set their labels
 * again before ZobrazSestavu. The record source is only lent for the duration of that call.
 */
#include "programs/brandul/reports/formulare.h"

#include "platform/db/table.h"
#include "platform/print/printer.h"
#include "platform/print/report/reportpreview.h"
#include "platform/print/report/reporttemplate.h"
#include "platform/ui/interaction.h"
#include "programs/brandul/reports/okno.h"
#include "programs/brandul/shell/outputs.h"

#include <QApplication>
#include <QFile>

#include <map>

namespace brandul::reports {

namespace {

using platform::print::TPrintError;
using platform::print::TReport;
using platform::print::TReportBand;

// The forms are held by pointer, so a reference handed out by Formular stays valid while further
// forms are added.
std::map<QString, std::unique_ptr<TFormularSestavy>>& Formulare()
{
    static std::map<QString, std::unique_ptr<TFormularSestavy>> formulare;
    return formulare;
}

void PosunPruh(TReportBand& pruh, double mm)
{
    for (auto& item : pruh.Items)
        item.Rect.translate(mm, 0);
}

} // namespace

// Labels are registered here once, so a name missing from the template's comment lines makes
// NastavPopisek and Popisek throw later, not the loading.
TFormularSestavy::TFormularSestavy(const QString& adresar, const QString& jmeno)
    : jmeno_(jmeno), sestava_(std::make_unique<TReport>())
{
    const QString cesta = platform::print::FindReportTemplate(adresar, jmeno);
    platform::print::LoadReportTemplate(*sestava_, cesta);
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        throw TPrintError(QStringLiteral("Šablonu sestavy „%1“ nelze otevřít.").arg(cesta).toStdString());
    for (const QString& radek : QString::fromUtf8(soubor.readAll()).split(QLatin1Char('\n'))) {
        // The line is trimmed before the comparison because splitting at "\n" leaves the "\r" of a
        // Windows line end. The longer form of the line sets both flags.
        if (radek.startsWith(QLatin1String(";duplex"))) {
            duplex_ = true;
            hlasitDuplex_ = radek.trimmed() == QLatin1String(";duplex,hlasit");
        }
        if (!radek.startsWith(QLatin1String(";label,")))
            continue;
        const QStringList pole = platform::print::SplitTemplateLine(radek.trimmed());
        // A missing or non-numeric number converts to 0, and the line is then passed over without
        // registering the label.
        const int n = pole.value(2).toInt();
        if (n < 1)
            continue;
        popisky_.insert(pole.value(1), n);
        // Labels may come in any order: number 3 on an empty list first grows it to three texts
        // and then fills index 2.
        while (sestava_->Parameters.size() < n)
            sestava_->Parameters << QString();
        sestava_->Parameters[n - 1] = pole.value(3);
    }
}

// Returns the number as written in the template, counted from 1, so callers subtract 1 to index
// Parameters. The constructor has already made the list long enough for every registered number.
int TFormularSestavy::Parametr(const QString& popisek) const
{
    const auto it = popisky_.constFind(popisek);
    if (it == popisky_.constEnd())
        throw TPrintError(
            QStringLiteral("Sestava %1 nemá popisek %2.").arg(jmeno_, popisek).toStdString());
    return it.value();
}

void TFormularSestavy::NastavPopisek(const QString& popisek, const QString& text)
{
    sestava_->Parameters[Parametr(popisek) - 1] = text;
}

QString TFormularSestavy::Popisek(const QString& popisek) const { return sestava_->Parameters.value(Parametr(popisek) - 1); }

// The shift adds to earlier ones and does not set the Posunut mark. As forms are kept for the run,
// a caller wanting a single shift has to check Posunut and call OznacPosunuti itself.
void TFormularSestavy::PosunVse(double mm)
{
    TReport& s = *sestava_;
    for (TReportBand* pruh : {&s.TitleBand, &s.PageHeader, &s.ColumnHeader, &s.Detail, &s.PageFooter, &s.Summary})
        PosunPruh(*pruh, mm);
    for (auto& skupina : s.Groups) {
        PosunPruh(skupina.Header, mm);
        PosunPruh(skupina.Footer, mm);
    }
}

// A form whose loading throws is not stored, so the next call tries the template again.
TFormularSestavy& Formular(const QString& jmeno)
{
    auto& formulare = Formulare();
    auto it = formulare.find(jmeno);
    if (it == formulare.end())
        it = formulare.emplace(jmeno, std::make_unique<TFormularSestavy>(AdresarInstalace(), jmeno)).first;
    return *it->second;
}

// References obtained from Formular dangle after this and must be fetched anew.
void ZapomenFormulare() { Formulare().clear(); }

void ZobrazSestavu(TFormularSestavy& formular, platform::print::TRecordSource& zdroj)
{
    TReport& sestava = formular.Sestava();
    sestava.SetDataSource(&zdroj);
    // The report lives on in the cache while the source belongs to the caller, so the source is
    // detached on every way out, exceptions included.
    struct TOdpoj {
        TReport& s;
        ~TOdpoj() { s.SetDataSource(nullptr); }
    } odpoj{sestava};
    platform::print::TPrinter& tiskarna = platform::print::Printer();
    tiskarna.SetBin(1);
    if (formular.Duplex())
        tiskarna.SetDuplex(platform::print::TDuplexMode::dmLongSide);
    // The mode is read back from the printer after it was requested, so the message tells what the
    // printer reports and not what the template asked for.
    if (formular.HlasitDuplex())
        platform::Ui().Inform(tiskarna.Duplex() != platform::print::TDuplexMode::dmSimplex ? QStringLiteral("duplex je ano")
                                                                                           : QStringLiteral("duplex je ne"));
    sestava.Prepare();
    if (!BatchOutputsOn()) {
        platform::print::ShowReportPreview(sestava, QApplication::activeWindow());
        return;
    }
    // Ending an open job before and after the printing makes this report a job of its own.
    EndOpenPrintJob();
    const auto orientace = sestava.Orientation == QPageLayout::Landscape ? platform::print::TPrinterOrientation::poLandscape
                                                                         : platform::print::TPrinterOrientation::poPortrait;
    BeginPrintJob(orientace, sestava.Title);
    sestava.Print(platform::print::Printer());
    EndOpenPrintJob();
}

// The adapter lives on the stack, which suffices because the called overload detaches it before
// returning. The table stays open for the caller to close.
void ZobrazSestavu(TFormularSestavy& formular, platform::db::TTable& tabulka)
{
    platform::print::TDataSetSource<platform::db::TTable> zdroj(tabulka);
    ZobrazSestavu(formular, zdroj);
}

} // namespace brandul::reports
