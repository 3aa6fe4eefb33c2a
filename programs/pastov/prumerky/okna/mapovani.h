#pragma once
// The species mapping grid of the caliper imports: the caliper's species
// names in column 0, the program's abbreviation of each in column 1, chosen
// from a list shown over the grid; the mapping remembered in Pastov.INI.
#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;
class QTableWidget;

namespace pastov::prumerky {

class TMapovaniDrevin : public QDialog {
    Q_OBJECT
public:
    // `ini`: Pastov.INI; `poloha`: the key prefix of the window's place in
    // [PracPlo] ("PrumerkaHaglov" gives PrumerkaHaglovLeva/Horni), empty
    // for a window that keeps no place.
    TMapovaniDrevin(QString ini, QString poloha, QWidget* parent = nullptr);
    ~TMapovaniDrevin() override;

    // The window's place from [PracPlo] when Pastov.INI exists.
    void NactiPolohu();

    // The grid filled with the names (and, when Pastov.INI exists, the
    // abbreviations remembered for them; with `zname` a name that is an
    // abbreviation stands for itself); the list of every abbreviation.
    void NaplnMrizku(const QStringList& jmena, bool zname);
    QStringList Jmena() const;
    QStringList Zkratky() const;
    // Writes the abbreviation into column 1 of a row (what a click on the
    // list does for the row clicked last).
    void Prirad(int radek, const QString& zkratka);

    QTableWidget* StringGrid1 = nullptr;
    QListWidget* ZkratPrum = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* UlozKodDrev = nullptr;
    QStringList Seznam; // the names found

protected:
    // The remembered mapping written for every row of two cells.
    void UlozKody();
    const QString& Ini() const { return ini_; }

private:
    void VyberBunku(int radek);

    QString ini_;
    QString poloha_;
    int radekVyberu_ = -1;
};

} // namespace pastov::prumerky
