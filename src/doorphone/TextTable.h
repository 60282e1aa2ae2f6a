#pragma once

#include <QColor>
#include <QString>

#include <array>

namespace doorphone {

// The main window's shared store of language texts and of a few pieces of
// program state, each slot with one fixed meaning. Every window and routine
// of the door-phone program takes its messages from here, so a language load
// changes them all at once.
//
// Slots 0 to 127, 132 and 138 (the command in progress, the image bytes to
// write, the write index and the firmware text) belong to the transfer; they
// live in TransferState. Slots 133, 144, 152, 162, 163, 166, 167 and 201 are
// not used.
class TextTable
{
public:
    enum Slot : int {
        PanelCodeHints = 128,    // 128, 129, 131: hints for 1, 2, 4 buttons; 130: "---"
        NewsAddress = 134,
        CardFileName = 135,
        SettingsFileName = 136,
        WorkDir = 137,
        FileLabel = 139,
        LanguageFile = 140,
        ProgramName = 141,
        ExternalCodeLengthMsg = 142,
        CodeLengthMsg = 143,
        ServicePasswordMsg = 145,
        NoSoundCardMsg = 146,
        NoFileMsg = 147,
        NotSettingsFileMsg = 148,
        EmailAddress = 149,
        EmailSubject = 150,
        WebAddress = 151,
        SettingsFilterLabel = 153,
        SaveAsTitle = 154,
        OverwriteQuestion = 155,
        OverwriteCaption = 156,
        OpenTitle = 157,
        AllFilesLabel = 158,
        CardOpenTitle = 159,
        CardSaveTitle = 160,
        NotCardFileMsg = 161,
        HelpFileName = 164,
        HelpFileMissingMsg = 165,
        SaveQuestion = 168,
        SaveQuestionCaption = 169,
        OpenQuestion = 170,
        OpenQuestionCaption = 171,
        YesWord = 172,
        NoWord = 173,
        KeypadAttachedMsg = 174,
        ActionCancel = 175,
        ActionRead = 176,
        ActionSwitchMode = 177,
        ActionClearCounter = 178,
        CommunicationErrorMsg = 179,
        MemoryInvalidMsg = 180,
        ActionCaption = 181,
        UsbLostMsg = 182,
        ConfirmButtonsLabel = 183,
        ConfirmChangeTo = 184,
        ConfirmModeLabel = 185,
        ConfirmCounterQuestion = 186,
        ConfirmGoOn = 187,
        DayText = 188,
        NightText = 189,
        LanguageMenuFiles = 190, // 190 to 200: the eleven language menu items
    };
    static constexpr int SlotCount = 203;
    static constexpr int LanguageMenuCount = 11;

    // Every text slot starts at its built-in Czech default (the language keys'
    // table), slot 130 at its fixed "---".
    TextTable();

    QString& operator[](int slot) { return slots_.at(slot); }
    const QString& operator[](int slot) const { return slots_.at(slot); }

    QString& languageMenuFile(int k) { return slots_.at(LanguageMenuFiles + k - 1); } // k = 1..11

    // Slot 202: the colour of the chosen scheme; black until first applied.
    QColor SchemeColor = Qt::black;

private:
    std::array<QString, SlotCount> slots_;
};

} // namespace doorphone
