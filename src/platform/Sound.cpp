#include "Sound.h"

#include "WaveSample.h"

#include <QApplication>
#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace sound {
namespace {

// A sample never holds the program longer than its own length and this
// much for the device to start, nor longer than the guard at all: a stuck
// device must not hang the program.
constexpr std::chrono::milliseconds StartAllowance{5000};
constexpr std::chrono::milliseconds LongestWait{30000};

class QtPlayer final : public Player
{
public:
    int outputDeviceCount() override { return int(QMediaDevices::audioOutputs().size()); }

    void playFileSync(const QString& path) override
    {
        const std::optional<std::chrono::milliseconds> length = sampleFileLength(path);
        if (!length) {
            QApplication::beep();
            return;
        }
        QSoundEffect effect;
        QEventLoop loop;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
            if (!effect.isPlaying())
                loop.quit();
        });
        QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
            if (effect.status() == QSoundEffect::Error) {
                QApplication::beep();
                loop.quit();
            } else if (effect.status() == QSoundEffect::Ready) {
                effect.play();
            }
        });
        effect.setSource(QUrl::fromLocalFile(path));
        guard.start(std::min(*length + StartAllowance, LongestWait));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
};

Player& qtPlayer()
{
    static QtPlayer player;
    return player;
}

Player*& current()
{
    static Player* p = &qtPlayer();
    return p;
}

} // namespace

Player& player()
{
    return *current();
}

void setPlayer(Player* p)
{
    current() = p ? p : &qtPlayer();
}

} // namespace sound
