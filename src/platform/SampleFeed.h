#pragma once

#include <QByteArray>
#include <QtGlobal>

// A sample handed to a sound output as the output takes it, and the end of
// playing it: the output's word that it has played all it was given, not
// its having taken the last byte. An output takes a sample a buffer's length
// before it is heard, and one stopped then drops what it still holds.
namespace sound {

// What feeding a sample needs of a sound output.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    // Bytes the output takes now.
    virtual qint64 room() const = 0;
    // Takes up to `size` bytes; how many it took.
    virtual qint64 write(const char* data, qint64 size) = 0;
    // Whether it has played every byte it took.
    virtual bool playedAll() const = 0;
    // Whether it gave up: it plays nothing more.
    virtual bool stopped() const = 0;
};

class SampleFeed
{
public:
    // The sample's frames, followed by `silence` bytes up to `paddedSize`:
    // an output starts playing only once it holds a buffer's worth, and what
    // it may drop when it stops is silence, never the sample's end.
    SampleFeed(const QByteArray& frames, qint64 paddedSize, char silence);

    // One look at the output: hands it what it takes now. True once the
    // sample has been played whole, or the output stopped.
    bool step(SoundOutput& output);

private:
    QByteArray data_;
    qint64 handed_ = 0;
};

} // namespace sound
