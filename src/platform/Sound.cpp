/*
 * Holds the process's one player: the Qt-backed sample player, made on first use, unless a test
 * has put another in its place.
 */
#include "Sound.h"

#include "QtSoundSystem.h"
#include "SamplePlayer.h"

namespace sound {
namespace {

Player& qtPlayer()
{
    static SamplePlayer player(qtSoundSystem());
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
