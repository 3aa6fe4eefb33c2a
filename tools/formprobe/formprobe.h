#pragma once
// formprobe: a headless data-entry form over the first compartment of a
// second-generation data directory, driven by a script of one command a
// line, for the tests of the editing controls and the compartment switch.
//
//   formprobe --data DIR [--ciselnik DIR] SCRIPT
//
// The form holds the compartment selector "CobODD" bound to the unit and
// the controls the script creates. Commands:
//   set PtatSeNaUkladani|UkladatNaDiskPo VALUE
//   rules FILE                      runs a cursor-rules script
//   bind NAME LEVEL PROPERTY [TYPE LENGTH DECIMALS]
//                                   a single field on ODD, DIL, POR, PSK, ETAZ or DR
//   grid NAME LEVEL PROP[:TYPE:LENGTH:DECIMALS]...
//                                   an editing grid over that level's set
//   focus NAME[#PROP] [ROW]
//   type TEXT                       key by key
//   key KEY                         Enter, Escape, Tab, Backspace, Ctrl+Delete, $ …
// (focus, type and key are the steps of the scripted runs, dialogs/uiscript)
//   answer Ano|Ne                   the answer to the next question
//   choose NAME TEXT|#N             a combo box's item chosen by the user
//   save                            saves the held compartment
//   print LEVEL PROP                prints "LEVEL.PROP = text (colour number)"
// At the end it prints "message: …" for every message and question, then
// "beeps: N" and "focus: NAME". Exit codes: 0 done, 1 the data or the
// script cannot be read, 2 a bad line.
#include <QStringList>
#include <QTextStream>

namespace formprobe {

int Spust(const QStringList& argumenty, QTextStream& out, QTextStream& err);

} // namespace formprobe
