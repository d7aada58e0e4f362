// Minimal dialogs that answer at once, until the real windows are built.
#include "dialogs/info_dialog.h"
#include "dialogs/ok_dialog.h"
#include "dialogs/splash.h"
#include "dialogs/tongue_dialog.h"
#include "dialogs/yes_no_dialog.h"

#include <QLabel>
#include <QPushButton>

namespace zorp {

TYesNoDialog* YesNoDialog = nullptr;
TOKDialog* OKDialog = nullptr;
TInfoDialog* InfoDialog = nullptr;
TTongueDlg* TongueDlg = nullptr;
TSplash* Splash = nullptr;

TYesNoDialog::TYesNoDialog() : Msg(new QLabel(this)), YesBtn(new QPushButton(this)), NoBtn(new QPushButton(this)) {}
int TYesNoDialog::ShowModal(int MsgNr) {
  FMsgNr = MsgNr;
  platform::TForm::ShowModal();
  return FAnswer;
}
void TYesNoDialog::FormActivate() {}

TOKDialog::TOKDialog() : Msg(new QLabel(this)), YesBtn(new QPushButton(this)) {}
int TOKDialog::ShowModal(int MsgNr) {
  FMsgNr = MsgNr;
  return platform::TForm::ShowModal();
}
void TOKDialog::FormActivate() {}

TInfoDialog::TInfoDialog() {}
void TInfoDialog::FormActivate() {}
TTongueDlg::TTongueDlg() {}
void TTongueDlg::FormActivate() {}
TSplash::TSplash() {}

}  // namespace zorp
