#include "tools/vrddump/modeldump.h"

#include "framework/model/modelfile.h"
#include "framework/model/taggedvalues.h"

#include <QStringList>
#include <QVector>

namespace vrddump {
namespace {
using framework::TTaggedReader;

struct TFileClass {
    QString name;
    QVector<QString> propertyNames;
    QVector<int> kinds;
};

QString Quote(const QString& s)
{
    QString out = s;
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    out.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString FormatDouble(double v) { return QString::number(v, 'g', 17); }

class TDumper {
public:
    explicit TDumper(const QByteArray& bytes) : reader_(bytes) {}

    TDumpResult Run()
    {
        TDumpResult result;
        try {
            const QByteArray magic = reader_.ReadRaw(4);
            Line(0, QStringLiteral("magic %1").arg(QString::fromLatin1(magic)));
            const QString app = reader_.ReadString();
            const QString version = reader_.ReadString();
            const QString comment = reader_.ReadString();
            Line(0, QStringLiteral("header %1 %2 %3").arg(Quote(app), Quote(version), Quote(comment)));
            Entries(0);
            if (!reader_.AtEnd())
                Line(0, QStringLiteral("@%1 %2 bytes after the end of the entries").arg(reader_.Position())
                            .arg(reader_.Size() - reader_.Position()));
            Line(0, QStringLiteral("%1 class records, %2 element records, %3 bytes")
                        .arg(classes_.size()).arg(elements_).arg(reader_.Size()));
        } catch (const framework::EModelReadError& e) {
            Line(0, QStringLiteral("ERROR %1").arg(QString::fromUtf8(e.what())));
            result.ok = false;
        }
        result.text = lines_.join(QLatin1Char('\n')) + QLatin1Char('\n');
        return result;
    }

private:
    void Line(int depth, const QString& text) { lines_ << QString(depth * 4, QLatin1Char(' ')) + text; }

    void Entries(int depth)
    {
        if (depth > framework::kMaxModelDepth)
            throw framework::EModelDepthError(QStringLiteral("Inline elements nested deeper than %1 levels at byte %2")
                                                  .arg(framework::kMaxModelDepth)
                                                  .arg(reader_.Position())
                                                  .toStdString());
        reader_.ReadListBegin();
        while (!reader_.EndOfList()) {
            const qsizetype at = reader_.Position();
            const int n = reader_.ReadInteger();
            if (n == -1)
                ClassRecord(depth, at);
            else
                ElementRecord(depth, at, n);
        }
        reader_.ReadListEnd();
    }

    void ClassRecord(int depth, qsizetype at)
    {
        TFileClass c;
        c.name = reader_.ReadString();
        const int recorded = reader_.ReadInteger();
        const int number = int(classes_.size());
        QString head = QStringLiteral("@%1 class #%2 %3").arg(at).arg(number).arg(c.name);
        if (recorded != number)
            head += QStringLiteral(" (recorded as #%1)").arg(recorded);
        Line(depth, head);
        reader_.ReadListBegin();
        while (!reader_.EndOfList()) {
            c.propertyNames << reader_.ReadString();
            c.kinds << reader_.ReadInteger();
            Line(depth + 1, QStringLiteral("%1 %2: %3").arg(c.kinds.size() - 1).arg(c.propertyNames.back(),
                                                                                     KindName(c.kinds.back())));
        }
        reader_.ReadListEnd();
        classes_ << c;
    }

    void ElementRecord(int depth, qsizetype at, int classNumber)
    {
        const int number = reader_.ReadInteger();
        const int counted = elements_++;
        const TFileClass* c = classNumber >= 0 && classNumber < classes_.size() ? &classes_[classNumber] : nullptr;
        QString head = QStringLiteral("@%1 element #%2 of class #%3 %4")
                           .arg(at).arg(counted).arg(classNumber)
                           .arg(c ? c->name : QStringLiteral("(no such class record)"));
        if (number != counted)
            head += QStringLiteral(" (recorded as #%1)").arg(number);
        Line(depth, head);
        reader_.ReadListBegin();
        while (!reader_.EndOfList()) {
            const int index = reader_.ReadInteger();
            const bool known = c && index >= 0 && index < c->kinds.size();
            const QString name = known ? c->propertyNames[index] : QStringLiteral("(no descriptor)");
            const int kind = known ? c->kinds[index] : -1;
            Value(depth + 1, QStringLiteral("%1 %2").arg(index).arg(name), kind);
        }
        reader_.ReadListEnd();
        const int flag = reader_.ReadInteger();
        if ((flag & 0xFF) == 0) {
            Line(depth + 1, QStringLiteral("no children"));
            return;
        }
        QStringList children;
        reader_.ReadListBegin();
        while (!reader_.EndOfList())
            children << QStringLiteral("#%1").arg(reader_.ReadInteger());
        reader_.ReadListEnd();
        Line(depth + 1, QStringLiteral("children: %1").arg(children.isEmpty() ? QStringLiteral("(empty list)")
                                                                               : children.join(QLatin1Char(' '))));
    }

    void Value(int depth, const QString& label, int kind)
    {
        switch (kind) {
        case 1: case 3: case 6:
            Line(depth, QStringLiteral("%1 = %2").arg(label).arg(reader_.ReadInteger()));
            return;
        case 2: {
            const int code = reader_.ReadInteger();
            Line(depth, QStringLiteral("%1 = %2 (character)").arg(label).arg(code));
            return;
        }
        case 4:
            Line(depth, QStringLiteral("%1 = %2").arg(label, FormatDouble(reader_.ReadFloat())));
            return;
        case 5: case 10:
            Line(depth, QStringLiteral("%1 = %2").arg(label, Quote(reader_.ReadString())));
            return;
        case 7: {
            const int ref = reader_.ReadInteger();
            if (ref == -1) {
                Line(depth, QStringLiteral("%1 -> none").arg(label));
            } else if (ref == -2) {
                Line(depth, QStringLiteral("%1 -> inline, the last element of:").arg(label));
                Entries(depth + 1);
            } else {
                Line(depth, QStringLiteral("%1 -> #%2").arg(label).arg(ref));
            }
            return;
        }
        default: {
            const qsizetype from = reader_.Position();
            reader_.SkipValue();
            Line(depth, QStringLiteral("%1 = (%2 bytes of a kind that holds no value)").arg(label)
                            .arg(reader_.Position() - from));
        }
        }
    }

    TTaggedReader reader_;
    QVector<TFileClass> classes_;
    int elements_ = 0;
    QStringList lines_;
};
} // namespace

QString KindName(int kind)
{
    static const char* const names[] = {"unknown", "integer", "character", "enumeration", "float", "short string",
                                        "set", "class", "method", "wide character", "long string", "wide string",
                                        "variant", "array", "record", "interface", "64-bit integer",
                                        "dynamic array"};
    if (kind >= 0 && kind < int(std::size(names)))
        return QString::fromLatin1(names[kind]);
    return QStringLiteral("kind %1").arg(kind);
}

TDumpResult DumpModelLayout(const QByteArray& bytes) { return TDumper(bytes).Run(); }

} // namespace vrddump
