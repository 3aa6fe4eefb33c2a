/*
 * Turns the application's single focus signal into enter and leave calls per grid, and later cuts
 * those connections.
 */
#include "programs/melvoj/dialogs/gridfocus.h"

#include "forest/ui/stringgridmuj.h"

#include <QApplication>

namespace melvoj {

void SledujFokusGridu(QObject* vlastnik, const TGridy& gridy, std::function<bool()> zapnuto,
                      std::function<void(forest::ui::TStringGridMuj*)> vstup,
                      std::function<void(forest::ui::TStringGridMuj*)> opusteni)
{
    QObject::connect(qApp, &QApplication::focusChanged, vlastnik, [=](QWidget* stary, QWidget* novy) {
        for (forest::ui::TStringGridMuj* grid : gridy) {
            // A cell editor is a descendant of its grid, so focus moving between the two is
            // neither a leave nor an enter.
            const auto uvnitr = [grid](QWidget* w) { return w && (w == grid || grid->isAncestorOf(w)); };
            if (zapnuto() && uvnitr(stary) && !uvnitr(novy))
                opusteni(grid);
            if (zapnuto() && !uvnitr(stary) && uvnitr(novy))
                vstup(grid);
        }
    });
}

void PustGridy(QObject* vlastnik, const TGridy& gridy)
{
    // A null slot matches whatever this signal calls on the receiver, so the lambda connected
    // above goes too.
    QObject::disconnect(qApp, &QApplication::focusChanged, vlastnik, nullptr);
    for (forest::ui::TStringGridMuj* grid : gridy) {
        QObject::disconnect(qApp, &QApplication::focusChanged, grid, nullptr);
        grid->SetObLesMN(nullptr);
    }
}

} // namespace melvoj
