#pragma once
// The selection forms that the main window opens (the management book,
// the area table, the KORV book), registered by name so that the main
// window and the batch runs reach them alike.
#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

namespace forest {
class TLesniCelek;
}

namespace brandul {

// What the main window hands a selection form before it shows it.
struct TPredaniFormulari {
    QString font;               // the book's font name
    bool ukoncovatTisk = true;  // "Ukončovat tisk": end each print action's job
    forest::TLesniCelek* celek = nullptr;
};

// A control of a form that a batch item sets in its own way (a grid, the
// current row); the rest of the controls are set generically.
class TBatchControls {
public:
    virtual ~TBatchControls() = default;
    // `radek=N`: row N (from 1) of the selection becomes current; false
    // with a Czech message when the form has no such row.
    virtual bool NastavRadek(int radek, QString& chyba);
    // NAME=VALUE of a control set in the form's own way: false when the
    // form leaves it to the generic setting; `chyba` set on a bad value.
    virtual bool NastavZvlastni(const QString& jmeno, const QString& hodnota, QString& chyba);
};

class TVyberovyFormular : public QDialog, public TBatchControls {
public:
    using QDialog::QDialog;
    // Prepares the form as at its showing with what the main window hands it.
    virtual void Priprav(const TPredaniFormulari& predani) = 0;
    // The form's closing (its settings written); run once however it closes.
    void done(int result) override;
    void Zavri();

protected:
    virtual void PriZavreni() {}

private:
    bool zavreno_ = false;
};

using TTovarnaFormulare = std::function<std::unique_ptr<TVyberovyFormular>(QWidget* parent)>;

// Registers a form under its name ("FVybTisk", "FVybPT", "FVybKORV").
void RegisterSelectionForm(const QString& name, TTovarnaFormulare factory);
bool SelectionFormRegistered(const QString& name);
std::unique_ptr<TVyberovyFormular> CreateSelectionForm(const QString& name, QWidget* parent = nullptr);

} // namespace brandul
