#pragma once
// The headless calculator of computed values: reads lines that build a unit
// by hand, write values, print computed properties and call entity
// operations, with the code lists and the unit's tables attached as the
// unit object attaches them.
//
//   LEVEL KEY [NAME=VALUE...] [?NAME...] [!OP[(ARG,...)]...]
//   MN LEVEL [tokens...]
//   ROW [tokens...]
//   SET NAME=VALUE...
//   RULE CLASS [tokens...]
//
// LEVEL is one of LHC ODD DIL POR PSK ETAZ DR ZAL POSK BZL JP OST KTG ZVL.
// The element of that key under the current element of its parent level
// (found by its key property as it reads after its setter; created when
// missing, the key written through that setter; LHC is the root, key
// LHC_KOD) becomes current, then each token runs in order: NAME=VALUE
// writes by name, ?NAME prints "NAME=value" on the output, !OP(ARGS) calls
// an entity operation by name (its answer, when it has one, is printed as
// "OP=answer"). MN acts on that level's set under the current parent. ROW
// acts on a fresh presentation row bound to the unit at the current
// position (a write sets a column or runs an action;
// !NastavVlastnostDlePodminky(condition,property,value) runs the walk).
// Keys, values and arguments may be double-quoted ("" inside quotes is one
// quote). SET sets program-wide switches of the entity model by name (1/0,
// True/False, Ano/Ne; CislovaniKU=DleDat|KU6mist|KU9mist, kept in upper
// case without spaces as its setter keeps it). RULE appends a member to the code-list container's
// set of that class (TDrKtgPhsMN, THospSoubPhsMN, ...) and runs the tokens
// on it. A line starting with # is a comment.
//
// Messages go to the error stream as "MSG: text", questions as
// "ASK: text\n -> answer", the answers taken from the given list in turn,
// then "Ne". Faults of a line ("CHYBA: ...") go there too and make the run
// answer 1.
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace modelcalc {

struct TNastaveni {
    QString Ciselnik; // the code-list directory
    QString Phs;      // the unit's management-set directory
    QStringList Odpovedi;
};

// Runs the lines; 0 when every line ran, 1 when some failed.
int Spust(const QStringList& radky, const TNastaveni& nastaveni, QTextStream& out, QTextStream& err);

// Prints one line per computed property of the entity classes (and per
// field written through a topic's setter):
//   Class.Name topic access reader=installed|here|neutral|- writer=installed|here|neutral|-
// "installed": its topic installed the function; "here": the entity code
// answers it itself; "neutral": it still answers 0/empty/nil or ignores
// what is written; "-": not readable / not writable.
void VypisPoznamky(QTextStream& out);

// Splits a line into tokens at blanks outside double quotes (quotes kept).
QStringList Tokeny(const QString& radek);
// Removes the double quotes of a text ("" inside quotes gives one quote).
QString BezUvozovek(const QString& text);
// Splits "a,"b,c",d" at commas outside quotes, each part without quotes.
QStringList Argumenty(const QString& text);

} // namespace modelcalc
