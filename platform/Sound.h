#pragma once
// Wave files played by bare file name without waiting; a missing file sounds the system's
// default sound (the bell), and with no audio device nothing is played or reported.
#include <functional>
#include <string>

class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    virtual void Play(const std::string& name) = 0;
};

/// Starts playing the wave file and returns at once.
void PlaySoundAsync(const std::string& name);
/// Test seam: a player that records requests (nullptr restores the real one).
void SetSoundPlayerForTesting(ISoundPlayer* pPlayer);

/// The screens' sounds: each played only while sound is on, as isOn says when it plays.
class CSounds {
public:
    explicit CSounds(std::function<bool()> isOn) : m_isOn(std::move(isOn)) {}
    void Play(const std::string& name) const {
        if (m_isOn()) PlaySoundAsync(name);
    }

private:
    std::function<bool()> m_isOn;
};
