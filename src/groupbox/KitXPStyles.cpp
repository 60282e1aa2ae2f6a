/*
 * Binds the kit to the visual style. The constructor records in a file-wide flag whether a widget
 * application runs, then creates and activates the theme manager; the destructor frees the manager
 * and clears the flag.
 */
#include "KitXPStyles.h"

#include "TKitXPThemeManager.h"

#include <QApplication>
#include <QStyle>

namespace {

bool loaded = false;

} // namespace

KitXPStyles::KitXPStyles(TKitApplication& application)
{
    QCoreApplication* app = QCoreApplication::instance();
    loaded = qobject_cast<QApplication*>(app) != nullptr;
    themeManager_ = std::make_unique<TKitXPThemeManager>(application, app);
    themeManager_->Activate();
}

KitXPStyles::~KitXPStyles()
{
    themeManager_.reset();
    loaded = false;
}

bool KitXPStyles::Loaded()
{
    return loaded;
}

bool KitXPStyles::IsThemeActive()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    const QStyle* style = QApplication::style();
    // Only a style named "windows", in any case, counts as having no theme.
    return style && style->name().compare(QStringLiteral("windows"), Qt::CaseInsensitive) != 0;
}
