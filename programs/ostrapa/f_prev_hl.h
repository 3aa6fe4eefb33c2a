#pragma once
// The main window of Ostrapa: one button per conversion, the status line
// Edit1 and the corrections memo Memo1 (hidden until a corrections run).
#include <QWidget>

#include <functional>
#include <memory>

namespace forest {
class TLesniCelek;
class TOddeleni;
}
namespace dialogs {
class TFU_DTB_LES;
}

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ostrapa {

struct TPrevod;
struct TVysledek;
class TSebranaVarovani;

class TFPrev_hl final : public QWidget {
public:
    explicit TFPrev_hl(const QString& adresarProgramu, QWidget* parent = nullptr);
    ~TFPrev_hl() override;

    // The status line's text, replaced and repainted at once.
    void Stav(const QString& text);

    // The window's unit object (none before the window is first shown).
    forest::TLesniCelek* Celek() const { return celek_.get(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The program's world with the shell's main tool, made when there is
    // none (svet.cpp).
    void VytvorSvet();
    // A new empty unit object in place of the held one: its progress line is
    // Edit1 and it enters the world's object model. Made when the window is
    // first shown and after each export.
    void NovyCelek();
    // "Svět": the object explorer over the unit.
    void Svet();
    QPushButton* Tlacitko(const char* jmeno, const QString& titulek, bool viditelne = true);
    // The transfer of that name (prevody/katalog.h) into a Paradox set,
    // the directories chosen by the user; "tlh" asks for the TLH files too.
    // `nastav` completes the transfer once the directories are chosen (the
    // selections' filters, a table's plan); false with a Czech message.
    void Prenos(const QString& nazev, const std::function<bool(TPrevod&, QString&)>& nastav = {});

    // The export of that name of the chosen source into its exchange directory.
    void Export(const QString& nazev);
    // Six-digit cadastre codes in a chosen table (a GIS area table P0110).
    void Katastry(bool p0110);
    // The record files of LHP 160 chosen by the user (vzv.ini "Stara_Veta_LHP").
    QStringList VyberSouboryStareVety();
    // The chosen LHP 160 record files into a Paradox set (with the stand
    // group areas of a chosen P0110).
    void StaraVeta(const QString& nazev, bool sP0110 = false);
    // The comparison of two sets after the choice of the compared properties.
    void Porovnani();
    // The conversions that may write into their source (the result built in
    // S(n), then the backup question): the corrections run after the choices
    // of "Typy úprav", the GIS area tables, the change by condition.
    void Vycisteni(const QString& nazev);
    // A pass of one step into a second set (its table chosen first).
    void Pruchod(const QString& nazev);
    // The GIS area table `nazev`.DBF in a chosen directory (empty: none).
    QString VyberTabulkuPloch(const QString& nazev);
    // The unit list of the LHP database shown modally; `po` reads it before
    // it is released.
    void SeznamRzm(const std::function<void(dialogs::TFU_DTB_LES&)>& po = {});
    // The unit chosen in the list into a Paradox set.
    void ZRzm();
    // The key check of PLAVA (of LHP 160 records) against the database, its
    // two result windows.
    void Kontrola(bool lhp160);
    // The messages and closing status of a finished run.
    void Ukonci(const TVysledek& v, const QString& konec);
    // A directory chosen by the user, starting at vzv.ini [DATABASE] `klic`.
    QString VyberAdresar(const QString& titulek, const QString& klic);

    QString adresarProgramu_;
    QLineEdit* edit1_ = nullptr;
    QPlainTextEdit* memo1_ = nullptr;
    QWidget* tlacitka_ = nullptr;
    bool vlastniSvet_ = false;
    // The warnings of the job under way, shown in one at its end.
    TSebranaVarovani* varovani_ = nullptr;
    std::unique_ptr<forest::TLesniCelek> celek_;
};

} // namespace ostrapa
