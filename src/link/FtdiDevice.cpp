/*
 * Drives the FT232R through libftdi1 behind the adapter `Device` interface. `openFtdi` creates the
 * context, opens the adapter by serial, sets timeouts, latency, 8N1 framing and no flow control,
 * and hands the context to an `FtdiDevice`, which then owns it. Incoming bytes are pulled into
 * `received_`, a deque both `read` and `queueStatus` draw from, so the receive count is whatever
 * has been pulled so far. When the open fails because the adapter exists but can't be claimed or
 * reached, the problem text names the affected device nodes.
 */
#include "FtdiDevice.h"

#include "NodeProblem.h"

#include <ftdi.h>
#include <libusb.h>

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <unistd.h>

namespace adapter {

namespace {

constexpr int VendorId = 0x0403;
constexpr int ProductId = 0x6001;
// Used both as the chip's latency timer and as the pause between pulls in `read`.
constexpr unsigned char LatencyMs = 2;
// A read returns once the chip's latency timer sends its status packet; this
// only bounds a stalled transfer.
constexpr int UsbTimeoutMs = 100;
// Bounds the whole wait of one `read` call, across all its pulls.
constexpr int ReadTimeoutMs = 500;

// libftdi1's open results that mean "a device is there, but we can't have it".
constexpr int OpenFailed = -4;
constexpr int ClaimFailed = -5;
constexpr int NoPermission = -8;

// Names the nodes of the FT232R adapters this process may not open.
QString describeUnusableAdapters(ftdi_context* context, int openResult)
{
    QStringList problems;
    ftdi_device_list* list = nullptr;
    // The list is only allocated, and so only freed, when at least one adapter was found.
    if (ftdi_usb_find_all(context, &list, VendorId, ProductId) > 0) {
        for (ftdi_device_list* entry = list; entry != nullptr; entry = entry->next) {
            // The node is built from bus and address padded to three digits: bus 1, address 5
            // gives `/dev/bus/usb/001/005`.
            const QString node = QStringLiteral("/dev/bus/usb/%1/%2")
                                     .arg(libusb_get_bus_number(entry->dev), 3, 10, QLatin1Char('0'))
                                     .arg(libusb_get_device_address(entry->dev), 3, 10, QLatin1Char('0'));
            // A claim failure means another holder, so every listed adapter is reported busy.
            // Otherwise only the nodes this process can't both read and write are named.
            if (openResult == ClaimFailed)
                problems << describeNodeProblem(node, EBUSY);
            else if (::access(QFile::encodeName(node).constData(), R_OK | W_OK) != 0)
                problems << describeNodeProblem(node, errno);
        }
        ftdi_list_free(&list);
    }
    // When no node explains the failure, the ids in four-digit hex and libftdi's last error text
    // are reported, as "USB adapter 0403:6001: …".
    if (problems.isEmpty())
        problems << QStringLiteral("USB adapter %1:%2: %3")
                        .arg(VendorId, 4, 16, QLatin1Char('0'))
                        .arg(ProductId, 4, 16, QLatin1Char('0'))
                        .arg(QString::fromLocal8Bit(ftdi_get_error_string(context)));
    return problems.join(QStringLiteral("; "));
}

} // namespace

FtdiDevice::FtdiDevice(ftdi_context* context)
    : context_(context)
{
}

FtdiDevice::~FtdiDevice()
{
    // Releasing the interface gives the device back to the kernel driver.
    ftdi_usb_close(context_);
    ftdi_free(context_);
}

Status FtdiDevice::setBitMode(std::uint8_t mask, std::uint8_t mode)
{
    // Any negative libftdi result becomes `IoError`; the same mapping holds for DTR and RTS.
    return ftdi_set_bitmode(context_, mask, mode) < 0 ? IoError : Ok;
}

Status FtdiDevice::setDtr(bool on)
{
    return ftdi_setdtr(context_, on ? 1 : 0) < 0 ? IoError : Ok;
}

Status FtdiDevice::setRts(bool on)
{
    return ftdi_setrts(context_, on ? 1 : 0) < 0 ? IoError : Ok;
}

Status FtdiDevice::setBaudRate(std::uint32_t baudRate)
{
    // Zero and rates above 3000000 are refused without calling the chip.
    if (baudRate == 0 || baudRate > 3000000)
        return InvalidParameter;
    const int result = ftdi_set_baudrate(context_, int(baudRate));
    // A result of -1 is reported as an invalid parameter; any other negative result as an I/O
    // error.
    if (result == -1)
        return InvalidParameter;
    return result < 0 ? IoError : Ok;
}

Status FtdiDevice::write(const std::uint8_t* data, std::uint32_t size, std::uint32_t& written)
{
    // An empty write returns before `written` is assigned, so the caller's own value stands.
    if (size == 0)
        return Ok;
    const int n = ftdi_write_data(context_, data, int(size));
    if (n < 0)
        return IoError;
    // `written` may be smaller than `size`; the caller compares the two.
    written = std::uint32_t(n);
    return Ok;
}

Status FtdiDevice::pull()
{
    unsigned char chunk[64];
    // Reads 64-byte chunks until a short one arrives, since a full chunk may mean more is waiting:
    // with 100 bytes pending it takes 64, then 36, and stops.
    for (;;) {
        const int n = ftdi_read_data(context_, chunk, int(sizeof chunk));
        if (n < 0)
            return IoError;
        received_.insert(received_.end(), chunk, chunk + n);
        if (n < int(sizeof chunk))
            return Ok;
    }
}

Status FtdiDevice::read(std::uint8_t* data, std::uint32_t size, std::uint32_t& received)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ReadTimeoutMs);
    Status status = Ok;
    // Stops on an error, on holding enough bytes, or at the 500 ms deadline, sleeping `LatencyMs`
    // between pulls.
    while (status == Ok && received_.size() < size && std::chrono::steady_clock::now() < deadline) {
        status = pull();
        if (status == Ok && received_.size() < size)
            std::this_thread::sleep_for(std::chrono::milliseconds(LatencyMs));
    }
    // Bytes that came before the adapter failed are handed out all the same.
    received = std::uint32_t(std::min<std::size_t>(size, received_.size()));
    std::copy_n(received_.begin(), received, data);
    // Delivered bytes leave the buffer, so the next read starts after them.
    received_.erase(received_.begin(), received_.begin() + received);
    return status;
}

