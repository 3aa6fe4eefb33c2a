#pragma once
// The management book's print selection form: which compartments,
// subcompartments or stands are printed, how pages are numbered and sided,
// which optional texts and columns the pages carry, and where the book
// goes (the printer or the screen). Its options live in PHS.ini
// [Hosp_Kniha] of the management-set directory.
#include "programs/brandul/book/excelbook.h"
#include "programs/brandul/book/pages.h"
#include "programs/brandul/shell/selectionforms.h"

#include <QHash>

#include <memory>

namespace platform {
class IniFile;
}

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace brandul {
class TVyber;
}
namespace forest {
class TExcelVystup;
class TOddeleni;
class TPorost;
}

namespace brandul::book {

class TFVybTisk final : public TVyberovyFormular {
public:
    explicit TFVybTisk(QWidget* parent = nullptr);
    ~TFVybTisk() override;

    void Priprav(const TPredaniFormulari& predani) override;
    bool NastavRadek(int radek, QString& chyba) override;

    // The page counter and the page entries.
    int Pocitadlo() const { return pocitadlo_; }
    int JenStrana() const { return jenStrana_; }
    int Rezim() const { return rezim_; }
    // What the print runs drew so far: texts, lines and pages.
    const TPocitadlaHK& Nakresleno() const { return nakresleno_; }
    int NakreslenoStran() const { return nakreslenoStran_; }
    // PHS.ini of the management-set directory.
    QString PhsIni() const;
    // That file, read once and kept while it stays unchanged on disk, so
    // that a large one is not read again for each reading and writing of
    // the settings; nullptr without a management-set directory.
    platform::IniFile* NastaveniPhs();
    void NactiNastaveni();
    void ZapisNastaveni();

protected:
    void PriZavreni() override;

private:
    void VytvorOvladace();
    QCheckBox* Zaskrtavatko(const char* jmeno, const char* popis, const char* klic, bool vychozi);
    void VstupStranky(QLineEdit* edit, int& hodnota, int prazdna);
    void Vyber(const QStringList& sql);

    // Runs.
    TVolbyTiskuHK Volby() const;
    bool ZacniTisk();
    void DokonciTisk();
    int TiskniRadek(book::TKnihaHK& kniha, int& y, bool souvisle);
    bool TiskniOddeleni(book::TKnihaHK& kniha, forest::TOddeleni& odd, int& y, bool souvisle);
    // The current row, `Edit3` rows from it (0: to the end), or every row.
    enum class TRozsahRadku { Aktualni, OdAktualniho, Vse };
    void TiskniRadky(TRozsahRadku rozsah, bool souvisle, bool zapsat);
    // "Počet řádků" (`Edit3`, 0: to the end); false after the message when it is no whole number.
    bool PocetRadku(int& pocet) const;
    void VsechnaData(book::TKnihaHK& kniha);
    void TiskDleTabulky();
    void Nahled();
    void PrazdnaStranka();
    // The stands of the current row (a compartment, a subcompartment or a
    // stand), missing ones reported; `stop` without a column ODD.
    std::vector<forest::TPorost*> PorostyRadku(bool& stop);
    // "Porost dle radku do XLS" and "Od řádku do XLS": the stands into the
    // workbook of vzorPok1, saved as <data>/XLS/zzz.xlsx.
    void DoExcelu(TRozsahRadku rozsah);
    TVolbyExcelu VolbyExcelu() const;
    // "XLS pro Dorlanyu" and "XLS pro Dorlanyu 2": `Edit3` rows in the
    // park's layout, with its records part when "Dorlanya" is chosen.
    void ProPark(bool druhe);
    // The stands of the rows into a workbook of the template of
    // "sablonyKnih" through the layout that `vytvor` makes; `zaver` (the
    // layout's closing step by default) ends it; the workbook is saved as
    // <data>/XLS/zzz.xlsx and handed to the desktop.
    using TVytvorKnihu = std::function<std::unique_ptr<TKnihaVSesitu>(forest::TExcelVystup&)>;
    void DoSesitu(TRozsahRadku rozsah, const QString& jmenoSablony, const TVytvorKnihu& vytvor,
                  const std::function<void(TKnihaVSesitu&)>& zaver = {});
    std::unique_ptr<book::TKnihaHK> KnihaNaTiskarnu();
    void Zapocti(const book::TKnihaHK& kniha);
    forest::TOddeleni* NactiOddeleni(const QString& cislo);

    TPredaniFormulari predani_;
    std::unique_ptr<platform::IniFile> nastaveniPhs_;
    TPocitadlaHK nakresleno_;
    int nakreslenoStran_ = 0;
    int pocitadlo_ = 1;
    int jenStrana_ = 0;
    int odStranky_ = 0;
    int doStranky_ = 0;
    int rezim_ = 99;
    TSeznamStranek* seznam_ = nullptr;
    std::unique_ptr<TSeznamStranek> seznamVlastni_;
    std::unique_ptr<TVyber> vyber_;
    QLineEdit* edit1_ = nullptr;
    QLineEdit* edit2_ = nullptr;
    QLineEdit* edOd_ = nullptr;
    QLineEdit* edDo_ = nullptr;
    QLineEdit* eTlSilCar_ = nullptr;
    QLineEdit* edOdsaz_ = nullptr;
    QLineEdit* edit3_ = nullptr;
    QLineEdit* editInfo_ = nullptr;
    QComboBox* comboBox1_ = nullptr;
    QRadioButton* rbGmb_ = nullptr;
    QRadioButton* rbObce_ = nullptr;
    QRadioButton* rbNic_ = nullptr;
    QRadioButton* rbDor_ = nullptr;
    struct TUlozene {
        QCheckBox* box;
        QString klic;
        bool vychozi;
    };
    std::vector<TUlozene> ulozene_;
    QHash<QString, QCheckBox*> volby_;
};

// Registers the form as "FVybTisk".
void RegisterBookForm();

} // namespace brandul::book
