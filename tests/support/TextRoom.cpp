/*
 * Finds texts that do not fit the room their controls have. textsWithoutRoom walks a window's
 * widgets depth first, leaving out hidden or empty widgets and child windows. It measures labels,
 * buttons, group boxes and tab bars against font metrics or size hints, and checks that visible
 * children stay inside their parent without overlapping. Each problem becomes one line of text.
 * textsWithoutRoomInWindows runs this check on every page of the main window and on every other
 * window, and prefixes each line with where it was found.
 */
#include "TextRoom.h"

#include "groupbox/TKitCustomGroupBox.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The text as drawn: an ampersand marks the accelerator.
QString drawnText(const QString& text)
{
    QString drawn = text;
    // A doubled ampersand is a literal one, so it is parked on \x01 while the single markers are
    // removed: "Save && E&xit" becomes "Save & Exit".
    drawn.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    drawn.remove(u'&');
    drawn.replace(u'\x01', u'&');
    return drawn;
}

int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QString nameOf(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

void report(QStringList& found, const QWidget* w, const QString& what, const QString& text, int need, int have)
{
    found.append(QStringLiteral("%1 (%2 \"%3\"): needs %4, has %5")
                     .arg(nameOf(w), what, text)
                     .arg(need)
                     .arg(have));
}

void checkLabel(QLabel* label, QStringList& found)
{
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return;
    const QFontMetrics metrics(label->font());
    const QString text = label->textFormat() == Qt::RichText ? label->text() : drawnText(label->text());
    const int margin = label->margin();
    const QRect inner = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    if (label->wordWrap()) {
        // A wrapping label is checked for height alone: heightForWidth at its current width gives
        // the height its wrapped text needs.
        const int need = label->heightForWidth(label->width());
        if (need > label->height())
            report(found, label, QStringLiteral("wrapped label height"), text, need, label->height());
        return;
    }
    const int need = widestLine(metrics, text);
    if (need > inner.width())
        report(found, label, QStringLiteral("label"), text, need, inner.width());
    const int lines = int(text.count(u'\n')) + 1;
    // Each line after the first adds line spacing, and the last its font height, so three lines
    // need 2 × lineSpacing + height.
    const int height = lines == 1 ? metrics.height() : metrics.lineSpacing() * (lines - 1) + metrics.height();
    if (height > inner.height())
        report(found, label, QStringLiteral("label height"), text, height, inner.height());
}

void checkButton(QAbstractButton* button, QStringList& found)
{
    const QString text = drawnText(button->text());
    if (text.isEmpty())
        return;
    int need = 0;
    if (button->inherits("namecards::WordWrapButton")) {
        // Its caption wraps at blanks: every word fits across, all lines down.
        const QFontMetrics metrics(button->font());
        // The caption's room is the button less 2 pixels on each side; the widest single word must
        // fit across, since wrapping at blanks cannot split a word.
        const QRect room = button->rect().adjusted(2, 2, -2, -2);
        for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
            need = std::max(need, metrics.horizontalAdvance(word));
        const int height = metrics.boundingRect(room, Qt::TextWordWrap | Qt::AlignCenter, text).height();
        if (height > room.height())
            report(found, button, QStringLiteral("wrapped button height"), text, height, room.height());
        if (need > room.width())
            report(found, button, QStringLiteral("wrapped button"), text, need, room.width());
        return;
    }
    if (qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button)) {
        // Radio buttons and check boxes include their indicator, so their own size hint is the
        // need.
        need = button->sizeHint().width();
    } else {
        // A push button: its text, its icon and the style's margin around both.
        const QFontMetrics metrics(button->font());
        need = widestLine(metrics, text) + button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        if (!button->icon().isNull())
            need += button->iconSize().width() + 4;
    }
    if (need > button->width())
        report(found, button, QStringLiteral("button"), text, need, button->width());
}

void checkGroupBox(TKitCustomGroupBox* box, QStringList& found)
{
    // The room its caption and its controls need.
    const QSize need = box->minimumSizeHint();
    if (need.width() > box->width() || need.height() > box->height())
        found.append(QStringLiteral("%1 (group \"%2\"): needs %3 x %4, has %5 x %6")
                         .arg(nameOf(box), box->caption())
                         .arg(need.width())
                         .arg(need.height())
                         .arg(box->width())
                         .arg(box->height()));
}

