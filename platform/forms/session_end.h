#pragma once
// The end of the session, however it comes: SIGTERM (logout, kill, timeout), SIGHUP, SIGINT or the
// session manager. Each closes the program's windows as the end of a Windows session does: every
// window is unloaded with vbAppWindows, so the main window's QueryUnload saves and tidies up.

namespace forms_detail {

// From now on the three signals and the session manager end the session; once is enough, later
// calls do nothing. Needs the application object.
void CatchSessionEnd();

// Unloads every window with vbAppWindows. A call while one runs (a second signal during the
// shutdown's message boxes or its zoom) does nothing.
void EndSession();

}  // namespace forms_detail
