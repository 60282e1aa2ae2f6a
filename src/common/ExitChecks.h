#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// Exit checks of a window's fields. A check runs once when the focus really
// leaves its field for another control of the same window; a popup, a message
// box or another window taking the focus for a moment does not count.
class ExitChecks : public QObject
{
    Q_OBJECT
public:
    // `check` returns false when it refused the text; the field then gets the
    // focus back.
    using Check = std::function<bool()>;

    explicit ExitChecks(QObject* parent = nullptr);

    void add(QWidget* field, Check check);

    // Runs the check of the field that has the focus, as leaving it would:
    // a command that uses the fields (save, write, print, close) runs only
    // when this gives true.
    bool commitFocused();

private:
    struct Entry
    {
        QPointer<QWidget> field;
        Check check;
    };
    const Entry* entryOf(QWidget* widget) const;
    bool run(const Entry& entry);
    void onFocusChanged(QWidget* old, QWidget* now);

    QList<Entry> entries_;
    bool running_ = false;
};
