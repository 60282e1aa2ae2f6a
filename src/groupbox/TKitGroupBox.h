#pragma once

#include <QColor>
#include <QGroupBox>

// The framed, captioned group box that the forms of both programs place.
// The forms reach it only through its caption, enabled state, font and colour.
class TKitGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit TKitGroupBox(QWidget* parent = nullptr);
    TKitGroupBox(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return title(); }
    void setCaption(const QString& caption) { setTitle(caption); }

    // Bold caption, as the forms use to mark a group that is in force.
    bool captionBold() const { return captionBold_; }
    void setCaptionBold(bool bold);

    QColor color() const;
    void setColor(const QColor& color);

private:
    bool captionBold_ = false;
};
