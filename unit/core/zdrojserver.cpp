/*
 * Serves a unit compartment by compartment out of a server database. Binding a unit opens a
 * snapshot, then reads the header and the list of compartment keys; the walk and the lookup by
 * number both work from that list, which is empty before the first binding. The template keeps the
 * transaction, the list and the position of the walk, and leaves the reading itself to virtual
 * calls that the two concrete sources pass on to their storage readers. The snapshot stays open
 * during the walk and ends at the next binding or with the source.
 */
#include "unit/core/zdrojserver.h"

#include "forest/codelists/ciselvardo.h"
#include "forest/model/unittree.h"
#include "storage/oracle/gmbstrom.h"
#include "platform/db/server/serverdatabase.h"
#include "platform/db/types.h"

namespace forest {

namespace {

// A source over a server schema: the header and the compartment list read
// in a new snapshot at every binding, the compartments (keys `TKlic`) one
// after another; the database is the source's own.
template <class TKlic>
class TZdrojServeru : public TZdrojCelku {
public:
    TZdrojServeru(std::unique_ptr<platform::db::TServerDatabase> db, storage::TParLHC par, QString kde)
        : db_(std::move(db)), par_(par), kde_(std::move(kde))
    {
    }
    ~TZdrojServeru() override
    {
        if (db_->InTransaction())
            db_->Rollback();
    }

    bool NactiLHC(TLHC& lhc, QString& chyba) override
    {
        try {
            // A repeated binding ends the earlier snapshot first; otherwise the header and the
            // list would not come from a new one.
            if (db_->InTransaction())
                db_->Rollback();
            db_->StartSnapshot();
            if (!CtiHlavicku(lhc, chyba))
                return false;
            oddeleni_ = CtiOddeleni();
            // dalsi_ is an index into oddeleni_, so a new list always starts the walk again.
            dalsi_ = 0;
        } catch (const platform::db::EDatabaseError& e) {
            chyba = QStringLiteral("LHC %1 nelze %2 načíst: %3").arg(par_.Text(), kde_, e.Message());
            return false;
        }
        return true;
    }

    TOddeleni* NactiDalsiOddeleni(TLHC& lhc, QStringList& zpravy) override
    {
        // The key is used up before it is read, so a compartment for which Cti gives null is
        // passed over and not tried again. If the third of five keys gives null, the third call
        // returns the fourth compartment.
        while (dalsi_ < oddeleni_.size())
            if (TOddeleni* o = Cti(lhc, oddeleni_[dalsi_++], zpravy))
                return o;
        return nullptr;
    }

    // Tells only that no key is left. While it is false, NactiDalsiOddeleni may still return null
    // when the remaining keys yield no compartment.
    bool JeKonecOddeleni() const override { return dalsi_ >= oddeleni_.size(); }

    // Reads by number without moving the walk. Blanks around the number are ignored, text that is
    // not a number finds nothing, and of several keys with the same number the first is taken.
    TOddeleni* NactiOddeleniCislo(const QString& cislo, TLHC& lhc, QStringList& zpravy) override
    {
        bool ok = false;
        const qint32 hledane = cislo.trimmed().toInt(&ok);
        for (const TKlic& k : oddeleni_)
            if (ok && Cislo(k) == hledane)
                return Cti(lhc, k, zpravy);
        return nullptr;
    }

    QStringList CislaOddeleni() override
    {
        QStringList cisla;
        for (const TKlic& k : oddeleni_)
            cisla << QString::number(Cislo(k));
        return cisla;
    }

protected:
    // The first two are called inside the try of NactiLHC, which turns a database error into its
    // message; an error thrown by Cti passes through to the caller of the walk.
    virtual bool CtiHlavicku(TLHC& lhc, QString& chyba) = 0;
    virtual std::vector<TKlic> CtiOddeleni() = 0;
    virtual TOddeleni* Cti(TLHC& lhc, const TKlic& klic, QStringList& zpravy) = 0;
    static qint32 Cislo(const std::pair<qint32, qint32>& k) { return k.first; }
    static qint32 Cislo(qint32 k) { return k; }

