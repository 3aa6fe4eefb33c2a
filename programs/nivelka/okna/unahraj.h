#pragma once
// The conflict dialog TFNahraj: what to do with a source element that the
// target already holds. Its answer code is "Z" (no decision yet), "ZD" (the
// new designation was refused), "N", "D", "P" or "S"; it survives between
// showings, and so does the designation field once shown.
#include "programs/nivelka/kopie/rozhodovani.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace nivelka {

class TFNahraj final : public QDialog {
    Q_OBJECT
public:
    explicit TFNahraj(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Button3;    // "Nenahrávat, ponechat starý"
    QPushButton* Button1;    // "Nahrát nový jako další"
    QPushButton* ButPrehrat; // "Smazat původní a nahrát nový"
    QPushButton* ButtonS;    // "Sehrát oba  dohromady"
    QLabel* LabelOzn;
    QLineEdit* EditOzn;

    QString Odpoved = QStringLiteral("Z");

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void Zvol(const char* kod);
};

// The answers of the window: messages through Ui(), conflicts through the
// dialog (closing it without an answer ends the command), questions through
// Dotazy().
class TRozhodovaniOkna final : public TRozhodovani {
public:
    explicit TRozhodovaniOkna(TFNahraj& dialog) : dialog_(dialog) {}
    void Zprava(const QString& text) override;
    TOdpovedKonfliktu Konflikt(const TKonflikt& konflikt, QString& oznaceni) override;
    bool Otazka(const QString& titulek, const QString& radek, bool vychoziAno) override;

private:
    TFNahraj& dialog_;
};

} // namespace nivelka
