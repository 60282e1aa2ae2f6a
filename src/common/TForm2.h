#pragma once

#include <QDialog>

#include <functional>

class QFrame;
class QLabel;
class QTimer;

// The about box both programs show: version, the maker's address, a logo that
// opens the web page and can be replaced, and an e-mail link.
class TForm2 : public QDialog
{
    Q_OBJECT
public:
    // What the about box reads from its program's main window.
    struct Host
    {
        std::function<QString()> workDir;      // refreshed before it is read
        std::function<QString()> languageFile;
        std::function<QString()> emailAddress;
        std::function<QString()> emailSubject;
        std::function<QString()> webAddress;
        std::function<QString()> pictureTooLargeText;
    };

    // The fixed address of the full-version link.
    static const QString ContactAddress;

    explicit TForm2(Host host, QWidget* parent = nullptr);

    // "%d.%02d.%02d.%02d" of an executable's product version.
    static QString GetVersion(const QString& fileName);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Image1;
    QLabel* Label8;  // web link text
    QLabel* Label9;  // e-mail link
    QFrame* Panel1;
    QLabel* Label10;
    QLabel* Label11; // short version
    QLabel* Label7;  // full version
    QFrame* Panel2;  // credits
    QTimer* Timer1;

    void FormShow();
    void Label9Click();
    void Label7Click();
    void Timer1Timer();
    // A left click on the logo: with Shift or Ctrl it replaces the logo,
    // otherwise (and for the other buttons) it opens the web page.
    void Image1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void showCredits();

    // Loads a picture file into the logo, keeping the old one when it can't.
    void loadLogo(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void replaceLogo();

    Host host_;
};
