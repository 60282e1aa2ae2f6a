#pragma once

#include <QObject>

// The base of the kit's settings objects (caption style, bevel, fill...): an
// object that tells its owner through OnChange whenever one of its values
// changes. Setters notify only when the value really changes; an update
// bracket holds notifications back; owned sub-objects report as changes of
// their owner.
class TKitObject : public QObject
{
    Q_OBJECT
public:
    explicit TKitObject(QObject* parent = nullptr);

    // Brackets do not nest: the first EndUpdate closes the bracket.
    void BeginUpdate();
    void EndUpdate(bool notify);
    bool Updating() const { return updating_; }

    // Copies the values of an object of a class that knows how; any other
    // source throws KitError "Cannot assign a <source class> to a <class>".
    virtual void Assign(const TKitObject& source);

    // A short text for the designer; empty unless a class has one.
    virtual QString GetDescription() const;

signals:
    void OnChange(TKitObject* sender);

protected:
    // Tells OnChange with this object, unless an update bracket is open.
    virtual void Change();
    // The change handler of owned sub-objects: their change is this one's.
    virtual void SubObjectChanged(TKitObject* sender);
    // Makes Sub's changes reach SubObjectChanged.
    void AttachSubObject(TKitObject* sub);

private:
    bool updating_ = false;
};
