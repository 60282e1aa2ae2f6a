#pragma once

#include <QString>

// The keypad program's language texts: what its windows show besides the
// controls' captions. The language loader fills them; the built-in Czech
// ones are in the key table.
struct KeypadTexts
{
    QString ProgramName;           // the window caption's name
    QString FileLabel;             // status bar, before the file name
    QString EmailAddress;          // about box
    QString WebAddress;
    QString EmailSubject;
    QString UsbErrorText;          // a failed exchange's end
    QString CommErrorText;         // "Chyba komunikace"
    QString NoFileText;
    QString WrongFileText;
    QString SettingsFilterText;    // file dialogs
    QString SaveTitleText;
    QString OverwriteQuestionText;
    QString OverwriteCaptionText;
    QString OpenTitleText;
    QString AllFilesText;
    QString SaveQuestionText;      // at closing
    QString SaveQuestionCaption;
    QString LoadQuestionText;      // at the first identification
    QString LoadQuestionCaption;
    QString YesText;               // report values of the check boxes
    QString NoText;
    QString NotKeypadText;         // another device answered
    QString MarkerErrorText;       // the image's marker byte is wrong
    QString AboutPictureTooLargeText;
    QString AboutLogoFile;         // the about box's logo, a file of the working folder
};
