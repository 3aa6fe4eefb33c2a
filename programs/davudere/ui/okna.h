#pragma once
// Davudere's windows (component names as object names): the main window
// TFRelMenu, the stand list TFVybPor, the notebook TFRelZap with its four
// grids, the species dialog TFNovDrev, the renumber dialog TFZmenSt, the
// comment window TFRelCom, the bulk notebook TFRelZCel, the progress
// windows TFHlaseni and TFHlasTis, the print window TFRelTel and TFRelKoef,
// which only carries the species group map.
#include "programs/davudere/core/automat.h"
#include "programs/davudere/core/program.h"

#include <QDialog>
#include <QMainWindow>
#include <QWidget>

#include <functional>
#include <memory>
#include <span>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace davudere {

// A button with its object name.
QPushButton* Tlacitko(QWidget* rodic, const char* jmeno, const QString& text);

// The header edits of the notebooks: column, object name, label.
struct THlavickovePole {
    const char* Sloupec;
    const char* Objekt;
    const char* Popisek;
};
std::span<const THlavickovePole> PoleHlavicky();

// A notebook grid shown in a table: row 0 of the grid as the column
// headers when `hlavicka`, else as a row; column 0 is not edited.
class TPohledMrizky final {
public:
    TPohledMrizky(QTableWidget* tabulka, TMrizka& mrizka, bool hlavicka, bool upravitelna);
    void Obnov();
    QTableWidget* Tabulka() const { return tabulka_; }
    // The grid row and column of the table's current cell (0 when none).
    int Radek() const;
    int Sloupec() const;
    std::function<void()> PoUprave;

private:
    QTableWidget* tabulka_;
    TMrizka& mrizka_;
    bool hlavicka_;
    bool plneni_ = false;
};

// "Dřevina": the species of Rel_drev by number.
class TFNovDrev final : public QDialog {
public:
    TFNovDrev(const TDrevinyRel& dreviny, QWidget* parent = nullptr);
    // Shown modally preset with `kod`: the chosen code, nothing when none.
    std::optional<QString> Vyber(const QString& kod);

private:
    const TDrevinyRel& dreviny_;
    QComboBox* ComboBox1;
    QLineEdit* DBEdit1;
    QString kod_;
    bool vybrano_ = false;
};

// "Změna čísla stanoviska".
class TFZmenSt final : public QDialog {
public:
    TFZmenSt(const TMrizka& zaujKm, QWidget* parent = nullptr);
    // Repeated while the text is refused; nothing for "Zpět".
    std::optional<QString> Cislo(const QString& navrh);

private:
    const TMrizka& zaujKm_;
    QLineEdit* Edit1;
};

// "Komentář": the header's KOMENT.
class TFRelCom final : public QWidget {
public:
    TFRelCom(TZapisnik& zapisnik, QWidget* parent = nullptr);
    void Ukaz();

private:
    TZapisnik& zapisnik_;
    QPlainTextEdit* DBKoment;
};

// The export's progress with "Zruš".
class TFHlaseni final : public QWidget {
public:
    explicit TFHlaseni(QWidget* parent = nullptr);
    void Zacni();
    // Shows the stand; false when "Zruš" was pressed.
    bool Ukaz(int cislo, const QString& nazev);

private:
    QLineEdit* prubeh_;
    bool zruseno_ = false;
};

// "    Stránkování sestavy".
class TFHlasTis final : public QWidget {
public:
    explicit TFHlasTis(QWidget* parent = nullptr);
};

// The print window: the printed stand report of one stand (the notebook's
// "Tisková sestava") or of all (the stand list's "Tisk", the pages numbered
// first under "    Stránkování sestavy") in the preview. Not shown
// itself; created with the program and reused. A template that cannot be
// read or paged is reported, and nothing is printed.
class TFRelTel final : public QWidget {
public:
    TFRelTel(TDavudere& program, QWidget* parent = nullptr);
    // `okno`: the window the preview belongs to.
    void PrintStand(bool komentar, int klic, QWidget* okno);
    void PrintAllStands(bool komentar, QWidget* okno);

private:
    TDavudere& program_;
    TFHlasTis* strankovani_;
};

// Carries the species group map (never shown).
class TFRelKoef final : public QWidget {
public:
    explicit TFRelKoef(QWidget* parent = nullptr);
};

class TFVybPor;

