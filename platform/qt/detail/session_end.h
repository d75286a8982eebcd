#pragma once
// The end of the session, however it comes: SIGTERM (logout, kill, timeout), SIGHUP, SIGINT or the
// session manager. Each closes the program's windows as the end of a Windows session does: every
// window is unloaded with vbAppWindows, so the main window's QueryUnload saves and tidies up.

namespace forms_detail {

// From now on the three signals and the session manager end the session; once is enough, later
// calls do nothing. Needs the application object.
void CatchSessionEnd();

// Unloads every window with vbAppWindows. A call while one runs (a second signal during the
// shutdown's message boxes or its zoom) does nothing; one while held comes when released.
void EndSession();

// Held while the first window loads: its Load runs loops of its own (the opening zoom), and a
// window must not be unloaded from inside its own Load.
void HoldSessionEnd(bool hold);

}  // namespace forms_detail
