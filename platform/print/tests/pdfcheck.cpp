#include "platform/print/tests/pdfcheck.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace platform::print::testing {

QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PdfText(const QString& pdf, int page)
{
    QStringList arguments{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    arguments << pdf << QStringLiteral("-");
    return RunTool(QStringLiteral("pdftotext"), arguments);
}

std::vector<TPdfWord> PdfWords(const QString& pdf, int page)
{
    const QString xml = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                           QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                           QString::number(page), pdf, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<TPdfWord> words;
    for (auto m = word.globalMatch(xml); m.hasNext();) {
        const auto w = m.next();
        QString text = w.captured(5);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        words.push_back({text, w.captured(1).toDouble(), w.captured(2).toDouble(), w.captured(3).toDouble(),
                         w.captured(4).toDouble()});
    }
    return words;
}

int PdfPageCount(const QString& pdf)
{
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QSizeF PdfPageSize(const QString& pdf, int page)
{
    const QString info = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QString::number(page),
                                                             QStringLiteral("-l"), QString::number(page), pdf});
    const auto match =
        QRegularExpression(QStringLiteral("Page\\s+%1 size:\\s+([\\d.]+) x ([\\d.]+)").arg(page)).match(info);
    if (!match.hasMatch())
        return {};
    return QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
}

bool PdfFontsEmbedded(const QString& pdf)
{
    const QStringList lines = RunTool(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'));
    if (lines.size() < 3)
        return false;
    const int column = static_cast<int>(lines.at(0).indexOf(QStringLiteral("emb")));
    int fonts = 0;
    for (int i = 2; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty())
            continue;
        ++fonts;
        if (lines.at(i).mid(column, 3) != QStringLiteral("yes"))
            return false;
    }
    return fonts > 0;
}

QImage PdfPageImage(const QString& pdf, int page, int dpi)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), pdf, base});
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

} // namespace platform::print::testing
