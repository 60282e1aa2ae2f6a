#include "Sound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace sound {
namespace {

// A sample never plays longer than this; a stuck device must not hang the
// program.
constexpr int LongestSampleMs = 30000;

class QtPlayer final : public Player
{
public:
    int outputDeviceCount() override { return int(QMediaDevices::audioOutputs().size()); }

    void playFileSync(const QString& path) override
    {
        if (!QFileInfo(path).isFile()) {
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
            if (effect.status() == QSoundEffect::Error)
                loop.quit();
            else if (effect.status() == QSoundEffect::Ready)
                effect.play();
        });
        effect.setSource(QUrl::fromLocalFile(path));
        guard.start(LongestSampleMs);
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
