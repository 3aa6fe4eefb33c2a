#pragma once
// The windows of the canvas printouts: the table forms with their page
// images and print buttons, and the print notice. Each form is found
// again by its instance name under the main window and reused; closing
// frees it.
#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QLabel;
class QTabWidget;

namespace sorvek {

class TSestavy;

// "Posílám sestavu na tiskárnu", on top while a job is sent.
class TFHlTisk final : public QDialog {
public:
    explicit TFHlTisk(QWidget* parent);
};

// One table form: its pages (an image each, in a notebook when more than
// one) and the print button, which prints the page on view.
class TFTabulka final : public QDialog {
public:
    struct TStranka {
        const char* Obrazek; // "Image1"
        QString Nazev;       // the notebook page's caption
    };
    TFTabulka(QWidget* parent, const char* jmeno, const QString& titulek, const std::vector<TStranka>& stranky,
              const char* tlacitko);
    void NastavObrazek(int stranka, const QImage& obrazek);
    int AktualniStranka() const;
    void ZobrazStranku(int stranka);
    // The print button's handler: the index of the page on view.
    std::function<void(int)> Tiskni;

private:
    std::vector<QLabel*> obrazky_;
    QTabWidget* zalozky_ = nullptr;
};

// The entries of "Sestava" that show a table, each after its computed
// check; the forms hang under `okno`.
void ZobrazTabulku1(TSestavy& s, QWidget* okno);
void ZobrazTabulku2(TSestavy& s, QWidget* okno);
void ZobrazTabulku3(TSestavy& s, QWidget* okno, bool detailni);
void ZobrazTabulku4(TSestavy& s, QWidget* okno);
void ZobrazTabulku5(TSestavy& s, QWidget* okno);
// Closes every table form (before a new calculation).
void ZavriTabulky(QWidget* okno);
// The print notice of the jobs of `s`, shown above `okno`.
void NastavOznameniTisku(TSestavy& s, QWidget* okno);

} // namespace sorvek
