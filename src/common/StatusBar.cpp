#include "StatusBar.h"

#include "ClickHandler.h"

#include <QHBoxLayout>
#include <QLabel>

StatusBar::StatusBar(const QList<PanelSpec>& panels, QWidget* parent)
    : QFrame(parent)
{
    auto* layout = new QHBoxLayout(this);
    // The panels stand side by side at their widths, which add up to the
    // width of the window.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    for (int i = 0; i < panels.size(); ++i) {
        const PanelSpec& panel = panels.at(i);
        auto* label = new QLabel(panel.text, this);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        label->setFixedWidth(panel.width);
        label->setAlignment(panel.alignment | Qt::AlignVCenter);
        label->setFrameShape(panel.bevel ? QFrame::Panel : QFrame::NoFrame);
        label->setFrameShadow(QFrame::Sunken);
        layout->addWidget(label);
        panels_.append(label);
    }
    layout->addStretch(1);
    // The panels leave their clicks to the bar.
    ClickHandler::install(this, [this] { Q_EMIT clicked(); }, ClickHandler::Trigger::Press);
}

QString StatusBar::panelText(int index) const
{
    return panels_.at(index)->text();
}

void StatusBar::setPanelText(int index, const QString& text)
{
    panels_.at(index)->setText(text);
}

