/*
 * Maps form names to the factories that create them and supplies the default behaviour of the form
 * base classes. Registering a name again replaces its factory, and creating an unregistered name
 * gives null.
 */
#include "programs/brandul/shell/selectionforms.h"

#include <QHash>

namespace brandul {

namespace {

QHash<QString, TTovarnaFormulare>& Registry()
{
    static QHash<QString, TTovarnaFormulare> registry;
    return registry;
}

} // namespace

bool TBatchControls::NastavRadek(int radek, QString& chyba)
{
    chyba = QStringLiteral("Formulář nemá řádek %1.").arg(radek);
    return false;
}

bool TBatchControls::NastavZvlastni(const QString&, const QString&, QString&) { return false; }

void TVyberovyFormular::done(int result)
{
    Zavri();
    QDialog::done(result);
}

void TVyberovyFormular::Zavri()
{
    if (zavreno_)
        return;
    // Set before the hook runs, so that a hook which itself closes the form does not enter it a
    // second time.
    zavreno_ = true;
    PriZavreni();
}

void RegisterSelectionForm(const QString& name, TTovarnaFormulare factory) { Registry().insert(name, std::move(factory)); }

bool SelectionFormRegistered(const QString& name) { return Registry().contains(name); }

std::unique_ptr<TVyberovyFormular> CreateSelectionForm(const QString& name, QWidget* parent)
{
    const auto it = Registry().constFind(name);
    return it == Registry().constEnd() ? nullptr : (*it)(parent);
}

} // namespace brandul
