#pragma once
// The code-list dialogs: plain data-aware grids over one table each (three
// for the organisation units) of the management-set directory. The grids
// post every edit at once; the dialogs hold no copy of the data.
#include "dialogs/forms/tablegrid.h"
#include "platform/db/table.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QHBoxLayout;

namespace melvoj {

// Ends the grids' edits and posts what they keep; when that fails the user
// chooses whether to close without saving. True: the dialog may close.
bool MuzeZavrit(const std::vector<dialogs::TTableGrid*>& grids);
// Unbinds each grid, then posts and closes its table; errors are ignored.
void ZavriTabulky(const std::vector<std::pair<dialogs::TTableGrid*, platform::db::TTable*>>& grids);

// Opens the dialog's tables (`otevri`), shows it modally and closes them
// (`uzavri`). When opening fails the error is reported, nothing is shown
// and the answer is false.
bool UkazModalne(QDialog& dialog, const std::function<void()>& otevri, const std::function<void()>& uzavri);

class TCiselnikovyDialog : public QDialog {
    Q_OBJECT
public:
    // A grid named `Jmeno` over the table file `Soubor`, with an optional
    // caption above it; the grids stand side by side.
    struct TMrizka {
        const char* Jmeno;
        const char* Soubor;
        const char* Popisek = nullptr;
    };
    TCiselnikovyDialog(const QString& jmeno, const QString& titulek, std::vector<TMrizka> mrizky, QWidget* parent);
    ~TCiselnikovyDialog() override;

    // Opens every table from the directory, read-only under the lock.
    // EDatabaseError when a table is missing.
    void Otevri(const QString& adresar, bool zamceno);
    // Makes the grid's row the nearest to the key of the table's primary
    // index (the last row when every key is smaller).
    void NastavNaKlic(int mrizka, const QVariant& klic);
    // Posts and closes every table; errors are ignored.
    void Uzavri();

    int PocetMrizek() const { return static_cast<int>(grids_.size()); }
    dialogs::TTableGrid* Mrizka(int i) const { return grids_.at(static_cast<size_t>(i)); }
    platform::db::TTable& Tabulka(int i) const { return *tables_.at(static_cast<size_t>(i)); }

    // Closing ends an open edit and posts what is kept; when that fails the
    // user chooses whether to close without saving.
    void done(int result) override;

protected:
    // Before the tables open (ORGUR3.DB is created here when missing).
    virtual void PredOtevrenim(const QString& adresar) { Q_UNUSED(adresar); }

private:
    void PridejMrizku(const TMrizka& mrizka);

    QHBoxLayout* grids_layout_;
    std::vector<std::unique_ptr<platform::db::TTable>> tables_;
    std::vector<dialogs::TTableGrid*> grids_;
};

class TFSP_Majet final : public TCiselnikovyDialog {
    Q_OBJECT
public:
    explicit TFSP_Majet(QWidget* parent = nullptr);
};

class TFSP_OLH final : public TCiselnikovyDialog {
    Q_OBJECT
public:
    explicit TFSP_OLH(QWidget* parent = nullptr);
};

class TFSP_Katast final : public TCiselnikovyDialog {
    Q_OBJECT
public:
    explicit TFSP_Katast(QWidget* parent = nullptr);
};

class TFSP_OrgUr final : public TCiselnikovyDialog {
    Q_OBJECT
public:
    explicit TFSP_OrgUr(QWidget* parent = nullptr);

protected:
    void PredOtevrenim(const QString& adresar) override;
};

// "PLT dle  LT": PLT_LT.DB (created with PLT and LT when missing), the
// columns under their labels.
class TFPLT_LT final : public TCiselnikovyDialog {
public:
    explicit TFPLT_LT(QWidget* parent = nullptr);
    void Popisy();

protected:
    void PredOtevrenim(const QString& adresar) override;
};

// "Smluvně chráněná území": the unit's list CisSCHU.db.
class TFSmlChrUz final : public TCiselnikovyDialog {
public:
    explicit TFSmlChrUz(QWidget* parent = nullptr);
};

// The what's-new window: one read-only memo with the release notes.
class TFSpCoJeNov final : public QDialog {
    Q_OBJECT
public:
    explicit TFSpCoJeNov(QWidget* parent = nullptr);
};

} // namespace melvoj
