#pragma once
// A modal dialog built from one of the program's dialog templates, with the life of a
// classic dialog: OnInitDialog fills the controls through DoDataExchange, OK saves them
// back and ends the dialog, Cancel (also Esc and the close box) ends it without saving.
// Enter presses the default button; Tab follows the template order.
#include <QDialog>
#include <QPoint>
#include <map>
#include <string>

enum { IDOK = 1, IDCANCEL = 2 };

class CDialog : public QDialog {
    Q_OBJECT
public:
    /// Builds the dialog and its controls from template nTemplateId. With no parent the
    /// dialog is owned by the active window, as a dialog of the main window.
    explicit CDialog(int nTemplateId, QWidget* pParent = nullptr);

    /// Runs OnInitDialog, shows the dialog and runs it modally in a nested event loop;
    /// returns the code EndDialog was given (IDOK, IDCANCEL).
    int DoModal();
    /// The control with id nId, or nullptr.
    QWidget* GetDlgItem(int nId) const;
    int TemplateId() const { return m_nTemplateId; }

protected:
    /// Fills the controls from the members; true gives the focus to the first tab stop.
    virtual bool OnInitDialog();
    /// Saves the controls into the members and, when that succeeds, ends with IDOK.
    virtual void OnOK();
    /// Ends with IDCANCEL without saving.
    virtual void OnCancel();
    /// Moves data between the members and the controls (bSave: controls to members).
    virtual void DoDataExchange(bool /*bSave*/) {}
    /// An item of list box nId was double-clicked.
    virtual void OnListDoubleClick(int /*nId*/) {}
    /// The user selected or clicked an item of list box nId.
    virtual void OnListSelChange(int /*nId*/) {}
    /// Button nId (other than OK and Cancel), check box or radio button nId was clicked.
    virtual void OnCommand(int /*nId*/) {}
    /// The user changed the text of edit field nId.
    virtual void OnEditChange(int /*nId*/) {}

    /// Runs DoDataExchange; false when a value was refused (the user has been told).
    bool UpdateData(bool bSave);
    void EndDialog(int nResult);

    void DDX_Text(bool bSave, int nId, std::string& value);
    /// Lets the edit field last exchanged take digits only, no more than nMax has, and
    /// refuses a value that is not a number from nMin to nMax when saving; the message
    /// names the field by its label.
    void DDV_MinMaxInt(bool bSave, const std::string& value, int nMin, int nMax,
                       const QString& strLabel);
    void DDX_Check(bool bSave, int nId, int& value);
    /// The chosen item of drop-down list nId, by its position; -1 for none.
    void DDX_CBIndex(bool bSave, int nId, int& index);

    void accept() override;
    void reject() override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void Build();
    void ConnectControl(int nId, QWidget* pWidget);
    void FocusFirstTabStop();
    void PlaceBesideOwner();
    void FailExchange();

    int m_nTemplateId;
    std::map<int, QWidget*> m_controls;
    QPoint m_ptTemplate;  // the template's position in pixels, relative to the owner
    int m_nLastExchanged = 0;
    bool m_bExchangeFailed = false;
};
