#pragma once
// The area-table selection form: the table of one compartment, of every
// compartment, and the sum for the unit, on the screen or on the printer.
#include "programs/brandul/areas/cadastres.h"
#include "programs/brandul/areas/table.h"
#include "programs/brandul/shell/selectionforms.h"
#include "platform/office/rtf.h"

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace brandul {
class TVyber;
}
namespace forest {
class TExcelVystup;
class TOddeleni;
}

namespace brandul::areas {

class TFVybPT final : public TVyberovyFormular {
public:
    explicit TFVybPT(QWidget* parent = nullptr);
    ~TFVybPT() override;

    void Priprav(const TPredaniFormulari& predani) override;
    bool NastavRadek(int radek, QString& chyba) override;

    // What the print runs drew so far.
    struct TNakresleno {
        long texty = 0;
        long cary = 0;
        int stran = 0;
    };
    const TNakresleno& Nakresleno() const { return nakresleno_; }

private:
    TVolbyTabulky Volby(bool naTiskarnu) const;
    // The print runs: set-up, a landscape job when none is open, the
    // drawing from page 0, the job ended with the end-of-job flag.
    void Tisk(const std::function<void(TPlochovaTabulka&, int&)>& kresli, bool hlasitVytisteno);
    void Obrazovka(const std::function<void(TPlochovaTabulka&, int&)>& kresli);
    // The RTF runs: the preview drawn with the document, saved as <data>/RTF/<nazev>.
    void Rtf(const std::function<void(TPlochovaTabulka&, int&)>& kresli, const QString& nazev);
    void KresliNaObrazovku(const std::function<void(TPlochovaTabulka&, int&)>& kresli,
                           platform::office::TRtfDocument* rtf);
    forest::TOddeleni* NactiOddeleni(const QString& cislo, const QString& hlaseni);
    void KresliVse(TPlochovaTabulka& tabulka, int& strana, const std::function<void()>& novaStranka);
    void KresliOdRadku(TPlochovaTabulka& tabulka, int& strana, const std::function<void()>& novaStranka);
    void KresliSoucet(TPlochovaTabulka& tabulka, int& strana);
    // The sums of every compartment of the selection, which is left on its first row.
    void SectiVyber(TSumarLHC& sumar);
    // The tables by cadastral area (by kind of land or by parcel category)
    // on the screen, on the printer or as RTF.
    enum class TCil { Obrazovka, Tiskarna, Rtf };
    void PoKatastrech(TCil cil, bool kategorie);
    void UlozRtf(const QString& nazev);
    void ZobrazRichEd();
    // The spreadsheet runs of the sums by cadastral area: the work table
    // PoKatast.db in <data>/XLS, then the workbook PoKatast.xlsx filled from
    // it ("XLS"), or the template PoKatastS filled and saved ("XLS-sestava").
    std::vector<TZaznamPoKatastrech> ZaznamyPoKatastrech();
    // The records of every compartment (in the order of ODDELENI.DB) or of
    // the sum, drawn in table mode.
    std::vector<TZaznamTabulky> ZaznamyOddeleni(const TVolbyTabulky& volby);
    std::vector<TZaznamTabulky> ZaznamySoucet();
    // The records of a drawing in table mode on a preview picture not shown.
    std::vector<TZaznamTabulky> Zaznamy(const TVolbyTabulky& volby,
                                        const std::function<void(TPlochovaTabulka&, int&)>& kresli);
    // The cadastral-area drawing's font and names.
    TPlochaKatastru PlochaKatastru() const;
    // Road "XLS": the work table into a workbook, shown beside the form on
    // the screen, saved as <data>/XLS/<nazev>.
    void TabulkaDoXls(const QString& tabulka, const QString& nazev);
    // Road "XLS-sestava": the template filled and saved as zzz.xlsx, then
    // under its name; handed to the desktop.
    void DoSestavy(const QString& sablona, const QString& nazev,
                   const std::function<void(forest::TExcelVystup&)>& zapis);
    QString AdresarXls() const;

    TPredaniFormulari predani_;
    TNakresleno nakresleno_;
    platform::office::TRtfDocument rtf_; // RichEdit1 of TFRichEd
    class TFRichEd* richEd_ = nullptr;
    int jazyk_ = 0;
    std::unique_ptr<TVyber> vyber_;
    QCheckBox* chTiskMajit_ = nullptr;
    QCheckBox* chTiskMajVRad_ = nullptr;
    QCheckBox* chTiskPor_ = nullptr;
    QComboBox* comboBox1_ = nullptr;
    QLineEdit* edSirka_ = nullptr;
    QLineEdit* edVyska_ = nullptr;
    QLineEdit* edPocRadku_ = nullptr;
};

// Registers the form as "FVybPT".
void RegisterAreaForm();

} // namespace brandul::areas
