#include "platform/DialogControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextLayout>
#include <cmath>
#include <cstdlib>

#include "graphics/BitmapResource.h"
#include "platform/DialogEdit.h"
#include "platform/Resources.h"

namespace {

constexpr int kIconSize = 32;

// The size of each bitmap the dialogs show, for the stand-in of a missing one.
QSize BitmapSize(int nId) {
    switch (nId) {
        case 147:
            return {311, 215};
        case 151:
            return {387, 32};
        default:
            return {kIconSize, kIconSize};
    }
}

QPixmap StandIn(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(QColor(0xD4, 0xD0, 0xC8));
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return pixmap;
}

// The side of a check box's mark at 100 %, as the style draws it.
constexpr int kMarkSide = 13;

QSize Scaled(QSize size, double dScale) { return QSizeF(QSizeF(size) * dScale).toSize(); }

// A bitmap the program carries, drawn once into a pixmap of dScale times its size (scaled
// smoothly); null when there is none.
QPixmap BitmapPixmap(int nId, double dScale) {
    CDib dib;
    if (!AttachBitmapResource(dib, nId)) return {};
    const BitmapInfoHeader& h = *dib.Header();
    QPixmap pixmap(Scaled(QSize(h.biWidth, std::abs(h.biHeight)), dScale));
    {
        QPainter dc(&pixmap);  // done before the pixmap is handed on
        dc.setRenderHint(QPainter::SmoothPixmapTransform);
        dib.Draw(dc, QPoint(0, 0), pixmap.size());
    }
    return pixmap;
}

// Static text as the classic window system wraps it: at spaces, and where a line has no
// space left between any two characters (Korean runs such as "단문연습반복횟수").
class CStaticText : public QLabel {
public:
    CStaticText(const QString& text, QWidget* pParent) : QLabel(text, pParent) {
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setWordWrap(true);
    }

    /// The lines the text is drawn in, as wrapped at the label's width.
    QStringList Lines() const {
        QTextLayout layout;
        LayOut(layout, width());
        QStringList lines;
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            lines << text().mid(line.textStart(), line.textLength()).trimmed();
        }
        return lines;
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int nWidth) const override {
        QTextLayout layout;
        return LayOut(layout, nWidth);
    }

protected:
    void paintEvent(QPaintEvent* /*pEvent*/) override {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        QTextLayout layout;
        LayOut(layout, width());
        layout.draw(&painter, QPointF(0, 0));
    }

private:
    // Lays the text out in lines of the given width; returns the height it takes.
    int LayOut(QTextLayout& layout, int nWidth) const {
        layout.setText(text());
        layout.setFont(font());
        QTextOption option(alignment());
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        // Lines are as high as the font's whole-pixel height, the height dialog units use.
        const int nLineHeight = QFontMetrics(font()).height();
        int y = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(nWidth);
            line.setPosition(QPointF(0, y));
            y += nLineHeight;
        }
        layout.endLayout();
        return y;
    }
};

// A check box's or radio button's mark as large as the dialog's text: the style draws it
// at one size otherwise.
template <typename Box>
Box* WithScaledMark(Box* pBox, const char* strKind, double dScale) {
    if (dScale != 1) {
        const int nSide = static_cast<int>(std::lround(kMarkSide * dScale));
        pBox->setStyleSheet(
            QString("%1::indicator { width: %2px; height: %2px; }").arg(strKind).arg(nSide));
    }
    return pBox;
}

QWidget* CreateButton(QWidget& dlg, const DialogControl& control, double dScale) {
    if (control.Has("BS_GROUPBOX")) {
        auto* pBox = new QGroupBox(control.strText, &dlg);
        // A group frame lies under the controls it frames and lets the mouse through.
        pBox->setAttribute(Qt::WA_TransparentForMouseEvents);
        pBox->lower();
        return pBox;
    }
    if (control.Has("BS_AUTOCHECKBOX") || control.Has("BS_CHECKBOX")) {
        return WithScaledMark(new QCheckBox(control.strText, &dlg), "QCheckBox", dScale);
    }
    // Radio buttons of one dialog form one group: checking one unchecks the others.
    if (control.Has("BS_AUTORADIOBUTTON"))
        return WithScaledMark(new QRadioButton(control.strText, &dlg), "QRadioButton", dScale);
    auto* pButton = new QPushButton(control.strText, &dlg);
    pButton->setAutoDefault(true);
    pButton->setDefault(control.Has("BS_DEFPUSHBUTTON"));
    return pButton;
}

