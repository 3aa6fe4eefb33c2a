#pragma once
// "Mantax - čtení ze sériového portu": the caliper's memory received over
// the serial line (or read from dataprum.dat, or built from a tree list
// file), then decoded into "$" records.
#include "programs/pastov/prumerky/mantaxport.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace pastov::prumerky {

class TFMantSerial : public QDialog {
    Q_OBJECT
public:
    // `adresar`: the program directory (Pastov.INI, binarni.dat, the
    // dataprum files, treelist.dig).
    explicit TFMantSerial(QString adresar, QWidget* parent = nullptr);

    bool DataPrectena() const { return prectena_; }
    const QByteArray& Dump() const { return dump_; }
    // The "$" records of the dump (treelist.dig and, when asked, dataprum.txt
    // written beside).
    QStringList DecodeMantaxDump();
    // The dump of a tree list file, read as a dump from dataprum.dat.
    void ImportTreelistu(const QString& soubor);
    // The dump of dataprum.dat, when it exists.
    void ZeSouboru();
    bool Ladeni() const { return ladeni_; }

    QPushButton* BOK = nullptr;
    QPushButton* BZrus = nullptr;
    QPushButton* BZDigSouboru = nullptr;
    QPushButton* BDoSouboru = nullptr;
    QPushButton* BZeSouboru = nullptr;
    QCheckBox* CBUlozPrevData = nullptr;
    QCheckBox* CBZahrnVysky = nullptr;
    QLabel* Stav = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void Dokonceno(const QByteArray& dump);
    void DoSouboru();
    QString Cesta(const QString& jmeno) const;

    QString adresar_;
    bool ladeni_ = false;
    bool prectena_ = false;
    QByteArray dump_;
    TMantaxPort port_;
};

} // namespace pastov::prumerky
