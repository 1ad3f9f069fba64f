#pragma once
// The little mark beside a typing field that says which input the field follows: 한 while it
// composes Hangul, A while it types the Latin letters as they are. The field composes Hangul
// itself whatever the desktop's input method shows, so the mark is the place to look.
#include <QWidget>

class CInputModeMark : public QWidget {
    Q_OBJECT
public:
    explicit CInputModeMark(QWidget* pParent);
    ~CInputModeMark() override;

    /// Places the mark just right of a field at rc, in its screen's coordinates.
    void PlaceBeside(const QRect& rc);
    /// What it shows now: "한" or "A".
    QString Text() const;

    static constexpr int kSize = 16;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    int m_nModeListener = 0;
};
