#include "platform/Sound.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>
#include <map>
#include <memory>

namespace {

// One effect per file, loaded on first use and kept, so repeated sounds start at once.
class CEffectPlayer : public ISoundPlayer {
public:
    void Play(const std::string& name) override {
        const QFileInfo file(QString::fromStdString(name));
        if (!file.isFile()) return;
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
