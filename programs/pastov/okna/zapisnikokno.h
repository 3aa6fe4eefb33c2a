#pragma once
// "Pastov - průměrkovací zápisník": the tally grid with its totals, the
// species panel, the mean stem, the class layout and the designation; the
// menus of the notebook, the database, the summary, the reports and the
// information panel; the 200 ms timer that enables the controls.
#include "programs/pastov/okna/program.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace pastov {

class TVstupPrumerkyPastov;

class TFFormOne;
class TFPastovSest;
class TFPopisPor;
class TFSeznPor;
class TFStav;
class TFVybPor;
class TFVyskGraf;
class TLadeni;
class TTabulka;
class TVyberNoveDrev;

class TZapisnik final : public QMainWindow {
public:
    explicit TZapisnik(const QString& adresarProgramu);
    ~TZapisnik() override;

    // The start-up choice of the database; false: no database, the program
    // ends.
    bool VyberDatabazi();

    TProgram& Program() { return program_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Postav();
    void TlStupneDoTabulky();
    void NulujTab();
    void ZPracNaDispl();
    void ZobrazPorost();
    void ZobrazOznaceni();
    void ObnovSeznamDrevin();
    void Casovac();
    void ZapisCasovac(const QStringList& radky);

    void NovaDrevina();
    void ZmenaBunky(int radek, int sloupec);
    void Tloustka();
    void Vyska();
    void Vypocet();
    void Zaznam();
    void ZeZaznamu();
    void VyberDreviny();
    void ZrusDrevinu();
    void ZrusVse();
    void CteniSouboru();
    void Ulozeni();
    void Nacteni();
    void PopisPorostu();

    TProgram program_;
    std::unique_ptr<TVstupPrumerkyPastov> vstupPrumerky_;
    bool neniDb_ = false;
    bool ukazuji_ = false; // the widgets are being filled from the notebook
    QTimer casovac_;
    int indexCasovace_ = 0;
    bool logCasovace_ = false;

    QTableWidget* zapForm_ = nullptr;
    QTableWidget* celkForm_ = nullptr;
    QComboBox* vyberDrevin_ = nullptr;
    QLineEdit* jmenoDrev_ = nullptr;
    QComboBox* pocDle_ = nullptr;
    QComboBox* tabZasDle_ = nullptr;
    QPushButton* zaznam_ = nullptr;
    QPushButton* zeZaznamu_ = nullptr;
    QCheckBox* cbZaznamenano_ = nullptr;
    QPushButton* strKm_ = nullptr;
    QLineEdit* eTloustka_ = nullptr;
    QPushButton* bVyskGraf_ = nullptr;
    QLineEdit* eVyska_ = nullptr;
    QLineEdit* ePastov_ = nullptr;
    QPushButton* vypZas_ = nullptr;
    QCheckBox* cbVypocteno_ = nullptr;
    QComboBox* sirka_ = nullptr;
    QComboBox* prvni_ = nullptr;
    std::vector<QLineEdit*> oznaceni_;
    QPushButton* bPopisPor_ = nullptr;
    QCheckBox* cbUlozeno_ = nullptr;
    QAction* novaDrevina_ = nullptr;
    QAction* zrusitDrevinu_ = nullptr;
    QAction* zrusVse_ = nullptr;
    QAction* ulozeni_ = nullptr;
    QAction* otevreni_ = nullptr;
    QAction* haglov_ = nullptr;
    QAction* souhrn_ = nullptr;
    QAction* sKoment_ = nullptr;

    TLadeni* ladeni_ = nullptr;
    TVyberNoveDrev* vyberNoveDrev_ = nullptr;
    TFPastovSest* sestava_ = nullptr;
    TFFormOne* sesit_ = nullptr;
    TFVybPor* vybPor_ = nullptr;
    TFPopisPor* popisPor_ = nullptr;
    TFStav* stav_ = nullptr;
    TFVyskGraf* vyskGraf_ = nullptr;
    TFSeznPor* seznPor_ = nullptr;
    TTabulka* tabulka_ = nullptr;
};

} // namespace pastov
