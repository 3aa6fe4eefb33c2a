#pragma once
// The windows' side of the reading frame: the progress window "Čtení dat"
// of a walk, the main window of a program of the frame, and the start of a
// program with one main window (its command without a window, or the
// window).
#include "programs/ctenidat/cteni.h"

#include <QDialog>
#include <QMainWindow>
#include <QTextStream>

#include <functional>
#include <memory>

class QProgressBar;
class QPushButton;

namespace forest {
class TLesniCelek;
}

namespace ctenidat {

class TFRData final : public QDialog {
public:
    explicit TFRData(QWidget* parent = nullptr);
    // Runs `beh` (a walk of `cteni`) with the window shown, the bar at the
    // compartments done and the window repainted after each; the window is
    // closed however `beh` ends.
    void Behem(TCteniDat& cteni, const std::function<void()>& beh);

private:
    QProgressBar* ProgressBar1;
};

// A button named `jmeno` for the scripted runs.
QPushButton* Tlacitko(const QString& text, const char* jmeno);

// The main window of Hollim and Mordan: the unit of the data directory
// loaded once before the window is shown, the reading window of a run, and
// one run at a time.
class TOknoCteni : public QMainWindow {
public:
    ~TOknoCteni() override;
    // The unit and the directories; false after the Czech message when
    // either fails (the program then ends).
    bool NactiCelek();

protected:
    // `zdroj`: the data directory (empty: vzv.ini [Database] Data); the
    // species volumes under bark when `bezKury`.
    TOknoCteni(QString adresarProgramu, QString zdroj, bool bezKury, QWidget* parent = nullptr);
    // After the unit is loaded.
    virtual void PoNacteni() {}
    // Runs `beh` (a walk of cteni_) with `tlacitko` disabled and the reading
    // window shown; false, nothing done, without a unit or while a run goes
    // on (a second run would delete the table being filled).
    bool Spust(QWidget* tlacitko, const std::function<void()>& beh);

    const QString adresarProgramu_;
    TAdresareCteni adresare_;
    std::unique_ptr<forest::TLesniCelek> celek_;
    TCteniDat cteni_;

private:
    const QString zdroj_;
    const bool bezKury_;
    TFRData* FRData;
};

using TDavka = std::function<int(const QStringList& argumenty, QTextStream& out, QTextStream& err)>;
// The main window of the program directory (`--nastaveni DIR`, else the
// program's own) and the data directory ZDROJ (empty: vzv.ini's).
using TOkno = std::function<std::unique_ptr<QWidget>(const QString& adresarProgramu, const QString& zdroj)>;

// The whole program of one main window: `davka` for --batch, --help or a
// wrong command line (it prints its usage), without a display; otherwise
// the window of `okno`, `priprav` (false ends the program with 1) before it
// is shown. The window takes at most `zdrojuOkna` data directories; more
// go to `davka`, which refuses them.
int SpustProgram(int argc, char** argv, const TDavka& davka, const TOkno& okno,
                 const std::function<bool(QWidget&)>& priprav = {}, int zdrojuOkna = 1);

} // namespace ctenidat
