#pragma once
// The fake platform services that screen tests share: a frame that records the messages
// posted to it, the test clock, a sound player that records requests,
// and a temporary working folder.
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/Messages.h"
#include "platform/Sound.h"
#include "testing/TestClock.h"

/// A parent window that keeps the screen-switch messages posted to it.
class CFakeFrame : public QWidget {
public:
    CFakeFrame() { resize(600, 380); }
    std::vector<int> m_messages;

protected:
    bool event(QEvent* pEvent) override {
        if (pEvent->type() == CFrameMessage::kType) {
            m_messages.push_back(static_cast<CFrameMessage*>(pEvent)->Message());
            return true;
        }
        return QWidget::event(pEvent);
    }
};

/// Records the sounds asked for instead of playing them.
class CSoundRecorder : public ISoundPlayer {
public:
    CSoundRecorder() { SetSoundPlayerForTesting(this); }
    ~CSoundRecorder() override { SetSoundPlayerForTesting(nullptr); }
    void Play(const std::string& name) override { m_played.push_back(name); }
    /// A screen's sounds with sound on, heard here.
    const CSounds& On() const { return m_on; }
    std::vector<std::string> m_played;

private:
    const CSounds m_on{[] { return true; }};
};

/// Makes a new temporary folder the working folder, and restores the old one after.
class CTempWorkDir {
public:
    CTempWorkDir() : m_old(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    ~CTempWorkDir() { QDir::setCurrent(m_old); }
    QString Path() const { return m_dir.path(); }
    /// Writes a file of raw bytes into the folder.
    void Write(const std::string& name, const std::string& bytes) const;

private:
    QTemporaryDir m_dir;
    QString m_old;
};
