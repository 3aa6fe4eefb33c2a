/*
 * Sends messages and questions to an error stream while one object lives: the constructor installs
 * it as platform::Ui() and the destructor puts the previous one back, so nested objects have to
 * end in reverse order.
 */
#include "programs/galvet/kontroly/davkoveokno.h"

namespace galvet {

namespace {

QString JedenRadek(const QString& text)
{
    // The text "a\nb" becomes "a | b", which keeps one message on one line of the stream.
    return text.split(QLatin1Char('\n')).join(QStringLiteral(" | "));
}

} // namespace

TDavkoveOkno::TDavkoveOkno(QTextStream& err) : err_(err), predchozi_(&platform::Ui())
{
    platform::SetUi(this);
}

TDavkoveOkno::~TDavkoveOkno()
{
    platform::SetUi(predchozi_);
}

void TDavkoveOkno::Zprava(const QString& text)
{
    err_ << "ZPRAVA " << JedenRadek(text) << '\n';
    err_.flush();
}

void TDavkoveOkno::Inform(const QString& text, const QString&) { Zprava(text); }
void TDavkoveOkno::Warn(const QString& text, const QString&) { Zprava(text); }
void TDavkoveOkno::Error(const QString& text, const QString&) { Zprava(text); }

platform::Answer TDavkoveOkno::Ask(const QString& text, platform::Buttons, platform::Answer, const QString& caption)
{
    err_ << "DOTAZ " << caption << " | " << JedenRadek(text) << " | Ne\n";
    // Flushed at once, so the line is out even if the run stops right after.
    err_.flush();
    return platform::Answer::No;
}

bool TDavkoveOkno::AskText(const QString&, QString&, const QString&) { return false; }
QString TDavkoveOkno::ChooseFile(const QString&, const QString&, const QString&, bool) { return {}; }
QStringList TDavkoveOkno::ChooseFiles(const QString&, const QString&, const QString&) { return {}; }
QString TDavkoveOkno::ChooseDirectory(const QString&, const QString&) { return adresar_; }

} // namespace galvet
