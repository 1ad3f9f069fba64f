#pragma once
// The widgets of a dialog template's controls, in place of the classic window classes.
#include <QPixmap>
#include <QSize>
#include <QStringList>

#include "platform/DialogTemplate.h"

class QWidget;

/// Creates the widget of one control as a child of the dialog, placed in pixels from the
/// dialog's base units. Pictures keep their own size times dScale (the screens' scale), as
/// icon and bitmap controls do.
QWidget* CreateDialogControl(QWidget& dlg, const DialogControl& control, QSize baseUnits,
                             double dScale = 1);

/// The lines a static text control shows its text in, wrapped at its width; empty for
/// another control.
QStringList StaticTextLines(const QWidget& control);

/// The picture a control shows, its icon or bitmap by number, at dScale times its size; a
/// plain stand-in of that size while the program carries none.
QPixmap DialogPicture(const DialogControl& control, double dScale = 1);