QWidget* CreateList(QWidget& dlg, const DialogControl& control) {
    auto* pList = new QListWidget(&dlg);
    pList->setHorizontalScrollBarPolicy(control.Has("WS_HSCROLL") ? Qt::ScrollBarAsNeeded
                                                                  : Qt::ScrollBarAlwaysOff);
    pList->setVerticalScrollBarPolicy(control.Has("WS_VSCROLL") ? Qt::ScrollBarAsNeeded
                                                                : Qt::ScrollBarAlwaysOff);
    pList->setFrameShape(control.Has("WS_BORDER") ? QFrame::StyledPanel : QFrame::NoFrame);
    pList->setTextElideMode(Qt::ElideNone);
    return pList;
}

QWidget* CreateStatic(QWidget& dlg, const DialogControl& control, double dScale) {
    if (control.Has("SS_ICON") || control.Has("SS_BITMAP")) {
        auto* pPicture = new QLabel(&dlg);
        pPicture->setPixmap(DialogPicture(control, dScale));
        return pPicture;
    }
    return new CStaticText(control.strText, &dlg);
}

QWidget* CreateWidget(QWidget& dlg, const DialogControl& control, double dScale) {
    if (control.strKind == QLatin1String("button")) return CreateButton(dlg, control, dScale);
    if (control.strKind == QLatin1String("listbox")) return CreateList(dlg, control);
    if (control.strKind == QLatin1String("edit") && control.Has("ES_MULTILINE")) {
        // A field of many lines, as for a pasted text; Tab still moves to the next control.
        auto* pText = new QPlainTextEdit(&dlg);
        pText->setTabChangesFocus(true);
        pText->setFrameShape(control.Has("WS_BORDER") ? QFrame::StyledPanel : QFrame::NoFrame);
        pText->setVerticalScrollBarPolicy(control.Has("WS_VSCROLL") ? Qt::ScrollBarAsNeeded
                                                                    : Qt::ScrollBarAlwaysOff);
        return pText;
    }
    if (control.strKind == QLatin1String("combobox")) {
        // A drop-down list of fixed choices: its items are given by the dialog.
        return new QComboBox(&dlg);
    }
    if (control.strKind == QLatin1String("edit")) {
        auto* pEdit = new CDialogEdit(&dlg);
        pEdit->setFrame(control.Has("WS_BORDER"));
        return pEdit;
    }
    return CreateStatic(dlg, control, dScale);
}

}  // namespace

QStringList StaticTextLines(const QWidget& control) {
    const auto* pText = dynamic_cast<const CStaticText*>(&control);
    return pText ? pText->Lines() : QStringList();
}

QPixmap DialogPicture(const DialogControl& control, double dScale) {
    if (control.Has("SS_ICON")) {
        const QSize size = Scaled({kIconSize, kIconSize}, dScale);
        const QIcon icon = LoadIconResource(control.nImage);
        // An icon that has no image as large is scaled up smoothly from its largest.
        return icon.isNull()
                   ? StandIn(size)
                   : icon.pixmap(size).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    const QPixmap bitmap = BitmapPixmap(control.nImage, dScale);
    return bitmap.isNull() ? StandIn(Scaled(BitmapSize(control.nImage), dScale)) : bitmap;
}

QWidget* CreateDialogControl(QWidget& dlg, const DialogControl& control, QSize baseUnits,
                             double dScale) {
    QWidget* pWidget = CreateWidget(dlg, control, dScale);
    const QRect rc = MapDialogRect(control.rc, baseUnits);
    const auto* pLabel = qobject_cast<QLabel*>(pWidget);
    if (pLabel && !pLabel->pixmap().isNull()) {
        pWidget->setGeometry(QRect(rc.topLeft(), pLabel->pixmap().size()));
    } else {
        pWidget->setGeometry(rc);
    }
    // Tab visits the controls in template order, and only those marked as tab stops.
    if (pWidget->focusPolicy() != Qt::NoFocus) {
        pWidget->setFocusPolicy(control.Has("WS_TABSTOP") ? Qt::StrongFocus : Qt::ClickFocus);
    }
    return pWidget;
}
