#pragma once

#include "NameCards.h"

#include <QDialog>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class TKitGroupBox;

namespace namecards {

class NameCardHost;

// The name-card window: four cards of six lines for the door unit's call
// buttons, one card size for all, a picture per card on the large sizes;
// loads, saves and prints them. Shown modally; it keeps its contents for the
// whole run.
class TForm4 : public QDialog
{
    Q_OBJECT
public:
    static constexpr int MaxTypedLength = 40;
    static constexpr int MaxPictureWidth = 220;
    static constexpr int MaxPictureHeight = 80;

    explicit TForm4(NameCardHost& host, QWidget* parent = nullptr);

    QPushButton* Button1; // print
    QPushButton* Button4; // "Storno"
    std::array<QFrame*, CardCount> Panels;         // Panel1 .. Panel4
    std::array<QLabel*, CardCount> Labels;         // Label1 .. Label4, the card numbers
    std::array<QLineEdit*, CardCount * LinesPerCard> Edits; // Edit1 .. Edit24
    std::array<QLabel*, CardCount> Images;         // Image1 .. Image4, the previews
    std::array<QPushButton*, CardCount> PictureButtons; // of panel 1 .. 4: Button6, Button5, Button7, Button8
    TKitGroupBox* GroupBox1;                       // card size
    std::array<QRadioButton*, CardCount> RadioButtons; // RadioButton1 .. RadioButton4
    TKitGroupBox* GroupBox2;                       // file
    QPushButton* Button2;                          // load
    QPushButton* Button9;                          // new
    QPushButton* Button3;                          // save

    // Full paths of the panels' pictures (PictureFile1 .. PictureFile4).
    std::array<QString, CardCount> PictureFile;
    // A picture was confirmed for the panel, so its card prints even
    // without text; only the picture buttons change these.
    std::array<bool, CardCount> PanelHasPicture{};

    // Edit1 .. Edit24; line i of panel p is Edit(6p - 6 + i).
    QLineEdit* Edit(int k) const { return Edits.at(std::size_t(k - 1)); }
    CardSize checkedSize() const;
    NameCards cards() const;

    // Shows the lines, previews and picture buttons the checked size uses.
    void initik();
    void FormActivate();
    void RadioButtonClick();
    // The picture button of panel p (Button6, Button5, Button7, Button8).
    void PictureButtonClick(int p);
    void Button2Click(); // load
    void Button3Click(); // save
    void Button9Click(); // "Nový"
    void Button4Click(); // "Storno"
    void Button1Click(); // print
    void FormClose();

    // The empty state the main window's "Nový" also brings.
    void ResetCardForm();
    // Fills the window from a name-card file; a file that can't be read
    // raises AppError and changes nothing.
    void ReadNameCardFile(const QString& path);
    void WriteNameCardFile(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildPanel(int p, QWidget* parent);
    QWidget* buildSideColumn();
    void applyCards(const NameCards& cards);

    NameCardHost& host_;
    QScrollArea* scroll_;
};

} // namespace namecards
