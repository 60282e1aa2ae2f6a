/*
 * Builds a three-button action dialog and applies the chosen action to the main window's state.
 * Button1 clears QuietErrors and sets IdentRequested on the main window's transfer state, then
 * accepts. Button2 either swaps the mode display between the day and night texts or resets the
 * power-on counter display to "0", depending on the main window's Form7Purpose, then accepts.
 * Button3 rejects. Both handlers reach the main window through Forms, so Form1 must be set there
 * before either button is clicked.
 */
#include "TForm7.h"

#include "Forms.h"
#include "TForm1.h"
#include "common/DialogButtons.h"
#include "platform/ErrorEdge.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace doorphone {

TForm7::TForm7(Forms& forms, QWidget* parent)
    : QDialog(parent)
    , forms_(forms)
{
    setObjectName(QStringLiteral("Form7"));
    auto* layout = new QHBoxLayout(this);
    // The struct binds each member pointer by reference, so assigning b.button in the loop fills
    // Button1, Button2 and Button3 themselves.
    const struct
    {
        QPushButton*& button;
        const char* name;
    } buttons[] = {{Button1, "Button1"}, {Button2, "Button2"}, {Button3, "Button3"}};
    for (const auto& b : buttons) {
        b.button = new QPushButton(this);
        b.button->setObjectName(QString::fromLatin1(b.name));
        layout->addWidget(b.button);
    }
    connect(Button1, &QPushButton::clicked, this, [this] { guarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { guarded([this] { Button2Click(); }); });
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    pressOnlyTheFocusedButtonOnReturn(*this);
}

void TForm7::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TForm7::FormShow()
{
    // Focus starts on the cancel button each time the dialog shows, after the base show handling
    // has run.
    Button3->setFocus();
}

void TForm7::Button1Click()
{
    TransferState& transfer = forms_.Form1->Transfer;
    transfer.QuietErrors = false;
    transfer.IdentRequested = true;
    accept();
}

void TForm7::Button2Click()
{
    TForm1& main = *forms_.Form1;
    // Any Form7Purpose other than "rezim" resets the counter. For the mode, a display showing the
    // day text becomes the night text; anything else, including an empty field or the night text,
    // becomes the day text.
    if (main.Form7Purpose == u"rezim") {
        const QString day = main.Texts[TextTable::DayText];
        main.Edit156->setText(main.Edit156->text() == day ? main.Texts[TextTable::NightText] : day);
    } else {
        main.Edit157->setText(QStringLiteral("0"));
    }
    accept();
}

} // namespace doorphone