void checkTabs(QTabBar* tabs, QStringList& found)
{
    const QFontMetrics metrics(tabs->font());
    const int space = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
    for (int i = 0; i < tabs->count(); ++i) {
        const QString text = drawnText(tabs->tabText(i));
        const QRect rect = tabs->tabRect(i);
        // Half the style's horizontal tab space is allowed beside the text: with 24 pixels of
        // space, a 60-pixel text needs a tab at least 72 wide.
        const int need = metrics.horizontalAdvance(text) + space / 2;
        if (need > rect.width())
            report(found, tabs, QStringLiteral("tab"), text, need, rect.width());
        // right() is one less than the right edge, so right()+1 is the width the tab reaches,
        // reported against the bar's width.
        if (rect.right() >= tabs->width())
            report(found, tabs, QStringLiteral("tab beyond the bar"), text, rect.right() + 1, tabs->width());
    }
}

// Composite controls lay out their own parts, which may overlap by design.
bool laysOutItsOwnParts(const QWidget* w)
{
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
           || qobject_cast<const QTabWidget*>(w) || qobject_cast<const QAbstractScrollArea*>(w)
           || qobject_cast<const QMenuBar*>(w) || qobject_cast<const QTabBar*>(w)
           || qobject_cast<const QLineEdit*>(w);
}

void checkChildren(QWidget* parent, QStringList& found)
{
    // Composite controls and scroll-area viewports are not checked for overlapping children, but
    // checkWidget still descends into those children.
    if (laysOutItsOwnParts(parent) || parent->objectName() == u"qt_scrollarea_viewport")
        return;
    QList<QWidget*> shown;
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isWindow() && w->isVisible() && !w->size().isEmpty())
            shown.append(w);
    }
    // Each pair is compared once, since j starts after i; both rects are in the parent's
    // coordinates, so containment is tested against parent->rect().
    for (int i = 0; i < shown.size(); ++i) {
        const QWidget* a = shown.at(i);
        if (!parent->rect().contains(a->geometry()))
            found.append(QStringLiteral("%1 sticks out of %2").arg(nameOf(a), nameOf(parent)));
        for (int j = i + 1; j < shown.size(); ++j) {
            const QWidget* b = shown.at(j);
            if (a->geometry().intersects(b->geometry()))
                found.append(QStringLiteral("%1 runs under %2").arg(nameOf(a), nameOf(b)));
        }
    }
}

void checkWidget(QWidget* w, QStringList& found)
{
    // A hidden or empty widget is skipped with its whole subtree, so controls on an unselected tab
    // page are not checked.
    if (!w->isVisible() || w->size().isEmpty())
        return;
    if (auto* label = qobject_cast<QLabel*>(w))
        checkLabel(label, found);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        checkButton(button, found);
    else if (auto* box = qobject_cast<TKitCustomGroupBox*>(w))
        checkGroupBox(box, found);
    else if (auto* tabs = qobject_cast<QTabBar*>(w))
        checkTabs(tabs, found);
    checkChildren(w, found);
    // Child windows are left out, so a window's problems appear only when that window itself is
    // checked.
    for (QObject* child : w->children()) {
        auto* sub = qobject_cast<QWidget*>(child);
        if (sub && !sub->isWindow())
            checkWidget(sub, found);
    }
}

} // namespace

QStringList textsWithoutRoom(QWidget* window)
{
    QStringList found;
    checkWidget(window, found);
    return found;
}

QStringList textsWithoutRoomInWindows(QWidget* main, QTabWidget* pages, const QList<QWidget*>& windows)
{
    QStringList found;
    const auto add = [&found](const QString& where, const QStringList& more) {
        for (const QString& f : more)
            found.append(where + QStringLiteral(": ") + f);
    };
    for (int page = 0; page < pages->count(); ++page) {
        // Only the current page is visible, so each page is selected and events processed to lay
        // it out before the main window is checked.
        pages->setCurrentIndex(page);
        QCoreApplication::processEvents();
        add(QStringLiteral("%1 page %2").arg(main->objectName()).arg(page), textsWithoutRoom(main));
    }
    for (QWidget* window : windows) {
        if (window == main)
            continue;
        // The window is shown only for the check, because hidden widgets are skipped, and it is
        // hidden again afterwards.
        window->show();
        QCoreApplication::processEvents();
        add(window->objectName(), textsWithoutRoom(window));
        window->hide();
    }
    return found;
}
