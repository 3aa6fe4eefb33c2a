/*
 * Opens the two table sets of a copy, the source first and the target second. Creation is steered
 * by switches in a shared settings object, so Vytvor sets them through a guard for the length of
 * one creation. If either set fails to open, its pointer is null and OtevriModuly returns false.
 */
#include "programs/nivelka/kopie/moduly.h"

#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/settings.h"

namespace nivelka {

// Defaulted here, where ovr98.h makes TOvr98 complete, as destroying it through a unique_ptr
// requires.
TModuly::TModuly() = default;
TModuly::~TModuly() = default;
TModuly::TModuly(TModuly&&) noexcept = default;
TModuly& TModuly::operator=(TModuly&&) noexcept = default;

namespace {

// The host switches of the creation, put back whichever way it ends.
class TPrepinaceVytvoreni {
public:
    TPrepinaceVytvoreni(bool nacitat, bool jenProCteni, bool novyAdresar) : n_(storage::NastaveniOvr98()), puvodni_(n_)
    {
        n_.CistDataNacist = nacitat;
        n_.JenProCteni = jenProCteni;
        n_.NovyAdresar = novyAdresar;
    }
    // Puts back just the three switches; other settings changed during the creation keep their new
    // values.
    ~TPrepinaceVytvoreni()
    {
        n_.CistDataNacist = puvodni_.CistDataNacist;
        n_.JenProCteni = puvodni_.JenProCteni;
        n_.NovyAdresar = puvodni_.NovyAdresar;
    }
    TPrepinaceVytvoreni(const TPrepinaceVytvoreni&) = delete;
    TPrepinaceVytvoreni& operator=(const TPrepinaceVytvoreni&) = delete;

private:
    // Has to stay declared before puvodni_, which is initialised from it.
    storage::TNastaveniOvr98& n_;
    storage::TNastaveniOvr98 puvodni_;
};

std::unique_ptr<storage::TOvr98> Vytvor(const TVolbyModulu& volby, const QString& adresar, bool zdroj, QString& chyba)
{
    // The source gets reading and read-only on and the new directory off; the target gets the
    // reverse.
    TPrepinaceVytvoreni prepinace(zdroj, zdroj, !zdroj);
    storage::TVytvoreniOvr98 v;
    v.AdresarNastaveni = volby.AdresarNastaveni;
    v.AdresarCiselniku = volby.AdresarCiselniku;
    v.Adresar = adresar;
    v.VyberAdresar = volby.VyberAdresar;
    auto modul = std::make_unique<storage::TOvr98>();
    if (!modul->Vytvor(v, chyba))
        return nullptr;
    return modul;
}

} // namespace

bool OtevriModuly(const TVolbyModulu& volby, TModuly& moduly, QString& chyba)
{
    moduly.Odkud = Vytvor(volby, volby.Odkud, true, chyba);
    // Returning here means that a source that fails to open leaves the target directory untouched.
    if (!moduly.Odkud)
        return false;
    moduly.Kam = Vytvor(volby, volby.Kam, false, chyba);
    return moduly.Kam != nullptr;
}

} // namespace nivelka
