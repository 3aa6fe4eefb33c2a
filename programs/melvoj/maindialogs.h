#pragma once
// The window's buttons and text fields that open dialogs: "Hlavička LHC",
// "Bezlesí,jiné,ost", "NMD,DTO", and entering the stand-group text and the
// nature-protection fields. They reach the dialogs through the same dispatch
// as the items of the "Číselníky PHS" menu, by their captions (the field
// names for the fields).

namespace melvoj {

class TMainForm;

// Replaces the placeholder handlers of those buttons and watches the two
// fields; run once after the window's commands are connected (running it
// again changes nothing).
void ConnectDialogCommands(TMainForm& form);

} // namespace melvoj
