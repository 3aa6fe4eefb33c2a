// Every generated table read back with pxlib alone (not through the
// dataset layer) holds exactly the rows of its CSV source.
#include "tools/gensamples/samplegenerator.h"

#include "platform/text/codepage.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

extern "C" {
#include <paradox.h>
}

#include <algorithm>

namespace {

using gensamples::TableSpec;

void Quiet(pxdoc_t*, int, const char*, void*) {}

// A record as text cells: alpha as decoded, numbers in their shortest form,
// blank values empty; the field names into `names` when asked.
std::vector<QStringList> ReadWithPxlib(const QString& path, int& fieldCount, QStringList* names = nullptr)
{
    std::vector<QStringList> rows;
    PX_boot();
    pxdoc_t* doc = PX_new3(Quiet, nullptr, nullptr, nullptr, nullptr);
    if (PX_open_file(doc, QFile::encodeName(path).constData()) != 0) {
        PX_delete(doc);
        fieldCount = -1;
        return rows;
    }
    fieldCount = PX_get_num_fields(doc);
    QByteArray record(PX_get_recordsize(doc), '\0');
    for (int r = 0; r < PX_get_num_records(doc); ++r) {
        if (!PX_get_record(doc, r, record.data()))
            continue;
        QStringList cells;
        int offset = 0;
        for (int f = 0; f < fieldCount; ++f) {
            pxfield_t* field = PX_get_field(doc, f);
            if (names && r == 0)
                *names << QString::fromLatin1(field->px_fname);
            char* data = record.data() + offset;
            const int len = field->px_flen;
            offset += len;
            QString cell;
            switch (field->px_ftype) {
            case pxfAlpha: {
                char* s = nullptr;
                if (PX_get_data_alpha(doc, data, len, &s) > 0 && s) {
                    cell = platform::FromCp1250(QByteArray(s));
                    doc->free(doc, s);
                }
                break;
            }
            case pxfShort: {
                short v = 0;
                if (PX_get_data_short(doc, data, len, &v) > 0)
                    cell = QString::number(v);
                break;
            }
            case pxfLong: {
                long v = 0;
                if (PX_get_data_long(doc, data, len, &v) > 0)
                    cell = QString::number(v);
                break;
            }
            case pxfNumber: {
                double v = 0;
                if (PX_get_data_double(doc, data, len, &v) > 0)
                    cell = QString::number(v, 'g', 15);
                break;
            }
            default:
                cell = QStringLiteral("<type %1>").arg(int(field->px_ftype));
            }
            cells << cell;
        }
        rows.push_back(cells);
    }
    PX_close(doc);
    PX_delete(doc);
    return rows;
}

// The CSV rows in the form the reader gives (numbers normalised).
std::vector<QStringList> ExpectedRows(const TableSpec& spec)
{
    const QString csv = QStringLiteral(VARDO_SAMPLE_SOURCES_DIR "/") + spec.Dir + "/" + spec.Source + ".csv";
    QFile file(csv);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << csv.toStdString();
    std::vector<QStringList> rows = gensamples::ParseCsv(QString::fromUtf8(file.readAll()), csv);
    rows.erase(rows.begin());
    for (QStringList& row : rows)
        for (qsizetype c = 0; c < row.size(); ++c) {
            const QChar type = spec.Fields[size_t(c)].Type;
            if (!row[c].isEmpty() && type != QLatin1Char('A'))
                row[c] = type == QLatin1Char('N') ? QString::number(row[c].toDouble(), 'g', 15)
                                                  : QString::number(row[c].toLongLong());
        }
    return rows;
}

TEST(Readback, EveryTableHoldsTheRowsOfItsSource)
{
    const std::vector<TableSpec> layout =
        gensamples::ReadLayout(QStringLiteral(VARDO_SAMPLE_SOURCES_DIR "/tables.ini"));
    ASSERT_GT(layout.size(), 70u);
    int checked = 0;
    for (const TableSpec& spec : layout) {
        std::vector<QStringList> expected = ExpectedRows(spec);
        std::sort(expected.begin(), expected.end());
        for (const QString& file : spec.Files) {
            const QString path = QStringLiteral(VARDO_SAMPLES_DIR "/") + gensamples::OutputDirName(spec.Dir) + "/" + file;
            SCOPED_TRACE(path.toStdString());
            int fields = 0;
            std::vector<QStringList> rows = ReadWithPxlib(path, fields);
            ASSERT_EQ(fields, int(spec.Fields.size()));
            std::sort(rows.begin(), rows.end());
            EXPECT_EQ(rows, expected);
            ++checked;
        }
    }
    EXPECT_GT(checked, 80);
}

TEST(Readback, KeyedTablesAreInKeyOrderAndCzechTextSurvives)
{
    int fields = 0;
    const auto ku = ReadWithPxlib(QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK/KU.DB"), fields);
    ASSERT_FALSE(ku.empty());
    for (size_t i = 1; i < ku.size(); ++i)
        EXPECT_LT(ku[i - 1][0].toInt(), ku[i][0].toInt());
    const auto drev = ReadWithPxlib(QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK/CIS_DREV.DB"), fields);
    const auto sm = std::find_if(drev.begin(), drev.end(), [](const QStringList& r) { return r[0] == "SM"; });
    ASSERT_NE(sm, drev.end());
    EXPECT_EQ((*sm)[1], QStringLiteral("smrk ztepilý"));
}

// The columns that the programs read from the sample code lists by name
// (the exchange lists of immission classes and terrain types, the storey
// editor's immission list) are there and filled in every row.
TEST(Readback, CodeListsHoldTheColumnsTheProgramsRead)
{
    const std::pair<const char*, const char*> columns[] = {
        {"CISELNIK/Imise.db", "KOD_ST"},
        {"CISELNIK/Imise99.db", "KOD_ST"},
        {"CISELNIK/CIS_TETY.DB", "SKLON"},
        {"CISELNIK/CIS_TETY.DB", "CHARAKTER"},
    };
    for (const auto& [file, column] : columns) {
        SCOPED_TRACE(std::string(file) + " " + column);
        int fields = 0;
        QStringList names;
        const auto rows = ReadWithPxlib(QStringLiteral(VARDO_SAMPLES_DIR "/") + QLatin1String(file), fields, &names);
        ASSERT_FALSE(rows.empty());
        const qsizetype c = names.indexOf(QLatin1String(column));
        ASSERT_GE(c, 0) << names.join(QLatin1Char(',')).toStdString();
        for (const QStringList& row : rows)
            EXPECT_FALSE(row[c].trimmed().isEmpty()) << row.join(QLatin1Char(',')).toStdString();
    }
}

} // namespace
