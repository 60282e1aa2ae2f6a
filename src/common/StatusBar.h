#pragma once

#include <QFrame>
#include <QList>

class QLabel;

// A status bar of fixed-width panels. A click anywhere on it, its panels
// included, is one click of the bar.
class StatusBar : public QFrame
{
    Q_OBJECT
public:
    struct PanelSpec
    {
        int width;
        bool bevel;
        Qt::Alignment alignment;
        QString text;
    };

    StatusBar(const QList<PanelSpec>& panels, QWidget* parent = nullptr);

    int panelCount() const { return int(panels_.size()); }
    QString panelText(int index) const;
    void setPanelText(int index, const QString& text);

Q_SIGNALS:
    void clicked();

private:
    QList<QLabel*> panels_;
};
