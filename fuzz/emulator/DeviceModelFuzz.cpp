#include "emulator/DeviceModel.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Feeds arbitrary bytes from the program to a door unit or a keypad in any
// hostile mode; the first two bytes choose the device, the mode and its byte.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace emulator;
    if (size < 2)
        return 0;
    DeviceModel model(data[0] & 1 ? DeviceKind::Keypad : DeviceKind::DoorUnit);
    model.setHostileMode(HostileMode((data[0] >> 1) % 8), data[1] % 130);
    model.setAckDelay(data[1]);
    for (std::size_t i = 2; i < size; ++i) {
        const Reaction reaction = model.receive(data[i]);
        // A 0xFE from the program stands for a silence that ends a write.
        if (data[i] == 0xfe)
            model.abandonWrite();
        if (reaction.reply.size() > DeviceModel::ImageSize + 1 || model.image().size() != DeviceModel::ImageSize
            || reaction.unplugAfter > DeviceModel::ImageSize)
            std::abort();
    }
    return 0;
}