// "Davudereický zápisník".
class TFRelZap final : public QWidget, private TDotazyZapisniku {
public:
    TFRelZap(TDavudere& program, TFRelTel& tisk, QWidget* parent = nullptr);
    ~TFRelZap() override;
    // Opens the notebook on the program's current stand and shows it.
    void Otevri(int klic);
    // The header edits' texts set as typed.
    void NastavHlavicku(const THlavickaPorostu& h);
    QCheckBox* TiskKomentare() const { return CBTiskKom; }
    std::function<void()> PoZavreni;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    // A grid entered, left or scrolled: recomputed, the labels trimmed
    // before (`popiskyPotom` false) or after it when `popisky`.
    void PrepoctiPriUdalosti(bool popisky, bool popiskyPotom);
    // The totals grids scrolled to the left columns of their grids.
    void SrovnejSouhrny();
    bool Potvrd(const QString& otazka) override;
    std::optional<QString> VyberDrevinu(const QString& kod) override;
    std::optional<QString> CisloStanoviska(const QString& navrh) override;
    // The grids and the header shown again; `celaHlavicka` also the header
    // edit that has the focus (another stand's header).
    void Obnov(bool celaHlavicka = false);
    void Uloz();
    void Tisk();

    TDavudere& program_;
    TFRelTel& tisk_;
    std::unique_ptr<TPohledMrizky> zaujKm_, zaujKmCel_, vysTlou_, vysTlCel_;
    QLineEdit* EOprKoef;
    std::vector<std::pair<QString, QLineEdit*>> hlavicka_;
    QCheckBox* CBTiskKom;
    TFNovDrev* drevina_;
    TFZmenSt* cislo_;
    TFRelCom* komentar_;
    bool plneni_ = false;
};

// "Hromadný davudereický zápisník": count rows of sample point 0.
class TFRelZCel final : public QWidget {
public:
    TFRelZCel(TDavudere& program, QWidget* parent = nullptr);
    void Otevri(int klic);

private:
    void Nacti();
    void UlozRadek(int radek);
    TDavudere& program_;
    QTableWidget* DBGrid1;
    QTableWidget* DBGrid2;
    std::vector<std::pair<QString, QLineEdit*>> hlavicka_;
    int klic_ = 0;
    bool plneni_ = false;
};

// "Seznam porostů".
class TFVybPor final : public QWidget {
public:
    TFVybPor(TDavudere& program, TFRelZap& zapisnik, TFRelZCel& hromadny, TFRelTel& tisk, QWidget* parent = nullptr);
    void Ukaz();
    // "Vyber porost", "Nový porost", "Zruš porost".
    void Vyber();
    int NovyPorost();
    void ZrusPorost();
    // Moves to the row of the key (the first row when absent).
    void NaKlic(int klic);
    QCheckBox* Stanoviska() const { return CBStanoviska; }
    QCheckBox* TiskKomentare() const { return CBTiskKom; }

private:
    void Nacti();
    void UlozRadek(int radek);
    void Tisk();
    TDavudere& program_;
    TFRelZap& zapisnik_;
    TFRelTel& tisk_;
    TFRelZCel& hromadny_;
    QTableWidget* DBGrid1;
    QCheckBox* CBStanoviska;
    QCheckBox* CBTiskKom;
    std::vector<TPorostSeznamu> porosty_;
    bool plneni_ = false;
};

// The main window: the start-up, the stand list, the export, the data
// directory, the information panel and the end; the windows automation drives.
class TFRelMenu final : public QMainWindow, public TOknaAutomatu, private TVolbaAdresare {
public:
    // `data`: the data directory as if chosen at start-up (empty: Davudere.ini).
    TFRelMenu(const QString& adresarProgramu, const QString& data, QWidget* parent = nullptr);
    ~TFRelMenu() override;

    // The start-up before the window is shown; false ends the program.
    bool Spust();
    TDavudere& Program() { return program_; }

    void VyberPorost(const QString& kodPorostu) override;
    void Konec() override;
    void Start() override;
    void ZalozPorost(const THlavickaPorostu& hlavicka) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    std::optional<QString> Vyber(const QString& adresar) override;
    bool ZalozitNove() override;
    void Odmitni(const QString& zprava) override;
    void Export();
    void ZmenAdresar();

    TDavudere program_;
    QString data_;
    TFRelKoef* koef_;
    TFRelTel* tisk_;
    TFRelZap* zapisnik_;
    TFRelZCel* hromadny_;
    TFVybPor* seznam_;
    TFHlaseni* hlaseni_;
};

} // namespace davudere
