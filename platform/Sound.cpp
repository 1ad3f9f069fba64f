#include "platform/Sound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <map>
#include <memory>

namespace {

// Whether there is anywhere to play sound, asked once and quietly: without an audio
// server the toolkit would tell the terminal so, at every sound.
bool HasAudioOutput() {
    static const bool bHas = [] {
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        const bool bFound = !QMediaDevices::audioOutputs().isEmpty();
        qInstallMessageHandler(previous);
        return bFound;
    }();
    return bHas;
}

// One effect per file, loaded on first use and kept, so repeated sounds start at once.
class CEffectPlayer : public ISoundPlayer {
public:
    void Play(const std::string& name) override {
        const QFileInfo file(QString::fromStdString(name));
        if (!file.isFile()) return QApplication::beep();  // the system's default sound
        if (!HasAudioOutput()) return;
        auto& effect = m_effects[name];
        if (!effect) {
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
            effect->setVolume(0.8f);
        }
        effect->play();
    }

private:
    std::map<std::string, std::unique_ptr<QSoundEffect>> m_effects;
};

ISoundPlayer* g_pTestPlayer = nullptr;

}  // namespace

void PlaySoundAsync(const std::string& name) {
    static CEffectPlayer player;
    (g_pTestPlayer ? *g_pTestPlayer : static_cast<ISoundPlayer&>(player)).Play(name);
}

void SetSoundPlayerForTesting(ISoundPlayer* pPlayer) { g_pTestPlayer = pPlayer; }
