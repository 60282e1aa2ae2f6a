#pragma once

class QString;
class QWidget;
class TKitGroupBox;

// A group box as the windows of both programs keep it: named, its caption in
// a bold font of its own. The box's own font, which the controls inside take,
// then never changes the caption.
TKitGroupBox* newFormGroupBox(QWidget* parent, const QString& name);
