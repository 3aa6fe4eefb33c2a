#pragma once
// The commands of doctool, each over one layer: report, xlsx, docx, rtf,
// chart and dump. A script holds one operation a line, fields separated
// by tabs; empty lines and lines starting with "#" are skipped. A failing
// line throws std::runtime_error naming the line.
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace doctool {

void RunReport(const QString& templ, const QString& table, const QString& out, const QStringList& parameters);
void RunXlsx(const QString& in, const QString& out, const QString& script);
void RunDocx(const QString& in, const QString& out, const QString& script);
void RunRtf(const QString& out, const QString& script);
void RunChart(const QString& out, const QString& script);
void Dump(const QString& file, QTextStream& out);

} // namespace doctool
