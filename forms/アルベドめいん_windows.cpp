#include "forms/frmHistory.h"
#include "forms/アルベドめいん.h"

void アルベドめいん::mnu履歴_Click() {
    Forms::frmHistory->Show();
}
