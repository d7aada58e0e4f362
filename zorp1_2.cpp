// Zorbel Pegs: the splash first, then the main window and the dialogs, then the message loop.
#include "dialogs/info_dialog.h"
#include "dialogs/ok_dialog.h"
#include "dialogs/splash.h"
#include "dialogs/tongue_dialog.h"
#include "dialogs/yes_no_dialog.h"
#include "game/main_form.h"
#include "platform/controls.h"

#include <QApplication>
#include <QFont>

using namespace zorp;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The original's dialog font; Liberation Sans has Arial's metrics, so texts fit their labels.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  platform::InstallErrorMessageBox();

  Splash = new TSplash;
  Splash->ShowModal();

  MainForm = new TMainForm;
  if (MainForm->Aborted) return 0;  // no picture sheet: the message has been shown
  OKDialog = new TOKDialog;
  YesNoDialog = new TYesNoDialog;
  InfoDialog = new TInfoDialog;
  TongueDlg = new TTongueDlg;

  MainForm->show();
  const int result = app.exec();

  delete MainForm;
  delete TongueDlg;
  delete InfoDialog;
  delete YesNoDialog;
  delete OKDialog;
  delete Splash;
  return result;
}
