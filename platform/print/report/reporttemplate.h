#pragma once
// Report templates (.pts): the text form of a band report, UTF-8, one item
// a line, fields separated by commas with CSV quoting. The format is
// described in docs/report-templates.md.
#include "platform/print/report/report.h"

#include <QString>

namespace platform::print {

// The template file for `name` in `directory`, with or without ".pts",
// letters in any case; throws TPrintError naming it when there is none.
QString FindReportTemplate(const QString& directory, const QString& name);
// Fills `report` from the template file; throws TPrintError with a Czech
// message naming the file and line when the file is not a template.
void LoadReportTemplate(TReport& report, const QString& path);
// The same from text (`name` names it in messages; pictures are looked up
// in `directory`).
void ParseReportTemplate(TReport& report, const QString& text, const QString& name, const QString& directory);
// One line split at commas, with "…" quoting and "" inside quotes.
QStringList SplitTemplateLine(const QString& line);

} // namespace platform::print
