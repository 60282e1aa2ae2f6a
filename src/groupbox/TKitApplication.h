#pragma once

#include "KitInstanceMutex.h"
#include "KitPaths.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class TKitIniCtrl;
class TKitTimerPool;

// The kit's process-wide state: whether its controls draw through the visual
// style, its mark of a running copy, the shared timer pool and settings store,
// and the log file name. The kit runtime creates the one instance.
class TKitApplication : public QObject
{
    Q_OBJECT
public:
    // InstanceName names the running-copy mark; empty takes the executable's
    // file name in capitals ("VESTIBO").
    explicit TKitApplication(const QString& instanceName = {});
    ~TKitApplication() override;

    // The visual style is bound and active (not the classic "Windows" style).
    bool VisualStylesActive() const;
    // UseVisualStyles and VisualStylesActive.
    bool VisualStylesInUse() const;
    bool UseVisualStyles() const { return useVisualStyles_; }
    // Switches kit drawing between the visual style and its own; switching on
    // needs an active style. A change tells the visible windows (see
    // BroadcastThemeChange).
    void SetUseVisualStyles(bool value);
    // UseVisualStyles becomes whether the style is active now, quietly; the
    // new value.
    bool RefreshVisualStyles();

    // With it set, a theme switch leaves the windows themselves alone and
    // tells only the controls inside them.
    bool KitControlsOnly() const { return kitControlsOnly_; }
    void SetKitControlsOnly(bool value) { kitControlsOnly_ = value; }

    // Bit 0 set: drawing skips palettes on displays of 8 bits or less (clear
    // here, so palettes are always used).
    std::uint8_t AppOptions() const { return appOptions_; }

    // Another running copy held the mark when this object was made.
    bool PreviousInstance() const { return instanceMutex_.AlreadyExisted(); }

    // The size of one check box of the style, as it was when this object was
    // made; 0 without a window system.
    int CheckBoxWidth() const { return checkBoxWidth_; }
    int CheckBoxHeight() const { return checkBoxHeight_; }
    // Ticks per second of the kit's high-resolution counter: QElapsedTimer's
    // nanoseconds.
    static constexpr std::int64_t PerformanceFrequency() { return 1'000'000'000; }

    TKitTimerPool& TimerPool() const { return *timerPool_; }
    TKitIniCtrl& IniControl() const { return *iniControl_; }

    TKitPathPrefix LogPathPrefix() const { return logPathPrefix_; }
    void SetLogPathPrefix(TKitPathPrefix value) { logPathPrefix_ = value; }
    const QString& LogFileName() const { return logFileName_; }
    // A blank name means the executable's name with ".LOG"; a name with a
    // blank extension gets ".LOG"; the folder is LogPathPrefix's unless it is
    // ppFixed.
    void SetLogFileName(const QString& name);

private:
    // Sends the kit's theme events to every visible window: ThemeRefreshMessage
    // to its direct children, KitThemeChangedEvent to all its widgets depth
    // first, then to the window itself unless KitControlsOnly.
    void BroadcastThemeChange();

    bool useVisualStyles_ = true;
    bool kitControlsOnly_ = false;
    std::uint8_t appOptions_ = 0x36;
    KitInstanceMutex instanceMutex_;
    std::unique_ptr<TKitTimerPool> timerPool_;
    std::unique_ptr<TKitIniCtrl> iniControl_;
    int checkBoxWidth_ = 0;
    int checkBoxHeight_ = 0;
    TKitPathPrefix logPathPrefix_ = TKitPathPrefix::ppProgram;
    QString logFileName_;
};

// The kit's application object: the first one made that is still alive (the
// kit runtime's), else nullptr.
TKitApplication* KitApplicationObject();
