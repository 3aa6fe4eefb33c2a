// The floor of Brandul's printing jobs: Qt alone drawing the pages, texts
// and lines a job draws into a PDF.
//
//   bench_brandul_floor record FILE BRANDUL-BATCH-ARGUMENTS...
//       runs `brandul --batch ARGUMENTS` in this process (untimed), the
//       print jobs' pages, texts, lines and fills recorded into FILE;
//   bench_brandul_floor replay FILE PDF
//       draws them again with plain QPainter on QPdfWriter: job 1 into PDF,
//       job k into PDF with "-k" before the extension.
#include "dialogs/uiscript/application.h"
#include "platform/cli/headless.h"
#include "platform/fs/paths.h"
#include "platform/print/recorder.h"
#include "programs/brandul/areas/f_vybpt.h"
#include "programs/brandul/book/f_vybtisk.h"
#include "programs/brandul/korv/f_vybkorv.h"
#include "programs/brandul/reports/prikazy.h"
#include "programs/brandul/shell/batch.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Each record is one tag byte followed by its values, with no length stored. TRecorder and Replay
// therefore have to agree on the order and type of every value; a change on one side alone makes
// the reader take the following bytes for something else.
enum : quint8 { kDoc = 'D', kPage = 'P', kEnd = 'E', kFont = 'F', kText = 'T', kPen = 'N', kLine = 'L', kFill = 'R' };

void WriteLayout(QDataStream& out, const QPageLayout& layout)
{
    // The size goes along with the id because a custom page has no size that could be looked up
    // from its id. Size and margins are both in points, the unit in which ReadLayout rebuilds
    // them.
    out << qint32(layout.pageSize().id()) << layout.pageSize().size(QPageSize::Point) << qint32(layout.orientation())
        << layout.margins(QPageLayout::Point);
}

QPageLayout ReadLayout(QDataStream& in)
{
    qint32 id = 0, orientation = 0;
    QSizeF points;
    QMarginsF margins;
    in >> id >> points >> orientation >> margins;
    // A standard page is rebuilt from its id alone and the stored size is left unused; only a
    // custom one needs it.
    const QPageSize size = id == QPageSize::Custom ? QPageSize(points, QPageSize::Point)
                                                   : QPageSize(QPageSize::PageSizeId(id));
    return QPageLayout(size, QPageLayout::Orientation(orientation), margins, QPageLayout::Point);
}

// Writes what the canvases draw; fonts and pens are written once each and
// named by their number afterwards.
class TRecorder final : public platform::print::TDrawingRecorder {
public:
    // The stream writes to file without owning it, so the file must be open already and outlive
    // the recorder.
    explicit TRecorder(QIODevice* file) : out_(file) {}

    void BeginDoc(const QPageLayout& layout, int dpi) override
    {
        out_ << kDoc << qint32(dpi);
        WriteLayout(out_, layout);
    }
    void NewPage(const QPageLayout& layout) override
    {
        out_ << kPage;
        WriteLayout(out_, layout);
    }
    void EndDoc() override { out_ << kEnd; }
    void Text(const QFont& font, const QColor& color, QPoint at, qreal ascent, qreal angle, const QString& text) override
    {
        // Fonts are told apart by their toString text. A new one gets the current count as its
        // number, the first 0 and the second 1, and its kFont record goes out before the text that
        // refers to it. The numbering runs on through all the jobs of a recording.
        const QString key = font.toString();
        auto known = fonts_.constFind(key);
        if (known == fonts_.cend()) {
            known = fonts_.insert(key, qint32(fonts_.size()));
            out_ << kFont << font;
        }
        out_ << kText << *known << color.rgba() << at << ascent << angle << text;
    }
    void Polyline(const QPen& pen, std::span<const QPoint> points) override
    {
        if (!hasPen_ || pen != pen_) {
            out_ << kPen << pen;
            pen_ = pen;
            hasPen_ = true;
        }
        out_ << kLine << qint32(points.size());
        for (const QPoint& p : points)
            out_ << p;
    }
    void Fill(const QBrush& brush, const QRect& rect) override { out_ << kFill << brush << rect; }

private:
    QDataStream out_;
    QHash<QString, qint32> fonts_;
    QPen pen_;
    // Tells "no pen written yet" from a default QPen, which would otherwise equal pen_ and leave
    // the first pen record out.
    bool hasPen_ = false;
};

