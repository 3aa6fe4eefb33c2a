#pragma once
// The compartment selector of the editor and the question that settles the
// compartment held before another one is shown.
//
// The held compartment is always settled first: saved, discarded at the
// user's word, or kept when it cannot be saved. Only then is the chosen
// one loaded, so typed values are never lost behind the user's back.
#include "forest/base/lesnimnozina.h"

#include <QComboBox>
#include <QStringList>

namespace forest {
class TOddeleni;
}

namespace forest::ui {

// What the selector needs of the unit whose compartments it switches.
class TCelekOddeleni {
public:
    virtual ~TCelekOddeleni() = default;
    // The numbers of the unit's compartments in the data source, in order.
    virtual QStringList SeznamOddeleni() = 0;
    // The compartment held now; nullptr when none is.
    virtual TOddeleni* AktualniOddeleni() = 0;
    // Loads the compartment of that number in place of the held one, which
    // is freed only when the load succeeded. Nullptr when none loaded (the
    // held one stays current); reports of the load go to `zpravy`.
    virtual TOddeleni* NactiMisto(const QString& cislo, QStringList& zpravy) = 0;
    // Writes what changed in the compartment; false with a Czech reason.
    virtual bool UlozOddeleni(TOddeleni& oddeleni, QString& chyba) = 0;
};

// The number of a compartment as the selector lists it.
QString CisloOddeleni(TOddeleni& oddeleni);

// The editor's save policy ([EDITOR] UkladatNaDiskPo); "JenTlacit": the
// compartment is saved only on the explicit command. Empty at start.
QString& UkladatNaDiskPo();
inline const QString kJenTlacit = QStringLiteral("JenTlacit");

// How the held compartment was settled.
enum class TVyrizeniOddeleni {
    Ulozeno,  // nothing to save, or saved now: move on
    Zahozeno, // the user gave up the changes: reload or move on
    Zustat,   // not saved (failure or the user's word): stay, keep the edits
};

// Whether the compartment or anything below it has changes to save.
bool MaNeulozeneZmeny(TOddeleni& oddeleni);

// Fills the input-mode columns of the compartment's rows from the cells
// typed by hand (how stocks, fellings and afforestations were entered).
void NastavZpusobyZadani(TOddeleni& oddeleni);

// Settles the held compartment. With `ulozit` and a policy other than
// "JenTlacit" the changes are saved (after a question when
// PtatSeNaUkladani); otherwise unsaved changes are offered for discarding,
// "Ne" being the default. A failed save shows "Nepodařilo se uložit
// stávající oddělení." and keeps the edits.
TVyrizeniOddeleni VyridOddeleni(TCelekOddeleni& celek, TOddeleni& oddeleni, bool ulozit);

// The compartment selector: lists the unit's compartments and shows the
// chosen one after settling the held one.
class TComboBoxMujOdd : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBoxMujOdd(QWidget* parent = nullptr);
    bool ZeptatSeNaUlozeni = true;
    TCelekOddeleni* Celek() const { return celek_; }
    // Binds the unit (not owned) and lists its compartments, the held one
    // chosen; nullptr unbinds.
    void PripojCelek(TCelekOddeleni* celek);
    // Moves to the compartment of that number; what happened to the held
    // one. Choosing the held one or a number that does not exist changes
    // nothing (Ulozeno, resp. Zustat with "Vybrané oddělení neexistuje.").
    TVyrizeniOddeleni PrepniNa(const QString& cislo);

signals:
    // Another compartment is current now.
    void Prepnuto();

private:
    void Vybrano(int index);
    void UkazDrzene();
    TCelekOddeleni* celek_ = nullptr;
    bool menim_ = false;
};

} // namespace forest::ui