Status FtdiDevice::queueStatus(std::uint32_t& receiveCount, std::uint32_t& transmitCount)
{
    // What was pulled before a failure is counted all the same.
    const Status status = pull();
    receiveCount = std::uint32_t(received_.size());
    // Writes are not buffered here, so the transmit count is always 0.
    transmitCount = 0;
    return status;
}

OpenResult openFtdi(const std::string& serial)
{
    OpenResult result;
    ftdi_context* context = ftdi_new();
    // Without a context the default-constructed result is returned, with no problem text.
    if (context == nullptr)
        return result;
    // Has libftdi detach the kernel's serial driver while the adapter is open and reattach it at
    // close.
    context->module_detach_mode = AUTO_DETACH_REATACH_SIO_MODULE;

    const int opened = ftdi_usb_open_desc(context, VendorId, ProductId, nullptr, serial.c_str());
    if (opened < 0) {
        // Only these three results count as an adapter that is present but not usable. Any other
        // failure returns the default result with no problem text.
        if (opened == OpenFailed || opened == ClaimFailed || opened == NoPermission) {
            result.status = DeviceNotUsable;
            result.problem = describeUnusableAdapters(context, opened);
        }
        // No `FtdiDevice` owns the context yet, so it is freed here.
        ftdi_free(context);
        return result;
    }
    context->usb_read_timeout = UsbTimeoutMs;
    // The write time-out is ten times the read one, 1000 ms.
    context->usb_write_timeout = UsbTimeoutMs * 10;
    ftdi_set_latency_timer(context, LatencyMs);
    ftdi_set_line_property(context, BITS_8, STOP_BIT_1, NONE);
    ftdi_setflowctrl(context, SIO_DISABLE_FLOW_CTRL);

    // From here the device owns the context; its destructor closes the adapter and frees the
    // context.
    result.device = std::make_unique<FtdiDevice>(context);
    result.status = Ok;
    return result;
}

} // namespace adapter
