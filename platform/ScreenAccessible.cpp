/*
 * Presents the painted controls of a screen to Qt's accessibility layer as children of the screen
 * widget. The factory makes a CScreenAccessible for a CScreenView, which creates a CAreaAccessible
 * for a control when a client first asks for it. Those objects hold only the screen and an index,
 * and read the rest from Areas() at each call. Indexes put painted controls before child widgets,
 * and NotifyScreenFocus relies on that same order.
 */
#include "platform/ScreenAccessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

#include "platform/ScreenView.h"

namespace {

// One painted control: what it is named and where it lies are asked of the screen each
// time, so they follow the screen as it changes.
class CAreaAccessible : public QAccessibleInterface {
public:
    CAreaAccessible(CScreenView* pScreen, int nIndex) : m_pScreen(pScreen), m_nIndex(nIndex) {}

    bool isValid() const override {
        // The interface can outlive both the screen and its entry, as Areas() may grow shorter.
        // QPointer turns null when the screen is destroyed, and text() and rect() test this before
        // they read the entry.
        return m_pScreen && m_nIndex < static_cast<int>(m_pScreen->Areas().size());
    }
    // A painted control has no QObject, which is why child() registers its interface by hand.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_pScreen ? m_pScreen->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_pScreen.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? Area().strName : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect rc = m_pScreen->ToWidget(Area().rc);
        // ToWidget has already scaled the size, so only the corner still has to be mapped to the
        // desktop.
        return QRect(m_pScreen->mapToGlobal(rc.topLeft()), rc.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State st;
        st.focusable = true;
        st.focused = m_pScreen && m_pScreen->hasFocus() && m_pScreen->FocusedArea() == m_nIndex;
        st.invisible = !m_pScreen || !m_pScreen->isVisible();
        return st;
    }

private:
    // Call only while isValid() holds: the index is not checked here.
    NamedArea Area() const { return m_pScreen->Areas()[static_cast<size_t>(m_nIndex)]; }

    QPointer<CScreenView> m_pScreen;
    int m_nIndex;
};

// The screen: its painted controls first, then its child widgets (the typing fields).
class CScreenAccessible : public QAccessibleWidget {
public:
    explicit CScreenAccessible(CScreenView* pScreen)
        : QAccessibleWidget(pScreen, QAccessible::Client) {}
    ~CScreenAccessible() override {
        // The interfaces were registered by hand, so they are removed by hand along with their
        // screen.
        for (const QAccessible::Id id : m_areaIds) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return AreaCount() + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int nIndex) const override {
        if (nIndex < 0) return nullptr;
        // With 5 painted controls, child 6 is child widget 1.
        if (nIndex >= AreaCount()) return QAccessibleWidget::child(nIndex - AreaCount());
        // Gaps are filled in order, so an id's position in m_areaIds equals its control's index:
        // asking for child 2 first registers 0, 1 and 2. Ids stay when Areas() shrinks and serve
        // again when it grows.
        while (static_cast<int>(m_areaIds.size()) <= nIndex) {
            m_areaIds.push_back(QAccessible::registerAccessibleInterface(
                new CAreaAccessible(Screen(), static_cast<int>(m_areaIds.size()))));
        }
        return QAccessible::accessibleInterface(m_areaIds[static_cast<size_t>(nIndex)]);
    }
    int indexOfChild(const QAccessibleInterface* pChild) const override {
        // Only interfaces already handed out can match, so none is created here.
        for (size_t i = 0; i < m_areaIds.size(); ++i) {
            if (QAccessible::accessibleInterface(m_areaIds[i]) == pChild) {
                return static_cast<int>(i);
            }
        }
        const int nWidget = QAccessibleWidget::indexOfChild(pChild);
        return nWidget < 0 ? -1 : nWidget + AreaCount();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Desktop point to widget point to the 600 x 380 coordinates that the areas use.
        const QPoint pt = Screen()->ToScreen(Screen()->mapFromGlobal(QPoint(x, y)));
        const NamedAreas areas = Screen()->Areas();
        for (size_t i = 0; i < areas.size(); ++i) {
            // Where areas overlap, the earlier entry wins.
            if (areas[i].rc.contains(pt)) return child(static_cast<int>(i));
        }
        return QAccessibleWidget::childAt(x, y);
    }
    QAccessibleInterface* focusChild() const override {
        const int nArea = Screen()->FocusedArea();
        // Without a highlighted control, focus may lie in a child widget, which the base class
        // finds.
        return nArea >= 0 && nArea < AreaCount() ? child(nArea) : QAccessibleWidget::focusChild();
    }

private:
    CScreenView* Screen() const { return static_cast<CScreenView*>(widget()); }
    int AreaCount() const { return static_cast<int>(Screen()->Areas().size()); }

    mutable std::vector<QAccessible::Id> m_areaIds;
};

QAccessibleInterface* ScreenFactory(const QString& /*strClass*/, QObject* pObject) {
    auto* pScreen = qobject_cast<CScreenView*>(pObject);
    // Null tells Qt that this factory does not serve the object.
    return pScreen ? new CScreenAccessible(pScreen) : nullptr;
}

}  // namespace

void InstallScreenAccessibility() {
    // The static's initialiser runs once, however many screens are made.
    static const bool bInstalled = [] {
        QAccessible::installFactory(ScreenFactory);
        return true;
    }();
    (void)bInstalled;
}

void NotifyScreenFocus(CScreenView& screen, int nArea) {
    if (nArea < 0 || !QAccessible::isActive()) return;
    QAccessibleEvent event(&screen, QAccessible::Focus);
    // Painted controls come first among the children, so nArea is the child index without a shift.
    event.setChild(nArea);
    QAccessible::updateAccessibility(&event);
}
