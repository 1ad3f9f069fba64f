#pragma once
// The name of a learner, new or changed: typed in the program's own field (Hangul composed
// with no input method, 한/영 to switch), checked when confirmed; a refused name stays in
// the field with the reason under it.
#include <QString>
#include <functional>

#include "platform/Dialog.h"

class CTypingField;

class CLearnerNameDlg : public CDialog {
public:
    /// Carries the name out (adds or renames); the problem in Korean, empty when done.
    using Apply = std::function<QString(const QString& name)>;

    CLearnerNameDlg(QString caption, QString name, Apply apply, QWidget* pParent = nullptr);

    /// The name as it was last confirmed.
    const QString& Name() const { return m_strName; }
    /// The reason shown under the field; empty when none.
    QString Problem() const;
    /// The field's text (a seam for tests).
    void SetTypedName(const QString& name);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    QString m_strCaption;
    QString m_strName;
    Apply m_apply;
    CTypingField* m_pField = nullptr;
};
