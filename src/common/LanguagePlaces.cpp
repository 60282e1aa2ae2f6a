#include "LanguagePlaces.h"

#include "platform/JpegImage.h"
#include "platform/WorkFolder.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QTabWidget>
#include <QTextDocument>

namespace language {

namespace {

// The tab widget whose page `widget` is, if it is one.
QTabWidget* tabsOfPage(QWidget* widget)
{
    QWidget* stack = widget->parentWidget();
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    return tabs && tabs->indexOf(widget) >= 0 ? tabs : nullptr;
}

} // namespace

void setCaption(QObject* target, const QString& text)
{
    if (auto* menu = qobject_cast<QMenu*>(target)) {
        menu->setTitle(text);
    } else if (auto* action = qobject_cast<QAction*>(target)) {
        action->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(target)) {
        // A language file's text is shown as it stands, never as markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        edit->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(target)) {
        group->setTitle(text);
    } else if (auto* widget = qobject_cast<QWidget*>(target)) {
        if (QTabWidget* tabs = tabsOfPage(widget))
            tabs->setTabText(tabs->indexOf(widget), text);
        else
            widget->setWindowTitle(text);
    }
}

void setHint(QObject* target, const QString& text)
{
    // A hint that looks like markup is shown as plain text all the same.
    const QString hint = Qt::mightBeRichText(text) ? QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>")
                                                   : text;
    if (auto* action = qobject_cast<QAction*>(target))
        action->setToolTip(hint);
    else if (auto* widget = qobject_cast<QWidget*>(target))
        widget->setToolTip(hint);
}

void loadPictureFile(QObject* target, const QString& workDir, const QString& name)
{
    auto* label = qobject_cast<QLabel*>(target);
    if (!label || name.isEmpty())
        return;
    const QString path = workfolder::pathOf(workDir, name);
    // Anything of that name is tried, so that a folder or a pipe is told
    // as a picture that can't be read rather than passed over.
    if (!QFileInfo::exists(path))
        return;
    label->setPixmap(QPixmap::fromImage(loadPicture(path)));
}

} // namespace language