int Record(int argc, char** argv)
{
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s nelze zapsat\n", argv[2]);
        return 1;
    }
    // The batch run as brandul's main starts it.
    platform::cli::ChooseWindowlessPlatform();
    // The application gets the program name and what follows FILE: "floor record f.bin A B"
    // becomes "floor A B". The vector and n are declared before app and so outlive it.
    std::vector<char*> args{argv[0]};
    args.insert(args.end(), argv + 3, argv + argc);
    int n = int(args.size());
    dialogs::uiscript::TApplication app(n, args.data());
    brandul::book::RegisterBookForm();
    brandul::areas::RegisterAreaForm();
    brandul::reports::RegisterReportCommands();
    brandul::korv::RegisterKorvForm();
    TRecorder recorder(&file);
    platform::print::SetDrawingRecorder(&recorder);
    const QStringList arguments = app.arguments().mid(1);
    const int result =
        dialogs::uiscript::RunProgram([&] { return brandul::RunBatch(arguments, platform::ProgramDir()); });
    // The recorder is local to this function, so the print layer must let go of it before the
    // return destroys it.
    platform::print::SetDrawingRecorder(nullptr);
    return result;
}

// Jobs count from 1. With "out/kniha.pdf", job 1 keeps the name and job 3 gets "out/kniha-3.pdf";
// completeBaseName keeps inner dots, so job 2 of "a.b.pdf" is "a.b-2.pdf".
QString JobFile(const QString& first, int job)
{
    if (job == 1)
        return first;
    const QFileInfo info(first);
    return info.dir().filePath(QStringLiteral("%1-%2.%3").arg(info.completeBaseName()).arg(job).arg(info.suffix()));
}

int Replay(int argc, char** argv)
{
    platform::cli::ChooseWindowlessPlatform();
    QGuiApplication app(argc, argv);
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s nelze číst\n", argv[2]);
        return 1;
    }
    QDataStream in(&file);
    const QString pdf = QString::fromLocal8Bit(argv[3]);
    // Declared before the painter, so that on leaving early, with a job still open, the painter is
    // destroyed before the device it draws on.
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    // A font's position here is its number in the recording. The list is kept from job to job,
    // since a font is recorded only once.
    std::vector<QFont> fonts;
    int job = 0;
    // No font has the number -1, so the first text always sets its font.
    qint32 currentFont = -1;
    QPolygon line;
    while (!in.atEnd()) {
        quint8 tag = 0;
        in >> tag;
        switch (tag) {
        case kDoc: {
            qint32 dpi = 0;
            in >> dpi;
            writer = std::make_unique<QPdfWriter>(JobFile(pdf, ++job));
            // Resolution and layout come before begin, which starts the first page with them.
            writer->setResolution(dpi);
            writer->setPageLayout(ReadLayout(in));
            painter.begin(writer.get());
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            // begin gives the painter its default font again, so the font of the previous job no
            // longer counts as set.
            currentFont = -1;
            break;
        }
        case kPage:
            // A layout set while painting takes effect with the next page, so it has to precede
            // newPage.
            writer->setPageLayout(ReadLayout(in));
            writer->newPage();
            break;
        case kEnd:
            // The painter must finish before its writer is destroyed.
            painter.end();
            writer.reset();
            break;
        case kFont: {
            QFont font;
            in >> font;
            fonts.push_back(font);
            break;
        }
        case kText: {
            qint32 font = 0;
            QRgb color = 0;
            QPoint at;
            qreal ascent = 0, angle = 0;
            QString text;
            in >> font >> color >> at >> ascent >> angle >> text;
            if (font != currentFont) {
                painter.setFont(fonts[size_t(font)]);
                currentFont = font;
            }
            painter.setPen(QColor::fromRgba(color));
            if (angle == 0) {
                // The recorded point is the top of the text, while drawText wants the baseline: y
                // 100 with ascent 12.5 is drawn at 112.5.
                painter.drawText(QPointF(at.x(), at.y() + ascent), text);
            } else {
                painter.save();
                // The origin moves to the recorded point before turning, so the ascent is measured
                // along the turned axis. At 90 degrees the baseline lies to the left of the point,
                // not below it.
                painter.translate(at);
                painter.rotate(angle);
                painter.drawText(QPointF(0, ascent), text);
                painter.restore();
            }
            break;
        }
        case kPen: {
            QPen pen;
            in >> pen;
            painter.setPen(pen);
            break;
        }
        case kLine: {
            qint32 n = 0;
            in >> n;
            line.resize(n);
            for (QPoint& p : line)
                in >> p;
            painter.drawPolyline(line);
            break;
        }
        case kFill: {
            QBrush brush;
            QRect rect;
            in >> brush >> rect;
            painter.fillRect(rect, brush);
            break;
        }
        default:
            // Without a stored length an unknown record can't be skipped, so the replay ends here.
            std::fprintf(stderr, "%s: neznámý záznam\n", argv[2]);
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Recording needs at least one batch argument after FILE, and replaying takes exactly FILE and
    // PDF; anything else prints the usage and returns 1.
    if (argc >= 4 && std::strcmp(argv[1], "record") == 0)
        return Record(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "replay") == 0)
        return Replay(argc, argv);
    std::fputs("Použití: bench_brandul_floor record SOUBOR ARGUMENTY-BRANDULU...\n"
               "       bench_brandul_floor replay SOUBOR PDF\n",
               stderr);
    return 1;
}
