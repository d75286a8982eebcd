/*
 * Menu clicks that show the history window or the version window through its Forms handle.
 */
#include "forms/frmHistory.h"
#include "forms/frmVersion.h"
#include "forms/アルベドめいん.h"

void アルベドめいん::mnu履歴_Click() {
    Forms::frmHistory->Show();
}

void アルベドめいん::mnuVer_Click() {
    Forms::frmVersion->Show();
}

void アルベドめいん::mnu隠しHelp_Click() {
    Forms::frmVersion->Show();
}
