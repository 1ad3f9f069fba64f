#pragma once
// The settings dialog: sounds on or off, the sentences of one short practice run, the words
// of one word practice run, the size of the window, and whether the system input method
// composes Hangul in place of the typing fields. It only moves values between its members and
// its controls; the caller takes them into the settings and saves them.
#include <memory>
#include <string>

#include "engine/UiLanguage.h"
#include "platform/Dialog.h"
#include "words/RunLength.h"

class CClassLink;
class CClassSettings;
class QTimer;

class CSetupDlg : public CDialog {
public:
    /// pClass: the learner's link to a class, which the class's part joins, leaves and shows;
    /// nullptr hides nothing but changes nothing either. language: the class's part's words.
    explicit CSetupDlg(QWidget* pParent = nullptr, CClassLink* pClass = nullptr,
                       UiLanguage language = UiLanguage::kKorean);
    ~CSetupDlg() override;

    bool m_bOK = false;       ///< true when closed with 설정, false when cancelled
    std::string m_strRepeat;  ///< the repeat count as typed (code page 949)
    /// The words of a word practice run as typed.
    std::string m_strWordRun = std::to_string(kDefaultRunWords);
    int m_bSound = 0;         ///< the check box: 1 checked, 0 not
    int m_nScreenSize = 100;  ///< one of CProgramSettings::kScreenSizes
    int m_bSystemIm = 0;      ///< a system input method composes Hangul: 1 checked, 0 not

protected:
    bool OnInitDialog() override;
    void DoDataExchange(bool bSave) override;
    void OnOK() override;
    void OnCancel() override;
    void OnCommand(int nId) override;

private:
    /// The class's part as the session has it; the status line from the sender's last word.
    void ShowClass();
    QString TypedCode() const;
    /// The class the session now has, taken up by the learner's link.
    void UseClass();

    CClassLink* m_pClass;
    std::unique_ptr<CClassSettings> m_pClassSettings;
    QTimer* m_pStatusTimer = nullptr;
};
