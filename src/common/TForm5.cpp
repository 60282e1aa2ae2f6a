/*
 * Builds the colour dialog with nine radio buttons in one QButtonGroup, each beside a swatch label
 * in its grid row, and an OK button. The button and the swatch at index i stand for number i+1. A
 * press on a swatch checks its button through the event filter, each showing repaints the swatches
 * from SchemeColors, and OK runs applyScheme before accepting.
 */
#include "TForm5.h"

#include "DialogButtons.h"
#include "SchemeColors.h"
#include "platform/ErrorEdge.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

TForm5::TForm5(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Color"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto* grid = new QGridLayout(this);
    auto* group = new QButtonGroup(this);
    // The group ids 1 to 9 match the numbers, and the group keeps only one button checked.
    for (int n = 1; n <= 9; ++n) {
        auto* radio = new QRadioButton(QStringLiteral(">"), this);
        radio->setObjectName(QStringLiteral("RadioButton%1").arg(n));
        group->addButton(radio, n);
        auto* swatch = new QLabel(this);
        swatch->setObjectName(QStringLiteral("Label%1").arg(n));
        swatch->setFixedSize(105, 17);
        // Auto-fill makes the label paint its palette's Window colour, which paintSwatches sets.
        swatch->setAutoFillBackground(true);
        swatch->installEventFilter(this);
        grid->addWidget(radio, n - 1, 0);
        grid->addWidget(swatch, n - 1, 1);
        RadioButtons.append(radio);
        Labels.append(swatch);
    }
    // Number 1 starts checked, so checkedNumber returns 1 until the user or checkNumber picks
    // another.
    RadioButtons.first()->setChecked(true);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    grid->addWidget(Button1, 9, 0, 1, 2, Qt::AlignHCenter);
    // The click runs inside guarded(), so a failure in applyScheme stays at that edge.
    connect(Button1, &QPushButton::clicked, this, [this] { guarded([this] { Button1Click(); }); });
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    pressOnlyTheFocusedButtonOnReturn(*this);
}

int TForm5::checkedNumber() const
{
    for (int i = 0; i < RadioButtons.size(); ++i) {
        if (RadioButtons.at(i)->isChecked())
            return i + 1;
    }
    return 0;
}

void TForm5::checkNumber(int n)
{
    // A number outside 1 to 9, such as 0 or 10, is ignored and the current choice stays.
    if (n >= 1 && n <= RadioButtons.size())
        RadioButtons.at(n - 1)->setChecked(true);
}

void TForm5::paintSwatches()
{
    for (int i = 0; i < Labels.size(); ++i) {
        QPalette p = Labels.at(i)->palette();
        // Swatch i takes SchemeColors entry i, so the list needs an entry for each of the nine
        // swatches.
        p.setColor(QPalette::Window, SchemeColors.at(i));
        Labels.at(i)->setPalette(p);
    }
}

void TForm5::FormShow()
{
    paintSwatches();
}

void TForm5::Button1Click()
{
    // With no apply step set, OK only closes the dialog as accepted.
    if (applyScheme)
        applyScheme();
    accept();
}

void TForm5::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

bool TForm5::eventFilter(QObject* watched, QEvent* event)
{
    // A click on a swatch checks its radio button.
    if (event->type() == QEvent::MouseButtonPress) {
        // Objects that are not swatches give -1 and are left alone.
        const int index = Labels.indexOf(static_cast<QLabel*>(watched));
        if (index >= 0)
            checkNumber(index + 1);
    }
    // The press is not consumed, so it still reaches the swatch.
    return QDialog::eventFilter(watched, event);
}
