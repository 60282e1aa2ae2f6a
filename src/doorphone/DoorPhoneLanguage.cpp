#include "DoorPhoneLanguage.h"

#include "DoorPhoneLanguageKeys.h"
#include "Forms.h"
#include "TForm1.h"
#include "TForm10.h"
#include "TForm11.h"
#include "TForm3.h"
#include "TForm6.h"
#include "TForm9.h"
#include "common/LanguageFile.h"
#include "common/TForm2.h"
#include "common/TForm8.h"
#include "namecards/TForm4.h"
#include "platform/Dialogs.h"
#include "platform/ErrorEdge.h"
#include "platform/JpegImage.h"
#include "platform/WorkFolder.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QTabWidget>
#include <QTextDocument>

namespace doorphone {

namespace {

// The tab widget whose page `widget` is, if it is one.
QTabWidget* tabsOfPage(QWidget* widget)
{
    QWidget* stack = widget->parentWidget();
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    return tabs && tabs->indexOf(widget) >= 0 ? tabs : nullptr;
}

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

// Loads the picture file `name` of the working folder into a picture control
// when the file exists; raises the picture loader's error when it can't be
// loaded, and the control keeps its picture.
void loadPictureFile(QObject* target, const QString& workDir, const QString& name)
{
    auto* label = qobject_cast<QLabel*>(target);
    if (!label || name.isEmpty())
        return;
    const QString path = workfolder::pathOf(workDir, name);
    if (!workfolder::fileExists(path))
        return;
    label->setPixmap(QPixmap::fromImage(loadPicture(path)));
}

} // namespace

QWidget* languageWindow(Forms& forms, const LanguageKey& key)
{
    switch (key.window) {
    case LanguageWindow::Form1:
        return forms.Form1;
    case LanguageWindow::Form2:
        return forms.Form2;
    case LanguageWindow::Form3:
        return forms.Form3;
    case LanguageWindow::Form4:
        return forms.Form4;
    case LanguageWindow::Form6:
        return forms.Form6;
    case LanguageWindow::Form8:
        return forms.Form8;
    case LanguageWindow::Form9:
        return forms.Form9;
    case LanguageWindow::Form10:
        return forms.Form10;
    case LanguageWindow::Form11:
        return forms.Form11;
    }
    return nullptr;
}

QObject* languageControl(Forms& forms, const LanguageKey& key)
{
    QWidget* window = languageWindow(forms, key);
    if (!window || !key.object)
        return window;
    return window->findChild<QObject*>(QLatin1String(key.object));
}

void placeLanguageText(Forms& forms, const LanguageKey& key, const QString& text)
{
    const QString placed = key.placed(text);
    TForm1& main = *forms.Form1;
    switch (key.place) {
    case LanguagePlace::Caption:
        if (QObject* target = languageControl(forms, key))
            setCaption(target, placed);
        break;
    case LanguagePlace::Hint:
        if (QObject* target = languageControl(forms, key))
            setHint(target, placed);
        break;
    case LanguagePlace::Slot:
        main.Texts[key.slot] = placed;
        break;
    case LanguagePlace::CardPictureTooLarge:
        main.CardPictureTooLargeText = placed;
        break;
    case LanguagePlace::LogoPictureTooLarge:
        main.LogoPictureTooLargeText = placed;
        break;
    case LanguagePlace::AboutPictureTooLarge:
        main.AboutPictureTooLargeText = placed;
        break;
    case LanguagePlace::Picture:
        break;
    }
}

void applyBuiltInTexts(Forms& forms)
{
    for (const LanguageKey& k : languageKeys())
        placeLanguageText(forms, k, QString::fromUtf16(k.defaultText));
    forms.Form1->setCaptionFromVersion();
}

void TForm1::LoadLanguage()
{
    RememberWorkDir();
    const QString workDir = Texts[TextTable::WorkDir];
    if (!language::FindLanguageFile(workDir, Texts[TextTable::LanguageFile]))
        return;
    const language::LanguageFile file(Texts[TextTable::LanguageFile]);
    QStringList pictureErrors;
    for (const LanguageKey& k : languageKeys()) {
        const QString text = file.text(QString::fromLatin1(k.section), QString::fromLatin1(k.key),
                                       QString::fromUtf16(k.defaultText));
        if (k.place != LanguagePlace::Picture) {
            placeLanguageText(forms_, k, text);
            continue;
        }
        // A logo that can't be loaded stays as it was; the load goes on and
        // says why at its end.
        try {
            loadPictureFile(languageControl(forms_, k), workDir, text);
        } catch (const AppError& e) {
            pictureErrors.append(e.text());
        }
    }
    setCaptionFromVersion();
    bool isNumber = false;
    const int buttons = Transfer.PanelButtons.toInt(&isNumber);
    if (isNumber)
        prepnitl(buttons);
    for (const QString& error : pictureErrors)
        dialogs::ShowMessage(error);
}

} // namespace doorphone
