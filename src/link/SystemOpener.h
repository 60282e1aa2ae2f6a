#pragma once

#include "AdapterDevice.h"

#include <QString>
#include <QStringList>

namespace adapter {

// The real backends in their order: ORVEX_LINK_TTY, the kernel driver's tty
// for the serial, libftdi1.
class SystemOpener : public Opener
{
public:
    OpenResult open(const std::string& serial) override;
};

// The folder of the kernel's named serial links, /dev/serial/by-id unless a
// test points it at a folder of its own; an empty folder restores the default.
void setSerialByIdFolder(const QString& folder);
QString serialByIdFolder();

// The entries of `folder` that name the adapter with this serial
// ("usb-FTDI_FT232R_USB_UART_Orvex-if00-port0"), sorted.
QStringList serialTtyLinks(const QString& folder, const QString& serial);

} // namespace adapter