    // Must stay in the base class: the derived readers are built on *db_, and a base is
    // constructed before and destroyed after the members of the derived class.
    std::unique_ptr<platform::db::TServerDatabase> db_;
    storage::TParLHC par_;

private:
    QString kde_;
    std::vector<TKlic> oddeleni_;
    size_t dalsi_ = 0;
};

class TZdrojLHP : public TZdrojServeru<std::pair<qint32, qint32>> {
public:
    // The parameter is empty once it has been moved into the base, so the reader is built on *db_.
    TZdrojLHP(std::unique_ptr<platform::db::TServerDatabase> db, storage::TParLHC par)
        : TZdrojServeru(std::move(db), par, QStringLiteral("z databáze LHP")), cteni_(*db_, par)
    {
    }
    QString JakBylNacten() const override { return QStringLiteral("Oracle-LHP"); }
    qint32 Verze() const { return verze_; }

protected:
    bool CtiHlavicku(TLHC& lhc, QString& chyba) override { return cteni_.NactiLHC(lhc, verze_, chyba); }
    std::vector<std::pair<qint32, qint32>> CtiOddeleni() override { return cteni_.Oddeleni(); }
    TOddeleni* Cti(TLHC& lhc, const std::pair<qint32, qint32>& k, QStringList& zpravy) override
    {
        return cteni_.NactiOddeleni(lhc, k.first, k.second, zpravy);
    }

private:
    storage::TCteniLHP cteni_;
    qint32 verze_ = 0;
};

class TZdrojGMB : public TZdrojServeru<qint32> {
public:
    TZdrojGMB(std::unique_ptr<platform::db::TServerDatabase> db, storage::TParLHC par)
        : TZdrojServeru(std::move(db), par, QStringLiteral("ze schématu gmb")), cteni_(*db_, par), ciselniky_(*db_, par.Id)
    {
    }
    // The container is found in the unit but points to ciselniky_, a member of this source, so the
    // pointer is taken back before the member goes. The container must therefore still exist at
    // this moment.
    ~TZdrojGMB() override
    {
        if (kontejner_)
            kontejner_->SetOraGMB(nullptr);
    }
    QString JakBylNacten() const override { return QStringLiteral("GMB-Oracle"); }

protected:
    bool CtiHlavicku(TLHC& lhc, QString& chyba) override
    {
        if (!cteni_.NactiLHC(lhc, chyba))
            return false;
        // The container names codes from the enterprise's code lists.
        kontejner_ = lhc.FindElementOfClass<TCiselVardo>();
        if (kontejner_)
            kontejner_->SetOraGMB(&ciselniky_);
        return true;
    }
    std::vector<qint32> CtiOddeleni() override { return cteni_.Oddeleni(); }
    TOddeleni* Cti(TLHC& lhc, const qint32& odd, QStringList& zpravy) override { return cteni_.NactiOddeleni(lhc, odd, zpravy); }

private:
    storage::TCteniGMB cteni_;
    storage::TCiselnikyGMB ciselniky_;
    TCiselVardo* kontejner_ = nullptr;
};

} // namespace

std::unique_ptr<TZdrojCelku> VytvorZdrojGMB(std::unique_ptr<platform::db::TServerDatabase> db, storage::TParLHC par)
{
    return std::make_unique<TZdrojGMB>(std::move(db), par);
}

std::unique_ptr<TZdrojCelku> VytvorZdrojLHP(std::unique_ptr<platform::db::TServerDatabase> db, storage::TParLHC par)
{
    return std::make_unique<TZdrojLHP>(std::move(db), par);
}

std::optional<qint32> VerzeZdrojeLHP(const TZdrojCelku& zdroj)
{
    // The actual type of the source decides, so a source of another kind gives nullopt and not a
    // version of 0.
    if (const auto* lhp = dynamic_cast<const TZdrojLHP*>(&zdroj))
        return lhp->Verze();
    return std::nullopt;
}

} // namespace forest
