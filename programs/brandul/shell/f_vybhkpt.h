#pragma once
// Brandul's main window: it opens the unit at its first showing, holds the
// print options (debarked values, ending the print job, the book's font)
// and offers every print, report and spreadsheet through its menu.
#include "programs/brandul/shell/selectionforms.h"

#include <QMainWindow>
#include <QString>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace forest {
class TLesniCelek;
} // namespace forest

namespace brandul {

// The edition flags of the unit header that change the title.
struct TEdice {
    bool velbor = false;
    bool mirtal = false;
    bool park1 = false;
    bool kravnik1 = false;
};

// "Brandul 20" + the version's year digits, replaced by the title of each
// edition that is set (the last one wins), then a blank and the data directory.
QString BrandulTitle(const QString& rokVerze, const TEdice& edice, const QString& adresarDat);

// The message of a command that comes with a later version of the program.
QString NotAvailableMessage();

class TFVybHkPt : public QMainWindow {
public:
    // `programDirectory` holds vzv.ini.
    explicit TFVybHkPt(const QString& programDirectory, QWidget* parent = nullptr);
    ~TFVybHkPt() override;

    // The first showing: opens the unit of `dataDirectory` (empty: vzv.ini
    // [DATABASE] DATA), reads the font and builds the title; false with a
    // Czech message when the unit does not open.
    bool OtevriData(const QString& dataDirectory, QString& chyba);
    forest::TLesniCelek* Celek() const { return celek_.get(); }
    const QString& FontName() const { return font_; }
    const QString& ProgramDirectory() const { return programDirectory_; }
    // The hidden progress line of the computations.
    QLineEdit* Edit1() const { return edit1_; }
    // What the window hands the selection form of that name.
    TPredaniFormulari PredaniPro(const QString& formular) const;
    // Opens a selection form modally and ends a print job it left open.
    void OtevriFormular(const QString& formular);
    // The closing: the font name written to vzv.ini.
    void Zavri();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void CreateMenu();
    QString VzvIni() const;

    QString programDirectory_;
    QString font_ = QStringLiteral("Arial CE");
    bool opened_ = false;
    bool zavreno_ = false;
    QLineEdit* edit2_ = nullptr;
    QLineEdit* edFont_ = nullptr;
    QCheckBox* chOdkor_ = nullptr;
    QCheckBox* chUkonTisk_ = nullptr;
    QLineEdit* edit1_ = nullptr;
    std::unique_ptr<forest::TLesniCelek> celek_;
};

// Makes the main block create TFVybHkPt as the program's main window.
void InstallMainForm();

} // namespace brandul
