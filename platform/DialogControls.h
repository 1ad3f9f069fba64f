#pragma once
// The widgets of a dialog template's controls, in place of the classic window classes.
#include <QPixmap>
#include <QSize>

#include "platform/DialogTemplate.h"

class QWidget;

/// Creates the widget of one control as a child of the dialog, placed in pixels from the
/// dialog's base units. Pictures keep their own size, as icon and bitmap controls do.
QWidget* CreateDialogControl(QWidget& dlg, const DialogControl& control, QSize baseUnits);

/// The picture a control shows, its icon or bitmap by number; a plain stand-in of the
/// picture's size while the program carries none.
QPixmap DialogPicture(const DialogControl& control);
