#include "JpegImage.h"

#include "BmpHeader.h"
#include "ErrorEdge.h"
#include "FileMessages.h"
#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>

#include <csetjmp>
#include <memory>
#include <cstdio>

#include <jpeglib.h>

namespace jpeg {
namespace {

// The library reports fatal errors through a callback that must not return;
// it jumps back into decode() instead of ending the process.
struct ErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void onError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void onMessage(j_common_ptr)
{
    // Warnings about slightly damaged data are not shown.
}

} // namespace

QImage decode(const QByteArray& bytes)
{
    if (bytes.size() < 4)
        return {};
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.output_message = onMessage;
    // The picture lives behind a pointer that does not change after setjmp,
    // so it is well defined when the library jumps back.
    const auto holder = std::make_unique<QImage>();
    QImage& image = *holder;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (qint64(info.image_width) * info.image_height > MaxPicturePixels) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
    if (image.isNull()) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

} // namespace jpeg

namespace {

QImage decodeByName(const QByteArray& bytes, const QString& name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == u"jpg" || suffix == u"jpeg")
        return jpeg::decode(bytes);
    // A BMP file cut short would be read with its missing rows unset.
    if (bytes.startsWith("BM")) {
        if (!bmpheader::checkedPixelStart(bytes, MaxPicturePixels))
            return {};
        return QImage::fromData(bytes, "BMP");
    }
    return QImage::fromData(bytes);
}

} // namespace

QImage loadPicture(const QString& path)
{
    const regularfile::Contents file = regularfile::readWhole(path, MaxPictureFileBytes);
    if (!file.ok())
        throw AppError(filemessages::cantOpen(path, file.reason()));
    const QImage image = decodeByName(file.bytes, path);
    if (image.isNull())
        throw AppError(QStringLiteral("Cannot load picture \"%1\". Bitmap image is not valid").arg(path));
    return image;
}

QImage storedPicture(const QString& resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decodeByName(file.readAll(), resource);
}
