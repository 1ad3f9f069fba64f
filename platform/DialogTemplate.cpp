/*
 * Turns a dialog's JSON resource into a DialogTemplate and does the arithmetic from dialog units
 * to pixels. Loading leaves the rectangles in dialog units; the font from DialogFont is measured
 * by DialogBaseUnits, and that result scales each rectangle in MapDialogRect, so the layout
 * follows the font. Missing JSON fields take defaults instead of failing the load.
 */
#include "platform/DialogTemplate.h"

#include <QFile>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace {

// a * b / c rounded half away from zero, as the window system scales its units.
int MulDiv(int a, int b, int c) {
    return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

QRect RectFrom(const QJsonValue& value) {
    const QJsonArray a = value.toArray();
    // The order is x, y, width, height; a missing or short array gives 0 for the absent numbers.
    return QRect(a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt());
}

QStringList StylesFrom(const QJsonValue& value) {
    QStringList styles;
    for (const QJsonValue& style : value.toArray()) styles << style.toString();
    return styles;
}

DialogControl ControlFrom(const QJsonObject& object) {
    DialogControl control;
    control.nId = object.value(QLatin1String("id")).toInt(-1);
    control.strKind = object.value(QLatin1String("kind")).toString();
    control.strText = object.value(QLatin1String("text")).toString();
    control.nImage = object.value(QLatin1String("image")).toInt();
    control.rc = RectFrom(object.value(QLatin1String("rect")));
    control.styles = StylesFrom(object.value(QLatin1String("styles")));
    return control;
}

}  // namespace

std::optional<DialogTemplate> LoadDialogTemplate(int nId) {
    QFile file(QStringLiteral(":/res/dialogs/%1.json").arg(nId));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    // Malformed JSON, a top level that is not an object and an empty object all end here as an
    // empty object.
    if (object.isEmpty()) return std::nullopt;

    DialogTemplate dlg;
    dlg.nId = nId;
    dlg.strCaption = object.value(QLatin1String("caption")).toString();
    const QJsonObject font = object.value(QLatin1String("font")).toObject();
    dlg.strFontFace = font.value(QLatin1String("face")).toString();
    dlg.nPointSize = font.value(QLatin1String("pointSize")).toInt(9);
    dlg.rc = RectFrom(object.value(QLatin1String("rect")));
    dlg.styles = StylesFrom(object.value(QLatin1String("styles")));
    for (const QJsonValue& control : object.value(QLatin1String("controls")).toArray()) {
        dlg.controls.push_back(ControlFrom(control.toObject()));
    }
    return dlg;
}

// The size is rounded to whole pixels before scaling and again after: 10 points give 13 pixels,
// and at a scale of 1.5 then 19.5, so 20.
QFont DialogFont(const QString& strFace, int nPointSize, double dScale) {
    QFont font;
    if (strFace == QString::fromUtf8("굴림")) {
        font.setFamily(QStringLiteral("NanumGothic"));
    } else {
        font.setFamily(QStringLiteral("Sans Serif"));
        font.setStyleHint(QFont::SansSerif);
    }
    // Points on a 96 dpi screen, whatever the screen reports, so layouts do not move.
    font.setPixelSize(static_cast<int>(std::lround(MulDiv(nPointSize, 96, 72) * dScale)));
    return font;
}

QSize DialogBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int nAlphabet = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Dividing the width of 52 letters by 26 gives twice the average, and adding 1 before halving
    // rounds it: a width of 390 gives 15, then 16 / 2 = 8.
    return QSize((nAlphabet / 26 + 1) / 2, metrics.height());
}

QRect MapDialogRect(const QRect& rc, QSize baseUnits) {
    // Position and size are rounded separately, so edges can shift by a pixel: with a base width
    // of 6, x = 1 and width = 1 each become 2, ending at 4, while 2 units from the origin give 3.
    return QRect(MulDiv(rc.x(), baseUnits.width(), 4), MulDiv(rc.y(), baseUnits.height(), 8),
                 MulDiv(rc.width(), baseUnits.width(), 4),
                 MulDiv(rc.height(), baseUnits.height(), 8));
}
