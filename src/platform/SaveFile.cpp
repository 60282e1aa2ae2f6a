#include "SaveFile.h"

#include <QFileInfo>

SaveFile::SaveFile(const QString& name)
    : QSaveFile(name)
{
}

bool SaveFile::open(OpenMode mode)
{
    setDirectWriteFallback(QFileInfo(fileName()).isFile());
    return QSaveFile::open(mode);
}
