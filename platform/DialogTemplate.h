#pragma once
// Dialog layouts as the program carries them (":/res/dialogs/<id>.json"): caption, font,
// placement in dialog units and the controls in tab order; and the conversion of dialog
// units to pixels from the dialog's font, done the way the classic window system does it.
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct DialogControl {
    int nId = -1;
    QString strKind;  ///< window class: "button", "edit", "static", "listbox" or "combobox"
    QString strText;
    int nImage = 0;  ///< icon or bitmap number of a picture control
    QRect rc;        ///< dialog units
    QStringList styles;
    bool Has(const char* style) const { return styles.contains(QLatin1String(style)); }
};

struct DialogTemplate {
    int nId = 0;
    QString strCaption;
    QString strFontFace;
    int nPointSize = 0;
    QRect rc;  ///< position relative to the owner, and size of the client area; dialog units
    QStringList styles;
    std::vector<DialogControl> controls;
    bool Has(const char* style) const { return styles.contains(QLatin1String(style)); }
};

/// Reads template nId from the resources; nothing when the program carries none.
std::optional<DialogTemplate> LoadDialogTemplate(int nId);

/// The font a template names, at its point size on a 96 dpi screen times dScale (the
/// screens' scale): "굴림" is drawn with Nanum Gothic, "System" with the default sans face.
QFont DialogFont(const QString& strFace, int nPointSize, double dScale = 1);

/// The font's dialog base units: the average width of the 52 letters of the alphabet,
/// rounded, and the character height. A dialog unit is a quarter of the first and an
/// eighth of the second.
QSize DialogBaseUnits(const QFont& font);

/// Converts a rectangle in dialog units to pixels, each coordinate rounded on its own.
QRect MapDialogRect(const QRect& rc, QSize baseUnits);
