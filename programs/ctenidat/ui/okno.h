#pragma once
// The windows' side of the reading frame: the progress window "Čtení dat"
// of a walk, and the start of Hollim, Lubrev and Mordan (their command
// without a window, or their main window).
#include "programs/ctenidat/cteni.h"

#include <QDialog>
#include <QTextStream>

#include <functional>
#include <memory>

class QProgressBar;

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

using TDavka = std::function<int(const QStringList& argumenty, QTextStream& out, QTextStream& err)>;
// The main window of the program directory (`--nastaveni DIR`, else the
// program's own) and the data directory ZDROJ (empty: vzv.ini's).
using TOkno = std::function<std::unique_ptr<QWidget>(const QString& adresarProgramu, const QString& zdroj)>;

// The whole program: `davka` for --batch, --help or a wrong command line
// (it prints its usage), without a display; otherwise the window of `okno`,
// `priprav` (false ends the program with 1) before it is shown.
int SpustProgram(int argc, char** argv, const TDavka& davka, const TOkno& okno,
                 const std::function<bool(QWidget&)>& priprav = {});

} // namespace ctenidat
