#include "form.h"

#include <QEvent>

namespace platform {

TForm::TForm(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {
  setModal(true);
}

int TForm::ShowModal() { return exec(); }

bool TForm::event(QEvent* event) {
  // Placement happens before the first show as well, so the form never flashes elsewhere.
  if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) FormActivate();
  return QDialog::event(event);
}

}  // namespace platform
