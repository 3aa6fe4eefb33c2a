/*
 * Turns an object's block, letter and kind into a dBase file name, moves that table to the
 * object's row and reads or writes fields there. A request passes from opening the file to an
 * index lookup, and the row reached is accepted once its own CISLO matches the number asked for.
 * The table cursor, the chosen file name, the index held in memory and the stamp of the last
 * successful lookup are shared state, so a change of file resets the others. Field access works on
 * whichever row is current, so a successful locate has to come first.
 */
#include "script/gis/brenkdbf.h"

#include "script/gis/brenkprops.h"

#include "framework/spatial/spaceentity.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/fs/atomicfile.h"
#include "platform/fs/filenames.h"
#include "platform/fs/paths.h"
#include "platform/text/codepage.h"
#include "platform/ui/interaction.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <charconv>
#include <cmath>

namespace script::gis {

using namespace framework;

namespace {
// Shared by all tables. Being a function-local static, it is constructed at first use, whatever
// the initialization order of other statics. While it holds an empty function, Report falls back
// to the platform's warnings.
std::function<void(const QString&)>& Reporter()
{
    static std::function<void(const QString&)> reporter;
    return reporter;
}

void Report(const QString& text)
{
    if (Reporter())
        Reporter()(text);
    else
        platform::Ui().Warn(text);
}

const QString kCislo = QStringLiteral("CISLO");
} // namespace

QString AttributeTableName(const QString& blockName, const QString& letter, qint32 kind)
{
    // The kind zero-padded to four characters, its sign first; built in one
    // piece, since every attribute read of an object asks for its table.
    char digits[16];
    // Widened before negation, because the lowest qint32 has no positive counterpart in 32 bits.
    const qint64 magnitude = kind < 0 ? -qint64(kind) : qint64(kind);
    const qsizetype count = std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits;
    QString name;
    // The 8 covers the backslash, the four characters of ".DBF" and at most three for sign and
    // padding together.
    name.reserve(blockName.size() + letter.size() + count + 8);
    name += blockName;
    name += QLatin1Char('\\');
    name += letter;
    if (kind < 0)
        name += QLatin1Char('-');
    // The sign counts towards the four characters: 12 gives "0012", -7 gives "-007", and 12345
    // stays as it is, without padding.
    for (qsizetype i = count + (kind < 0 ? 1 : 0); i < 4; ++i)
        name += QLatin1Char('0');
    name += QLatin1StringView(digits, count);
    name += QLatin1StringView(".DBF");
    return name;
}

VARDO_DESCRIBE(TSourTarNames)
{
    c.String("SourceName", &Self::SourceName);
    c.String("TargetName", &Self::TargetName);
}

VARDO_DESCRIBE(TMovedItemContainer) { c.String("FileName", &Self::GetFileName, &Self::SetFileName); }

// The name is stored before the file is opened, so GetFileName returns the new name even when the
// open fails and the old pairs remain.
void TMovedItemContainer::SetFileName(const QString& fileName)
{
    fileName_ = fileName;
    QFile file(platform::MapPath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = platform::FromCp1250(file.readAll()).split(QLatin1Char('\n'));
    FreeAll();
    for (QString line : lines) {
        line.remove(QLatin1Char('\r'));
        qsizetype pos = 0;
        while (pos < line.size() && line[pos] == QLatin1Char(' '))
            ++pos;
        // The first blank after the leading ones splits the line, and the target may contain
        // blanks itself: "  abc  def ghi" gives ABC and "DEF GHI". A line with a single word has
        // no target and is skipped below.
        const qsizetype blank = line.indexOf(QLatin1Char(' '), pos);
        const QString source = line.mid(pos, blank < 0 ? -1 : blank - pos).trimmed().toUpper();
        const QString target = blank < 0 ? QString() : line.mid(blank + 1).left(255).trimmed().toUpper();
        if (source.isEmpty() || target.isEmpty())
            continue;
        auto* pair = new TSourTarNames;
        pair->SourceName = source;
        pair->TargetName = target;
        SetNextElement(pair);
    }
}

// Cislo and TransferScript have setters but no getters here. Setting Cislo moves the table to that
// row through LocateCislo, whose result is dropped, so a number without a row goes unnoticed by
// the script.
VARDO_DESCRIBE(TBrenkDBFTable)
{
    c.String("CreateFileName", &Self::CreateFileName);
    c.String("TransferScript", nullptr, &Self::SetTransferScript);
    c.String("ShortTableName", &Self::GetShortTableName).NotStored();
    c.Integer("Cislo", nullptr, &Self::SetCislo);
}

TBrenkDBFTable::TBrenkDBFTable() : table_(std::make_unique<platform::db::TTable>(QStringLiteral("BrenkDBF")))
{
    table_->SetTableType(platform::db::TTableType::ttDBase);
    // Read-only until a write asks for the table (WriteField, SetReadOnly).
    table_->SetReadOnly(true);
}

TBrenkDBFTable::~TBrenkDBFTable()
{
    DropIndex();
    Free(transfer_);
}

void TBrenkDBFTable::SetReporter(std::function<void(const QString&)> reporter) { Reporter() = std::move(reporter); }

// Setting the name already loaded does not read the file again. An empty name or a missing file
// leaves no script at all, so the same name is tried afresh on the next call.
void TBrenkDBFTable::SetTransferScript(const QString& fileName)
{
    if (transfer_ && transfer_->GetFileName() == fileName)
        return;
    Free(transfer_);
    transfer_ = nullptr;
    if (!fileName.isEmpty() && QFileInfo::exists(platform::MapPath(fileName))) {
        transfer_ = new TMovedItemContainer;
        transfer_->SetFileName(fileName);
    }
}

QString TBrenkDBFTable::GetShortTableName()
{
    const QString name = platform::ExtractFileName(fileName_);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

// Failures, null values and an inactive table also give 0, so 0 does not prove that a row holds
// the number zero.
qint32 TBrenkDBFTable::CurrentCislo()
{
    try {
        platform::db::TField* field = table_->Active() ? table_->FindField(kCislo) : nullptr;
        if (!field)
            return 0;
        // A number is taken as it is (every row found is checked here):
        // a whole one in range, as its text would read; anything else as
        // its text reads.
        const QVariant raw = field->Value();
        if (!raw.isValid() || raw.isNull())
            return 0;
        bool ok = false;
        qint64 value = 0;
        switch (raw.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Short:
            value = raw.toLongLong();
            ok = true;
            break;
        case QMetaType::Double: {
            const double number = raw.toDouble();
            // The range is tested before the cast, since converting a double that does not fit is
            // undefined. The + 1 admits -2147483648; the positive 2147483648 passes here too and
            // becomes 0 at the final return.
            ok = std::isfinite(number) && std::trunc(number) == number && std::fabs(number) <= double(INT32_MAX) + 1;
            value = ok ? qint64(number) : 0;
            break;
        }
        default:
            value = field->AsString().trimmed().toLongLong(&ok);
        }
        return ok && value >= INT32_MIN && value <= INT32_MAX ? qint32(value) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// Case is ignored in the table part, and the first dot splits the name: with K0012.DBF chosen,
// "k0012.NAME" resolves to NAME, while "K0013.NAME" is refused and leaves the output untouched.
bool TBrenkDBFTable::ResolveFieldName(const QString& name, QString& field)
{
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        field = name;
        return true;
    }
    if (name.left(dot).compare(GetShortTableName(), Qt::CaseInsensitive) != 0)
        return false;
    field = name.mid(dot + 1);
    return true;
}

// Looks in the field definitions, not in an open row, which is why OpenTableFile clears them when
// the file is missing.
bool TBrenkDBFTable::HasField(const QString& name)
{
    QString field;
    if (!ResolveFieldName(name, field) || field.isEmpty())
        return false;
    return table_->FieldDefs().IndexOf(field) >= 0;
}

// An empty text can mean an empty field, an unknown one, another table's name or a closed table;
// callers cannot tell these apart.
QString TBrenkDBFTable::GetFieldText(const QString& name)
{
    try {
        QString field;
        if (!ResolveFieldName(name, field) || !table_->Active())
            return {};
        platform::db::TField* f = table_->FindField(field);
        return f ? f->AsString() : QString();
    } catch (const std::exception&) {
        return {};
    }
}

// Neither Edit nor Post is called here, unlike in WriteField, and errors are swallowed.
void TBrenkDBFTable::SetFieldText(const QString& name, const QString& text)
{
    try {
        QString field;
        if (!ResolveFieldName(name, field) || !table_->Active())
            return;
        // The write may alter CISLO itself, so the next LocateCislo must not take its shortcut.
        locatedStamp_ = 0;
        if (platform::db::TField* f = table_->FindField(field))
            f->SetAsString(text);
    } catch (const std::exception&) {
    }
}

// Forgets the index in memory and leaves the file on disk alone; the next lookup loads or builds
// it again.
void TBrenkDBFTable::DropIndex()
{
    index_.clear();
    indexOpen_ = false;
    locatedStamp_ = 0;
}

// The index stays loaded, so reopening the same table needs no second read of it.
void TBrenkDBFTable::Close()
{
    locatedStamp_ = 0;
    if (table_->Active())
        table_->Close();
}

void TBrenkDBFTable::SetReadOnly(bool readOnly)
{
    Close();
    table_->SetReadOnly(readOnly);
}

bool TBrenkDBFTable::OpenTableFile(const QString& fileName)
{
    // Mapping a Windows path looks up each of its parts: done once per name.
    if (fileName != mappedFrom_) {
        mappedFrom_ = fileName;
        mapped_ = platform::MapPath(fileName);
    }
    const QString& path = mapped_;
    if (path == fileName_ && table_->Active())
        return true;
    // The index belongs to the previous file. Kept across the change, its entries would point at
    // unrelated rows of the new table.
    if (path != fileName_) {
        Close();
        DropIndex();
        fileName_ = path;
        table_->SetTableName(path);
    }
    if (fileName.isEmpty() || !QFileInfo(path).isFile()) {
        Close();
        table_->FieldDefs().Clear();
        return false;
    }
    return EnsureOpen();
}

bool TBrenkDBFTable::EnsureOpen()
{
    try {
        if (!table_->Active())
            table_->Open();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TBrenkDBFTable::OpenAndLocate(const QString& fileName, qint32 n)
{
    if (!OpenTableFile(fileName)) {
        // Clearing the name makes the next attempt count as a change of file, so even the same
        // path starts with a fresh index.
        fileName_.clear();
        table_->SetTableName(QString());
        return false;
    }
    return LocateCislo(n);
}

bool TBrenkDBFTable::OpenForObject(const QString& blockDir, const QString& letter, qint32 n, qint32 kind)
{
    return OpenAndLocate(AttributeTableName(blockDir, letter, kind), n);
}

// An element that is no space entity, or has other properties, gives false and leaves the
// currently open table as it was.
bool TBrenkDBFTable::OpenForElement(TElement* element)
{
    auto* space = dynamic_cast<TSpaceEntity*>(element);
    auto* props = space ? dynamic_cast<TBrenkProps*>(space->GetProperties()) : nullptr;
    return props && OpenAndLocate(props->GetDBFName(), props->Cislo);
}

QString TBrenkDBFTable::IndexFileName() const { return platform::ChangeFileExt(fileName_, QStringLiteral(".IND")); }

QString TBrenkDBFTable::ExistingIndexName() const
{
    // An index written in another letter case is the same index.
    const QString name = IndexFileName();
    const QString existing = platform::ResolveInDir(platform::ExtractFileDir(name), platform::ExtractFileName(name));
    return QFileInfo::exists(existing) ? existing : name;
}

bool TBrenkDBFTable::OpenIndex()
{
    if (indexOpen_)
        return true;
    lastRecNo_ = 0;
    locatedStamp_ = 0;
    const QString name = ExistingIndexName();
    if (!QFileInfo::exists(name) || IndexIsLinkForWriting(name)) {
        if (RebuildIndex())
            return true;
        Report(QStringLiteral("Index ") + name + QStringLiteral(" je nepřístupný"));
        return false;
    }
    QFile file(name);
    // Entries past the registers' range are never looked at.
    if (!file.open(QIODevice::ReadOnly)) {
        Report(QStringLiteral("Index ") + name + QStringLiteral(" nelze vytvořit"));
        return false;
    }
    // The limit is 500001 entries of 4 bytes, 2000004 bytes, because number 0 has an entry too.
    index_ = file.read(qint64(kMaxIndexedNumber + 1) * 4);
    indexOpen_ = true;
    return true;
}

// Scans the whole table and leaves the cursor at its end, so the caller has to position it again.
// The old index is dropped first; a failure therefore leaves none loaded.
bool TBrenkDBFTable::RebuildIndex()
{
    DropIndex();
    const QString name = ExistingIndexName();
    // Built in memory; the file never grows past the registers' range of
    // numbers.
    QByteArray bytes;
    bool outside = false;
    qint32 current = 0;
    try {
        if (!EnsureOpen())
            return false;
        table_->First();
        while (!table_->Eof()) {
            current = CurrentCislo();
            const qint32 recNo = table_->RecNo();
            if (current < 0 || current > kMaxIndexedNumber) {
                outside = true;
            } else {
                const qsizetype offset = qsizetype(current) * 4;
                // Gaps are filled with 0xFF bytes, which read back as -1. If the first row has
                // CISLO 3, the array grows to 16 bytes: entries 0 to 2 are -1 and bytes 12 to 15
                // hold its record number. When two rows share a number, the later one overwrites
                // the earlier.
                if (bytes.size() < offset + 4)
                    bytes.append(offset + 4 - bytes.size(), char(0xFF));
                qToLittleEndian<qint32>(recNo, bytes.data() + offset);
            }
            table_->Next();
        }
    } catch (const std::exception&) {
        Report(QStringLiteral("Chyba práce s DBF ") + fileName_ + QStringLiteral(" při čtení záznamu pro CISLO = ") +
               QString::number(current));
        Close();
        return false;
    }
    if (outside)
        Report(QStringLiteral("Tabulka ") + fileName_ + QStringLiteral(" má čísla CISLO mimo rozsah 0 až ") +
               QString::number(kMaxIndexedNumber) + QStringLiteral("; tyto řádky nejsou v indexu."));
    // Only a table opened for writing puts the index on disk, renamed in
    // whole, the file it replaces kept beside it as NAME.IND~ (when that
    // copy cannot be written the old file stays). A read-only open reads
    // through the index built here and changes no file; so does an open for
    // writing that finds a link in the index's place (planted in a shared
    // block: its target is neither read nor copied beside nor replaced).
    if (IndexIsLinkForWriting(name))
        Report(QStringLiteral("Index ") + name +
               QStringLiteral(" je odkaz na jiný soubor: nečte se, nepřepisuje ani nezálohuje; index tabulky platí jen v paměti."));
    else if (!table_->ReadOnly() && !WriteIndexFile(name, bytes))
        return false;
    index_ = std::move(bytes);
    indexOpen_ = true;
    return true;
}

bool TBrenkDBFTable::IndexIsLinkForWriting(const QString& name) const
{
    return !table_->ReadOnly() && QFileInfo(name).isSymLink();
}

// True also covers the case where the old file could not be read or copied and so was kept; the
// caller then still uses the index in memory. False makes RebuildIndex discard what it built.
bool TBrenkDBFTable::WriteIndexFile(const QString& name, const QByteArray& bytes)
{
    QFile old(name);
    if (old.exists()) {
        // Without a copy of it the old file is not replaced: the index built
        // serves from memory.
        try {
            if (!old.open(QIODevice::ReadOnly))
                return true;
            platform::WriteFileAtomically(name + QLatin1Char('~'), old.readAll());
        } catch (const platform::FileError&) {
            return true;
        }
    }
    try {
        platform::WriteFileAtomically(name, bytes);
    } catch (const platform::FileError&) {
        Report(QStringLiteral("Index ") + name + QStringLiteral(" nelze vytvorit"));
        return false;
    }
    return true;
}

qint32 TBrenkDBFTable::ReadEntry(qint32 n)
{
    // The product is taken in 64 bits so that a large n cannot overflow. With 20 bytes loaded, n =
    // 4 ends exactly at 20 and is read, while n = 5 would need 24 and gives -1, like a number
    // without a row.
    if (n < 0 || !indexOpen_ || qint64(n) * 4 + 4 > index_.size())
        return -1;
    return qFromLittleEndian<qint32>(index_.constData() + qsizetype(n) * 4);
}

// On false the cursor may have moved, to a row that did not match or to the end after a rebuild,
// so the current row must not be used.
bool TBrenkDBFTable::LocateCislo(qint32 n)
{
    // The row found last is still the current one and the rows have not
    // changed since: nothing to look up.
    if (n == lastAsked_ && locatedStamp_ != 0 && lastRecNo_ > 0 && table_->Active() &&
        table_->State() == platform::db::TDataSetState::dsBrowse && table_->RecNo() == lastRecNo_ &&
        table_->ChangeStamp() == locatedStamp_)
        return true;
    lastAsked_ = n;
    locatedStamp_ = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!OpenIndex() || !EnsureOpen())
            return false;
        const qint32 entry = ReadEntry(n);
        if (entry >= 1 && entry <= table_->RecordCount()) {
            table_->SetRecNo(entry);
            lastRecNo_ = entry;
            // The index is only a hint. If entry 7 says record 3 but that row now holds CISLO 9,
            // the match fails and the loop goes on to rebuild and look once more.
            if (CurrentCislo() == n) {
                locatedStamp_ = table_->ChangeStamp();
                return true;
            }
        }
        // Without this limit, lookups of numbers that have no row would each scan the whole table.
        if (rebuilt_)
            return false;
        rebuilt_ = true;
        if (!RebuildIndex())
            return false;
    }
    return false;
}

void TBrenkDBFTable::WriteField(const QString& fileName, qint32 n, const QString& name, const QString& text)
{
    // OpenTableFile returns at once for a file that is already active, so without closing first
    // the table would stay open in read-only mode.
    Close();
    table_->SetReadOnly(false);
    // Restores read-only mode on every way out, including exceptions from Edit or Post. Errors of
    // Close are swallowed because a destructor that throws during unwinding ends the program.
    struct TBackToReadOnly {
        TBrenkDBFTable* self;
        ~TBackToReadOnly()
        {
            try {
                self->Close();
            } catch (...) {
            }
            self->table_->SetReadOnly(true);
        }
    } guard{this};
    // A missing file or row, or a field name qualified with another table, ends the call quietly
    // with nothing written.
    if (!OpenAndLocate(fileName, n))
        return;
    QString field;
    if (!ResolveFieldName(name, field))
        return;
    table_->Edit();
    table_->FieldByName(field).SetAsString(text);
    table_->Post();
}

} // namespace script::gis
