#pragma once

#include <QString>

// Sound output: whether the machine has a sound device, and playing a WAV
// file to its end. Tests install their own player, or a sample player over
// a sound system of their own.
namespace sound {

class Player
{
public:
    virtual ~Player() = default;
    virtual int outputDeviceCount() = 0;
    // Plays the file whole and returns when its end has been heard, or when
    // the play's limit has passed: a sound server that hangs never holds the
    // caller longer. A file that can't be played (missing, a pipe or a
    // folder, no WAV file, a sound format other than integer or float PCM, a
    // header that claims more sound than the file holds, or a format the
    // output refuses) gives the desktop's alert sound instead and returns at
    // once, every time.
    virtual void playFileSync(const QString& path) = 0;
};

Player& player();
// nullptr restores the real player; the caller keeps ownership.
void setPlayer(Player* player);

} // namespace sound
