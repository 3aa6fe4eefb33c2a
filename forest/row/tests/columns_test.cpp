// The published columns of the row against the list in columns.txt: name,
// type and access (r read, w write, rw both, a action).
#include "forest/row/lhcprezcele.h"

#include "forest/model/tests/modeltree.h"

#include <QFile>
#include <QTextStream>

namespace forest {
namespace {

class ColumnsTest : public ModelTest {};

// A column that cannot be read is taken as an action before its write side is asked; for the
// others CanWrite() tells rw from r.
QString Access(const framework::TPropInfo& p)
{
    if (!p.CanRead())
        return QStringLiteral("a");
    return p.CanWrite() ? QStringLiteral("rw") : QStringLiteral("r");
}

TEST_F(ColumnsTest, ColumnsMatchTheList)
{
    QStringList declared;
    const framework::TClassInfo& cls = TLHCPrezCele::StaticClass();
    // Properties whose Owner is another class, such as inherited ones, stay out. Those kept follow
    // the order of Props(), so the order of the lines in columns.txt counts in the comparison too.
    for (const framework::TPropInfo* p : cls.Props())
        if (p->Owner == &cls)
            declared << p->Name + QLatin1Char(' ') + p->TypeName + QLatin1Char(' ') + Access(*p);
    const QString path = qEnvironmentVariable("VARDO_SOURCE_DIR") + QStringLiteral("/forest/row/tests/columns.txt");
    // With VARDO_WRITE_COLUMNS set, the list is first rewritten from the declared columns, so the
    // comparison below reads back what was just written. The file closes with the block, before it
    // is opened again for reading.
    if (qEnvironmentVariableIsSet("VARDO_WRITE_COLUMNS")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream(&out) << QStringLiteral("# The columns of the presentation row: name, type, access (r, w, rw, a action).\n")
                          << declared.join(QLatin1Char('\n')) << '\n';
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList listed;
    for (const QString& line : QString::fromUtf8(in.readAll()).split(QLatin1Char('\n')))
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            listed << line;
    EXPECT_EQ(declared, listed);
    QStringList names;
    for (const QString& line : declared)
        names << line.section(QLatin1Char(' '), 0, 0).toUpper();
    // Taken first, because removeDuplicates() shrinks the list. The names are in upper case, so
    // ZAST and Zast would clash.
    const qsizetype all = names.size();
    EXPECT_EQ(names.removeDuplicates(), 0) << "a column name is declared twice (of " << all << ")";
}

} // namespace
} // namespace forest
