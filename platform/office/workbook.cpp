/*
 * Finds, names and arranges the sheets of a workbook and maintains its defined names. Callers
 * count sheets from 1, while sheets_ and LocalSheet count from 0, so the methods convert between
 * the two. Names for added and renamed sheets go through UniqueSheetName, which cleans them and
 * compares them by SheetIndex.
 */
#include "platform/office/officeerror.h"
#include "platform/office/workbook.h"

#include <QRegularExpression>

namespace platform::office {

TWorksheet& TWorkbook::Sheet(int index)
{
    if (index < 1 || index > SheetCount())
        throw TOfficeError(QStringLiteral("Sešit nemá list číslo %1.").arg(index).toStdString());
    return *sheets_[static_cast<size_t>(index - 1)];
}

// Ignores case and returns a position from 1; 0 means that no sheet has the name, which
// UniqueSheetName takes as free.
int TWorkbook::SheetIndex(const QString& name) const
{
    for (int i = 0; i < SheetCount(); ++i)
        if (sheets_[static_cast<size_t>(i)]->name_.compare(name, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

TWorksheet* TWorkbook::SheetByName(const QString& name)
{
    const int index = SheetIndex(name);
    return index > 0 ? sheets_[static_cast<size_t>(index - 1)].get() : nullptr;
}

// Each forbidden character becomes one underscore, the length is limited to 31 and a name with
// nothing left becomes List.
QString TWorkbook::ValidSheetName(const QString& name)
{
    QString valid = name;
    static const QRegularExpression forbidden(QStringLiteral("[\\[\\]:*?/\\\\]"));
    valid.replace(forbidden, QStringLiteral("_"));
    while (valid.startsWith(QLatin1Char('\'')))
        valid.remove(0, 1);
    while (valid.endsWith(QLatin1Char('\'')))
        valid.chop(1);
    valid = valid.left(31).trimmed();
    return valid.isEmpty() ? QStringLiteral("List") : valid;
}

// The sheet at position except may keep its own name; 0 excepts none. The base is cut to make room
// for the number: with " (2)" it keeps 27 characters, so the total stays within 31.
QString TWorkbook::UniqueSheetName(const QString& wanted, int except) const
{
    const QString base = ValidSheetName(wanted);
    QString candidate = base;
    for (int n = 2;; ++n) {
        const int found = SheetIndex(candidate);
        if (found == 0 || found == except)
            return candidate;
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        candidate = base.left(31 - suffix.size()) + suffix;
    }
}

TWorksheet& TWorkbook::AddSheet(const QString& name) { return InsertSheet(SheetCount() + 1, name); }

TWorksheet& TWorkbook::InsertSheet(int index, const QString& name)
{
    // Positions outside the range are accepted: 0 inserts in front, too large a value appends.
    index = std::clamp(index, 1, SheetCount() + 1);
    auto sheet = std::unique_ptr<TWorksheet>(new TWorksheet(this, UniqueSheetName(name, 0)));
    TWorksheet& added = *sheet;
    sheets_.insert(sheets_.begin() + (index - 1), std::move(sheet));
    // Sheet-local names count sheets by position.
    for (TDefinedName& n : names_)
        if (n.LocalSheet >= index - 1)
            ++n.LocalSheet;
    return added;
}

void TWorkbook::RenameSheet(int index, const QString& name)
{
    TWorksheet& sheet = Sheet(index);
    const QString old = sheet.name_;
    sheet.name_ = UniqueSheetName(name, index);
    // Names other than plain identifiers stand in quotes in references, with inner apostrophes
    // doubled, so both names are brought to that form before replacing.
    auto quoted = [](const QString& n) {
        static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.]*$"));
        return plain.match(n).hasMatch() ? n : QStringLiteral("'") + QString(n).replace(QStringLiteral("'"), QStringLiteral("''")) + QStringLiteral("'");
    };
    const QString from = quoted(old) + QLatin1Char('!');
    const QString to = quoted(sheet.name_) + QLatin1Char('!');
    for (TDefinedName& n : names_)
        n.RefersTo.replace(from, to, Qt::CaseInsensitive);
    for (auto& s : sheets_)
        for (auto& [r, row] : s->rows_)
            for (auto& [c, cell] : row.cells)
                if (cell.Kind == TCellKind::Formula)
                    cell.Formula.replace(from, to, Qt::CaseInsensitive);
}

void TWorkbook::SetName(const QString& name, const QString& refersTo, int localSheet)
{
    // The same name may exist once per scope, so an entry is replaced only if its scope matches
    // too.
    for (TDefinedName& n : names_)
        if (n.Name.compare(name, Qt::CaseInsensitive) == 0 && n.LocalSheet == localSheet) {
            n.RefersTo = refersTo;
            return;
        }
    names_.push_back({name, refersTo, localSheet});
}

// For a range the result is its first cell: List1!$A$2:$C$4 gives A2. The first entry with a
// matching name decides, and if it does not resolve, the result is empty.
std::optional<std::pair<TWorksheet*, TCellRef>> TWorkbook::NamePosition(const QString& name)
{
    for (const TDefinedName& n : names_) {
        if (n.Name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const qsizetype bang = n.RefersTo.lastIndexOf(QLatin1Char('!'));
        if (bang < 0)
            return std::nullopt;
        QString sheetName = n.RefersTo.left(bang);
        if (sheetName.startsWith(QLatin1Char('\'')))
            sheetName = sheetName.mid(1, sheetName.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        const QString first = n.RefersTo.mid(bang + 1).section(QLatin1Char(':'), 0, 0);
        TWorksheet* sheet = SheetByName(sheetName);
        const auto cell = ParseA1(first);
        if (!sheet || !cell)
            return std::nullopt;
        return std::make_pair(sheet, *cell);
    }
    return std::nullopt;
}

} // namespace platform::office
