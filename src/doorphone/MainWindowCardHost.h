#pragma once

#include "namecards/NameCardHost.h"

#include <memory>

namespace doorphone {

class TForm1;

// What the name-card window uses of Vestibo's main window: its working
// folder, language texts, name-card file name, printer and main timer.
class MainWindowCardHost final : public namecards::NameCardHost
{
public:
    explicit MainWindowCardHost(TForm1& main);
    ~MainWindowCardHost() override;

    QString workDir() override;
    QString text(namecards::CardText which) const override;
    QString& cardFileName() override;
    QPrinter& printer() override;
    void cardWindowClosed() override;

private:
    TForm1& main_;
};

} // namespace doorphone
