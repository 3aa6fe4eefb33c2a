#pragma once
// The stand-group texts dialog: the note, the reason the MZD are not kept
// (NMD) and the reason for a regeneration felling (DTO), each typed or picked
// from the management set's lists of texts used before.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace forest {
class TPoznNmdDto;
class TVybTextMN;
} // namespace forest

namespace melvoj {

class TFSpPskTxt final : public QDialog {
    Q_OBJECT
public:
    // `texty`: the unit's lists, saved into `adresarPHS` by every change.
    TFSpPskTxt(forest::TPoznNmdDto& texty, const QString& adresarPHS, QWidget* parent = nullptr);

    // 1 after "Ulož", 0 otherwise.
    int Ulozeno() const { return ulozeno_; }
    // Marks a text as missing: " Nutno doplnit!" after the label, the label
    // 10 pt bold red, the focus in its combo.
    void OznacChybejici(QLabel* label, QComboBox* combo);

    QLabel* LabPozn;
    QComboBox* CombPozn;
    QPushButton* ButVlozPozn;
    QPushButton* ButVymazPozn;
    QLabel* LabNMD;
    QComboBox* CombNMD;
    QPushButton* ButVlozNMD;
    QPushButton* ButVymazNMD;
    QLabel* LabDTO;
    QComboBox* CombDTO;
    QPushButton* ButVlozDTO;
    QPushButton* ButVymazDTO;
    QPushButton* ButUloz;
    QPushButton* ButNeukl;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Vloz(QComboBox* combo, forest::TVybTextMN* sada);
    void Vymaz(QComboBox* combo, forest::TVybTextMN* sada);
    void UlozSady(QComboBox* combo, forest::TVybTextMN* sada);
    void Uloz();

    forest::TPoznNmdDto& texty_;
    QString adresar_;
    int ulozeno_ = 0;
};

} // namespace melvoj
