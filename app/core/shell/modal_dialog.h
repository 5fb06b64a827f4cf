// Runs the program's modal dialogs. Without a display nobody can answer a
// dialog, so an unattended run presses the dialog's default button (as the
// message boxes take theirs) instead of waiting for ever. Tests that drive
// the dialogs themselves switch that off.
#pragma once

class QDialog;

namespace rolvane {

// exec() of dialog, or its default button pressed when nobody can answer.
int ExecModal(QDialog& dialog);

// True while tests answer the dialogs (offscreen, but driven).
void SetDialogsDrivenByTest(bool driven);

// No display and no test driving the dialogs: nobody could answer one.
bool NobodyCanAnswerDialogs();

}  // namespace rolvane
