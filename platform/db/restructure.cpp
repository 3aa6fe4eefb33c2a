#include "platform/db/restructure.h"

#include "platform/db/dbasestore.h"
#include "platform/db/paradoxmemo.h"
#include "platform/db/paradoxstore.h"
#include "platform/db/session.h"
#include "platform/db/store.h"
#include "platform/db/tablewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace platform::db {
namespace detail {
namespace {

void CheckNotOpen(const QString& path)
{
    if (TTableStore::FindOpen(path))
        throw EDatabaseError(TDbErrorCode::TableBusy,
                             QStringLiteral("Tabulka %1 je otevřená; její strukturu nelze změnit.").arg(path));
}

void CheckNames(const std::vector<TFieldDef>& defs)
{
    for (size_t i = 0; i < defs.size(); ++i) {
        if (defs[i].Name.trimmed().isEmpty())
            throw EDatabaseError(TDbErrorCode::InvalidStructure, QStringLiteral("Pole tabulky nemá jméno."));
        for (size_t j = 0; j < i; ++j)
            if (defs[j].Name.compare(defs[i].Name, Qt::CaseInsensitive) == 0)
                throw EDatabaseError(TDbErrorCode::InvalidStructure,
                                     QStringLiteral("Pole %1 je v tabulce dvakrát.").arg(defs[i].Name));
    }
}

px::Language LanguageForNewTable(const QString& path)
{
    const QFileInfo target(path);
    const QDir dir(target.path());
    for (const QString& e : dir.entryList({QStringLiteral("*.db"), QStringLiteral("*.DB"), QStringLiteral("*.Db")},
                                          QDir::Files, QDir::Name)) {
        if (e.compare(target.fileName(), Qt::CaseInsensitive) == 0)
            continue;
        QFile f(dir.filePath(e));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        try {
            const px::Header h = px::ParseHeader(f.read(0x2000), f.fileName());
            if (h.fileType == px::kFileKeyed || h.fileType == px::kFileUnkeyed)
                return px::LanguageOf(h);
        } catch (const EDatabaseError&) {
        }
    }
    return {};
}

int FindField(const std::vector<TFieldDef>& defs, const QString& name)
{
    for (size_t i = 0; i < defs.size(); ++i)
        if (defs[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

} // namespace

void RemoveStaleCompanions(const QString& tablePath, bool keepMemo)
{
    RemoveSecondaryIndexes(tablePath);
    for (const QString& f : CompanionFiles(tablePath)) {
        const QString suffix = QFileInfo(f).suffix().toLower();
        if (suffix == QLatin1String("val") || (!keepMemo && suffix == QLatin1String("mb")))
            QFile::remove(f);
    }
}

void RemoveSecondaryIndexes(const QString& tablePath)
{
    static const QRegularExpression secondary(QStringLiteral("^(x[0-9a-f]{2}|y[0-9a-f]{2}|xg[0-9a-f]|yg[0-9a-f])$"),
                                              QRegularExpression::CaseInsensitiveOption);
    for (const QString& f : CompanionFiles(tablePath))
        if (secondary.match(QFileInfo(f).suffix()).hasMatch())
            QFile::remove(f);
}

void CreateTableFile(const QString& path, const TFieldDefs& fields, const TIndexDefs& indexes)
{
    std::vector<TFieldDef> defs(fields.begin(), fields.end());
    if (defs.empty())
        throw EDatabaseError(TDbErrorCode::InvalidStructure, QStringLiteral("Tabulka %1 nemá žádná pole.").arg(path));
    CheckNames(defs);
    bool hasBlob = false;
    for (const auto& d : defs)
        hasBlob = hasBlob || IsBlobType(d.DataType);
    if (TableFormatOf(path) == TTableFormat::DBase) {
        QByteArray memo;
        if (hasBlob) {
            memo = QByteArray(512, '\0');
            memo[0] = 1;
        }
        dbf::WriteTable(path, defs, {}, memo, 1250);
        return;
    }
    int keyCount = 0;
    if (const TIndexDef* primary = indexes.Primary()) {
        const QStringList names = primary->FieldList();
        for (const QString& n : names) {
            if (keyCount >= static_cast<int>(defs.size()) || defs[static_cast<size_t>(keyCount)].Name.compare(n, Qt::CaseInsensitive) != 0)
                throw EDatabaseError(TDbErrorCode::InvalidStructure,
                                     QStringLiteral("Primární index tabulky %1 musí tvořit její první pole v pořadí.").arg(path));
            ++keyCount;
        }
    }
    std::vector<px::Field> pxFields;
    int recordSize = 0;
    for (const auto& d : defs) {
        pxFields.push_back(px::FieldFromDef(d));
        recordSize += pxFields.back().length;
    }
    const px::Header header = px::BuildTableHeader(pxFields, keyCount, px::BlockSizeCodeFor(recordSize),
                                                   LanguageForNewTable(path), QFileInfo(path).completeBaseName());
    const px::Files files = px::BuildFiles(header, {});
    const QByteArray memo = px::TMemoFile::EmptyFile();
    px::ReplaceTableFiles(path, files, hasBlob ? &memo : nullptr);
    RemoveStaleCompanions(path, hasBlob);
}

void AddPrimaryIndex(const QString& path, const QStringList& fields)
{
    CheckNotOpen(path);
    if (TableFormatOf(path) == TTableFormat::DBase)
        throw EDatabaseError(TDbErrorCode::InvalidStructure,
                             QStringLiteral("Tabulka dBase %1 nemůže mít primární index.").arg(path));
    auto store = TTableStore::Open(path, TSession::Default().Passwords(), true);
    if (!store->Writable())
        throw EDatabaseError(TDbErrorCode::ReadOnly, QStringLiteral("Do tabulky %1 nelze zapisovat.").arg(path));
    const TFieldDefs defs = store->FieldDefs();
    for (int i = 0; i < fields.size(); ++i)
        if (i >= defs.Count() || defs[i].Name.compare(fields[i], Qt::CaseInsensitive) != 0)
            throw EDatabaseError(TDbErrorCode::InvalidStructure,
                                 QStringLiteral("Primární index tabulky %1 musí tvořit její první pole v pořadí.").arg(path));
    std::vector<int> source;
    for (int i = 0; i < defs.Count(); ++i)
        source.push_back(i);
    store->Rewrite(defs.Items(), source, static_cast<int>(fields.size()));
}

} // namespace detail

void AlterTable(const QString& tablePath, const std::vector<TAlterOperation>& operations)
{
    using namespace detail;
    CheckNotOpen(tablePath);
    auto store = TTableStore::Open(tablePath, TSession::Default().Passwords(), true);
    if (!store->Writable())
        throw EDatabaseError(TDbErrorCode::ReadOnly, QStringLiteral("Do tabulky %1 nelze zapisovat.").arg(tablePath));
    std::vector<TFieldDef> defs = store->FieldDefs().Items();
    std::vector<int> source;
    for (size_t i = 0; i < defs.size(); ++i)
        source.push_back(static_cast<int>(i));
    const int keys = store->KeyFieldCount();
    auto isKey = [&](int at) { return source[static_cast<size_t>(at)] >= 0 && source[static_cast<size_t>(at)] < keys; };
    for (const auto& op : operations) {
        switch (op.kind) {
        case TAlterOperation::Kind::AddField:
            if (FindField(defs, op.field.Name) >= 0)
                throw EDatabaseError(TDbErrorCode::InvalidStructure,
                                     QStringLiteral("Pole %1 už v tabulce %2 je.").arg(op.field.Name, tablePath));
            defs.push_back(op.field);
            source.push_back(-1);
            break;
        case TAlterOperation::Kind::DropField:
        case TAlterOperation::Kind::ChangeField: {
            const int at = FindField(defs, op.name);
            if (at < 0)
                throw EDatabaseError(TDbErrorCode::FieldNotFound,
                                     QStringLiteral("Pole %1 v tabulce %2 není.").arg(op.name, tablePath));
            if (isKey(at))
                throw EDatabaseError(TDbErrorCode::InvalidStructure,
                                     QStringLiteral("Pole %1 patří do primárního klíče tabulky %2.").arg(op.name, tablePath));
            if (op.kind == TAlterOperation::Kind::DropField) {
                defs.erase(defs.begin() + at);
                source.erase(source.begin() + at);
            } else {
                TFieldDef def = op.field;
                if (def.Name.isEmpty())
                    def.Name = defs[static_cast<size_t>(at)].Name;
                defs[static_cast<size_t>(at)] = def;
            }
            break;
        }
        }
    }
    if (defs.empty())
        throw EDatabaseError(TDbErrorCode::InvalidStructure,
                             QStringLiteral("Tabulka %1 by neměla žádné pole.").arg(tablePath));
    CheckNames(defs);
    store->Rewrite(defs, source, keys);
}

} // namespace platform::db
