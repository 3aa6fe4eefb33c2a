#pragma once
// What the whole saves into both schemas share: one transaction from the
// start to the commit, the schema's writer held meanwhile, and a failure
// that rolls everything back and names the element.
#include "storage/oracle/lhpstrom.h"

#include "platform/db/server/serverdatabase.h"
#include "platform/db/types.h"

#include <memory>

namespace storage {

template <class TZapis>
class TUlozeniVTransakci {
public:
    TUlozeniVTransakci(platform::db::TServerDatabase& db, TParLHC par, QString kam) : db_(db), par_(par), kam_(std::move(kam)) {}
    ~TUlozeniVTransakci() { Zrus(); }
    TUlozeniVTransakci(const TUlozeniVTransakci&) = delete;
    TUlozeniVTransakci& operator=(const TUlozeniVTransakci&) = delete;

    bool UlozOddeleni(forest::TOddeleni& oddeleni, QString& chyba)
    {
        if (!zapis_)
            return Selhani(QStringLiteral("Ukládání LHC %1 nezačalo.").arg(par_.Text()), chyba);
        try {
            zapis_->ZapisOddeleni(oddeleni);
        } catch (const platform::db::EDatabaseError& e) {
            return Selhani(QStringLiteral("LHC %1 nebyl uložen %2; %3").arg(par_.Text(), kam_, e.Message()), chyba);
        }
        return true;
    }

    bool Dokonci(QString& chyba)
    {
        if (!zapis_)
            return Selhani(QStringLiteral("Ukládání LHC %1 nezačalo.").arg(par_.Text()), chyba);
        // A writer that gathers rows sends the rest first; a failure names
        // the element as the compartment's save would.
        if constexpr (requires { zapis_->Dopis(); }) {
            try {
                zapis_->Dopis();
            } catch (const platform::db::EDatabaseError& e) {
                return Selhani(QStringLiteral("LHC %1 nebyl uložen %2; %3").arg(par_.Text(), kam_, e.Message()), chyba);
            }
        }
        try {
            zapis_.reset();
            db_.Commit();
        } catch (const platform::db::EDatabaseError& e) {
            return Selhani(QStringLiteral("LHC %1 nebyl uložen %2: %3").arg(par_.Text(), kam_, e.Message()), chyba);
        }
        return true;
    }

    // Rolls back what was written (also done by the destructor); the
    // statements are freed after the rollback, outside the spoilt transaction.
    void Zrus()
    {
        if (db_.InTransaction()) {
            try {
                db_.Rollback();
            } catch (const platform::db::EDatabaseError&) {
                // The connection is gone: nothing was committed.
            }
        }
        zapis_.reset();
    }

protected:
    bool Selhani(const QString& zprava, QString& chyba)
    {
        Zrus();
        chyba = zprava;
        return false;
    }

    platform::db::TServerDatabase& db_;
    TParLHC par_;
    QString kam_; // "do databáze LHP", "do schématu gmb"
    std::unique_ptr<TZapis> zapis_;
};

} // namespace storage
