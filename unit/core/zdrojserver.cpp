#include "unit/core/zdrojserver.h"

#include "forest/model/unittree.h"
#include "platform/db/server/serverdatabase.h"
#include "platform/db/types.h"

namespace forest {

namespace {

class TZdrojLHP : public TZdrojCelku {
public:
    TZdrojLHP(std::unique_ptr<platform::db::TServerDatabase> db, storage::TParLHC par)
        : db_(std::move(db)), par_(par), cteni_(*db_, par)
    {
    }
    ~TZdrojLHP() override
    {
        if (db_->InTransaction())
            db_->Rollback();
    }

    QString JakBylNacten() const override { return QStringLiteral("Oracle-LHP"); }

    bool NactiLHC(TLHC& lhc, QString& chyba) override
    {
        try {
            // A new walk reads a new snapshot.
            if (db_->InTransaction())
                db_->Rollback();
            db_->StartSnapshot();
            if (!cteni_.NactiLHC(lhc, verze_, chyba))
                return false;
            oddeleni_ = cteni_.Oddeleni();
            dalsi_ = 0;
        } catch (const platform::db::EDatabaseError& e) {
            chyba = QStringLiteral("LHC %1 nelze z databáze LHP načíst: %2").arg(par_.Text(), e.Message());
            return false;
        }
        return true;
    }

    TOddeleni* NactiDalsiOddeleni(TLHC& lhc, QStringList& zpravy) override
    {
        while (dalsi_ < oddeleni_.size()) {
            const auto [odd, id] = oddeleni_[dalsi_++];
            if (TOddeleni* o = cteni_.NactiOddeleni(lhc, odd, id, zpravy))
                return o;
        }
        return nullptr;
    }

    bool JeKonecOddeleni() const override { return dalsi_ >= oddeleni_.size(); }

    TOddeleni* NactiOddeleniCislo(const QString& cislo, TLHC& lhc, QStringList& zpravy) override
    {
        bool ok = false;
        const qint32 hledane = cislo.trimmed().toInt(&ok);
        for (const auto& [odd, id] : oddeleni_)
            if (ok && odd == hledane)
                return cteni_.NactiOddeleni(lhc, odd, id, zpravy);
        return nullptr;
    }

    QStringList CislaOddeleni() override
    {
        QStringList cisla;
        for (const auto& p : oddeleni_)
            cisla << QString::number(p.first);
        return cisla;
    }

    qint32 Verze() const { return verze_; }

private:
    std::unique_ptr<platform::db::TServerDatabase> db_;
    storage::TParLHC par_;
    storage::TCteniLHP cteni_;
    std::vector<std::pair<qint32, qint32>> oddeleni_;
    size_t dalsi_ = 0;
    qint32 verze_ = 0;
};

} // namespace

std::unique_ptr<TZdrojCelku> VytvorZdrojLHP(std::unique_ptr<platform::db::TServerDatabase> db, storage::TParLHC par)
{
    return std::make_unique<TZdrojLHP>(std::move(db), par);
}

std::optional<qint32> VerzeZdrojeLHP(const TZdrojCelku& zdroj)
{
    if (const auto* lhp = dynamic_cast<const TZdrojLHP*>(&zdroj))
        return lhp->Verze();
    return std::nullopt;
}

} // namespace forest
