#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

TempFolder::TempFolder(bool makeCurrent)
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary folder");
    if (makeCurrent) {
        previousCurrent_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
    }
}

TempFolder::~TempFolder()
{
    if (!previousCurrent_.isEmpty())
        QDir::setCurrent(previousCurrent_);
}

void TempFolder::write(const QString& name, const QByteArray& bytes) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file");
}

QStringList TempFolder::entries() const
{
    return QDir(path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

QByteArray TempFolder::read(const QString& name) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}
