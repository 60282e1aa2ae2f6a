/*
 * Keeps the sample and its silence padding in one buffer and hands it to the output step by step,
 * counting taken bytes; the end is the output's word.
 */
#include "SampleFeed.h"

#include <algorithm>

namespace sound {

SampleFeed::SampleFeed(const QByteArray& frames, qint64 paddedSize, char silence)
    : data_(frames)
{
    if (paddedSize > data_.size())
        data_.append(QByteArray(paddedSize - data_.size(), silence));
}

bool SampleFeed::step(SoundOutput& output)
{
    if (output.stopped())
        return true;
    if (handed_ < data_.size()) {
        const qint64 now = std::min(output.room(), data_.size() - handed_);
        // A negative write counts as nothing taken, so handed_ never goes back.
        if (now > 0)
            handed_ += std::max<qint64>(0, output.write(data_.constData() + handed_, now));
        // What the output played before the last bytes came says nothing.
        return false;
    }
    return output.playedAll();
}

} // namespace sound
